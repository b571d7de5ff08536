/*
 * Reads a particle description from an XML property list. The top dictionary is flattened into a
 * map of numbers and strings, and a Reader then takes the fields out of it by key. A missing key
 * or a text that is no number gives the field its default, whereas a number out of range fails the
 * whole parse. The reader holds that error until the last field has been read, and it is tested
 * once there. On failure the result is nothing and `error` holds the reason.
 */
#include "engine/particles/ParticleConfig.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <variant>

namespace engine {

namespace {

using PlistValue = std::variant<double, std::string>;
using PlistDictionary = std::map<std::string, PlistValue>;

// Booleans become 1 or 0, so the numeric getters can read them. strtod stops at the first
// character it cannot use: "12px" reads as 12, while "abc" consumes nothing and gives no value.
std::optional<PlistValue> readValue(const tinyxml2::XMLElement& element) {
    const std::string type = element.Name();
    // GetText gives null for an empty element, and a std::string must not be built from null; an
    // empty <string> thus becomes an empty text.
    const char* text = element.GetText() != nullptr ? element.GetText() : "";
    if (type == "real" || type == "integer") {
        char* end = nullptr;
        const double value = std::strtod(text, &end);
        if (end == text) {
            return std::nullopt;
        }
        return value;
    }
    if (type == "true") {
        return 1.0;
    }
    if (type == "false") {
        return 0.0;
    }
    if (type == "string") {
        return std::string(text);
    }
    return std::nullopt; // arrays, dates, data: nothing a particle file needs
}

std::optional<PlistDictionary> readTopDictionary(const std::string& xml, std::string& error) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not XML: ") + document.ErrorStr();
        return std::nullopt;
    }
    const tinyxml2::XMLElement* plist = document.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict =
        plist != nullptr ? plist->FirstChildElement("dict") : nullptr;
    if (dict == nullptr) {
        error = "no <plist><dict> at the top";
        return std::nullopt;
    }
    PlistDictionary result;
    // Visits the direct children alone, so keys inside a nested dictionary are not picked up as
    // top-level ones.
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key")) {
        // The value is whatever element follows the key. If that is another key or a nested
        // dictionary, readValue gives nothing and this key is left out.
        const tinyxml2::XMLElement* valueElement = key->NextSiblingElement();
        if (valueElement == nullptr || key->GetText() == nullptr) {
            continue;
        }
        if (auto value = readValue(*valueElement)) {
            // When a key appears twice, the last readable value wins.
            result[key->GetText()] = std::move(*value);
        }
    }
    return result;
}

// Reads numbers held to what their fields can take; the first one out of range is kept as the
// file's error.
class Reader {
public:
    explicit Reader(const PlistDictionary& dictionary) : dictionary_(dictionary) {}

    float number(const char* key, float fallback = 0.0f) const {
        // The lower bound is the negated maximum, since numeric_limits<float>::min() is the
        // smallest positive normal value. Checking as double comes before narrowing, so 1e39 is
        // refused instead of being converted.
        constexpr double kLimit = std::numeric_limits<float>::max();
        return static_cast<float>(checked(key, fallback, -kLimit, kLimit));
    }

    int integer(const char* key, int fallback = 0) const {
        // A fraction is cut toward zero after the range check: 250.9 becomes 250.
        return static_cast<int>(checked(key, fallback, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
    }

    const std::string& error() const { return error_; }

    std::string text(const char* key) const {
        const auto it = dictionary_.find(key);
        if (it == dictionary_.end()) {
            return {};
        }
        // A number stored under this key counts as no text, the same as a missing key.
        const std::string* value = std::get_if<std::string>(&it->second);
        return value != nullptr ? *value : std::string();
    }

    ParticleColor color(const std::string& prefix) const {
        // Builds names such as "startColorRed". A missing channel is 0, alpha included.
        return {number((prefix + "Red").c_str()), number((prefix + "Green").c_str()),
                number((prefix + "Blue").c_str()), number((prefix + "Alpha").c_str())};
    }

private:
    std::optional<double> raw(const char* key) const {
        const auto it = dictionary_.find(key);
        if (it == dictionary_.end()) {
            return std::nullopt;
        }
        if (const double* value = std::get_if<double>(&it->second)) {
            return *value;
        }
        // Some tools write numbers as strings.
        const std::string& text = std::get<std::string>(it->second);
        // The rule is the same as in readValue: "5 px" gives 5, and an empty string gives no
        // value.
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) {
            return std::nullopt;
        }
        return value;
    }

    double checked(const char* key, double fallback, double low, double high) const {
        const std::optional<double> value = raw(key);
        if (!value) {
            return fallback;
        }
        // NaN needs the isfinite test, because both range comparisons are false for it and would
        // let it through.
        if (!std::isfinite(*value) || *value < low || *value > high) {
            if (error_.empty()) {
                error_ = std::string(key) + " is out of range";
            }
            // Returning the default lets the remaining fields be read; the recorded error still
            // fails the parse at the end.
            return fallback;
        }
        return *value;
    }

    // Held by reference, so the dictionary must outlive the reader.
    const PlistDictionary& dictionary_;
    // Mutable so that the const getters can record an error.
    mutable std::string error_;
};

} // namespace

std::optional<ParticleConfig> parseParticlePlist(const std::string& xml, std::string& error) {
    const auto dictionary = readTopDictionary(xml, error);
    if (!dictionary) {
        return std::nullopt;
    }
    const Reader read(*dictionary);
    ParticleConfig config;
    config.maxParticles = read.integer("maxParticles");
    // This number defaults to -1 when missing, where the others default to 0.
    config.duration = read.number("duration", -1.0f);
    config.lifespan = read.number("particleLifespan");
    config.lifespanVariance = read.number("particleLifespanVariance");
    config.angle = read.number("angle");
    config.angleVariance = read.number("angleVariance");
    config.speed = read.number("speed");
    config.speedVariance = read.number("speedVariance");
    config.sourcePositionVariance = {read.number("sourcePositionVariancex"),
                                     read.number("sourcePositionVariancey")};
    config.gravity = {read.number("gravityx"), read.number("gravityy")};
    config.startSize = read.number("startParticleSize");
    config.startSizeVariance = read.number("startParticleSizeVariance");
    config.finishSize = read.number("finishParticleSize");
    config.finishSizeVariance = read.number("finishParticleSizeVariance");
    config.startColor = read.color("startColor");
    config.startColorVariance = read.color("startColorVariance");
    config.finishColor = read.color("finishColor");
    config.finishColorVariance = read.color("finishColorVariance");
    config.rotationStart = read.number("rotationStart");
    config.rotationStartVariance = read.number("rotationStartVariance");
    config.rotationEnd = read.number("rotationEnd");
    config.rotationEndVariance = read.number("rotationEndVariance");
    config.emitterType = read.integer("emitterType");
    config.textureFileName = read.text("textureFileName");
    config.blendFuncSource = read.integer("blendFuncSource");
    config.blendFuncDestination = read.integer("blendFuncDestination");
    // Tested before maxParticles is judged: an out-of-range count has already fallen back to 0 and
    // would pass the check below.
    if (!read.error().empty()) {
        error = read.error();
        return std::nullopt;
    }
    if (config.maxParticles < 0) {
        error = "negative maxParticles";
        return std::nullopt;
    }
    // Too large a count is lowered to the limit without an error. The negative check has to stand
    // on its own, as min would let a negative count through.
    config.maxParticles = std::min(config.maxParticles, kMaxParticlesPerEmitter);
    return config;
}

} // namespace engine
