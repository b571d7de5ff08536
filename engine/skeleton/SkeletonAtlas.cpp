/*
 * Turns atlas text into a page image name and a list of regions, one line at a time. Each line is
 * trimmed, skipped when blank or a comment, then taken as the page name if none is set yet and as
 * a region otherwise. The first bad line ends the parse with its reason in the caller's string, so
 * a half-read atlas is never returned.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

std::string trimmed(const std::string& line) {
    // Stripping "\r" as well lets files with CRLF line ends parse like the rest.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

std::optional<AtlasRegion> parseRegionLine(const std::string& line) {
    std::istringstream in(line);
    std::string keyword;
    AtlasRegion region;
    if (!(in >> keyword >> region.name >> region.x >> region.y >> region.width >> region.height) ||
        keyword != "region") {
        return std::nullopt;
    }
    std::string extra;
    // A fifth value rejects the line, as do negative numbers, but a zero size passes.
    if (in >> extra || region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0) {
        return std::nullopt;
    }
    return region;
}

} // namespace

const AtlasRegion* SkeletonAtlas::findRegion(const std::string& name) const {
    // The result points into `regions`, so it is good only until that vector changes or is
    // destroyed.
    const auto it = std::find_if(regions.begin(), regions.end(),
                                 [&](const AtlasRegion& region) { return region.name == name; });
    return it == regions.end() ? nullptr : &*it;
}

std::optional<SkeletonAtlas> parseSkeletonAtlas(const std::string& text, std::string& error) {
    SkeletonAtlas atlas;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        // Skipped lines count too, so the number in an error matches a text editor's.
        ++lineNumber;
        const std::string line = trimmed(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (atlas.pageImage.empty()) {
            atlas.pageImage = line;
            continue;
        }
        const auto region = parseRegionLine(line);
        if (!region) {
            error = "line " + std::to_string(lineNumber) + " is not \"region NAME X Y W H\"";
            return std::nullopt;
        }
        if (atlas.findRegion(region->name) != nullptr) {
            error = "region \"" + region->name + "\" is defined twice";
            return std::nullopt;
        }
        atlas.regions.push_back(*region);
    }
    if (atlas.pageImage.empty()) {
        error = "no page image named";
        return std::nullopt;
    }
    return atlas;
}

} // namespace engine
