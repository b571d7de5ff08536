/*
 * Parses skeleton JSON into SkeletonData in one pass from the top of the file's structure down to
 * single keys. Helpers read typed fields and throw FormatError on a wrong one; the exception
 * unwinds through every level to parseSkeletonJson, which turns it into a message and an empty
 * result. Names of parents, bones and slots are resolved to vector indices on the way, so bones
 * must be parsed before slots, and both before animations.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

// A separate type so that parseSkeletonJson can catch problems with the file's content without
// also swallowing unrelated runtime errors.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key gives the fallback, but a key of the wrong type, null included, is an error and
// does not fall back.
float number(const json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_number()) {
        throw FormatError(std::string("\"") + key + "\" is not a number");
    }
    return it->get<float>();
}

float requiredNumber(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) {
        throw FormatError(where + " has no \"" + key + "\"");
    }
    // The key is known to exist here, so the 0 is never used; the call is made for its type check.
    return number(object, key, 0.0f);
}

std::string requiredString(const json& object, const char* key, const std::string& where) {
    // `find` on a value that is not an object yields end(), so an array item such as a bare number
    // is reported here as lacking its text.
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        throw FormatError(where + " has no text \"" + key + "\"");
    }
    return it->get<std::string>();
}

// Returns -1 for anything but a hex digit, which parseColor uses to validate the text before
// converting it.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

Color4B parseColor(const json& value) {
    // A value that is not a string becomes empty text and so fails the length check below.
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    if (text.size() != 8 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return hexDigit(c) >= 0; })) {
        throw FormatError("colour \"" + text + "\" is not RRGGBBAA");
    }
    // Two digits make one byte, high digit first: in "ff8000ff" channel(2) reads "80" as 8 * 16 +
    // 0 = 128. The index is a position in the text, hence the steps of two.
    const auto channel = [&](std::size_t i) {
        return static_cast<std::uint8_t>(hexDigit(text[i]) * 16 + hexDigit(text[i + 1]));
    };
    return {channel(0), channel(2), channel(4), channel(6)};
}

const json& arrayOrEmpty(const json& object, const char* key) {
    // Static because the function returns a reference, which must outlive the call; the other path
    // refers into the parsed document.
    static const json empty = json::array();
    const auto it = object.find(key);
    if (it == object.end()) {
        return empty;
    }
    if (!it->is_array()) {
        throw FormatError(std::string("\"") + key + "\" is not an array");
    }
    return *it;
}

const json& objectOrEmpty(const json& object, const char* key) {
    static const json empty = json::object();
    const auto it = object.find(key);
    if (it == object.end()) {
        return empty;
    }
    if (!it->is_object()) {
        throw FormatError(std::string("\"") + key + "\" is not an object");
    }
    return *it;
}

// The position found is what the skeleton stores as a link, so the order of `items` must not
// change afterwards. Callers treat -1 as an unknown name or, in duplicate checks, as a name still
// free.
template <typename T> int indexOf(const std::vector<T>& items, const std::string& name) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

Rect parseBox(const json& root, float scale) {
    const auto it = root.find("skeleton");
    if (it == root.end() || !it->is_object()) {
        throw FormatError("no \"skeleton\" object");
    }
    const float width = requiredNumber(*it, "width", "\"skeleton\"");
    const float height = requiredNumber(*it, "height", "\"skeleton\"");
    if (width < 0.0f || height < 0.0f) {
        throw FormatError("negative skeleton size");
    }
    // Without an explicit corner the box is centred on the origin. A 100 by 200 skeleton at scale
    // 0.5 gets x -50 and y -100 here, then {-25, -50, 50, 100} once scaled.
    const float x = number(*it, "x", -width / 2.0f);
    const float y = number(*it, "y", -height / 2.0f);
    return {x * scale, y * scale, width * scale, height * scale};
}

std::vector<BoneData> parseBones(const json& root, float scale) {
    // Checked separately because arrayOrEmpty would turn a missing array into an empty one; an
    // array that is present but empty is reported after the loop.
    if (!root.contains("bones")) {
        throw FormatError("no \"bones\" array");
    }
    std::vector<BoneData> bones;
    for (const json& item : arrayOrEmpty(root, "bones")) {
        BoneData bone;
        bone.name = requiredString(item, "name", "a bone");
        if (indexOf(bones, bone.name) >= 0) {
            throw FormatError("bone \"" + bone.name + "\" is defined twice");
        }
        if (item.contains("parent")) {
            const std::string parent = requiredString(item, "parent", "bone " + bone.name);
            // Only bones already read are searched, so a parent's index is always smaller than its
            // child's. That rules out cycles and self-parenting, and evaluatePose depends on it to
            // compose all bones in a single forward pass.
            bone.parent = indexOf(bones, parent);
            if (bone.parent < 0) {
                throw FormatError("bone \"" + bone.name + "\" comes before its parent \"" + parent +
                                  "\"");
            }
        } else if (!bones.empty()) {
            // Just the first bone may lack a parent, which leaves exactly one root, at index 0.
            throw FormatError("bone \"" + bone.name + "\" has no parent but is not the first");
        }
        // Positions are lengths and take the skeleton scale; rotation and the bone's own scale
        // factors do not.
        bone.x = number(item, "x", 0.0f) * scale;
        bone.y = number(item, "y", 0.0f) * scale;
        bone.rotation = number(item, "rotation", 0.0f);
        bone.scaleX = number(item, "scaleX", 1.0f);
        bone.scaleY = number(item, "scaleY", 1.0f);
        bones.push_back(std::move(bone));
    }
    if (bones.empty()) {
        throw FormatError("no root bone");
    }
    return bones;
}

std::vector<SlotData> parseSlots(const json& root, const std::vector<BoneData>& bones) {
    std::vector<SlotData> slots;
    for (const json& item : arrayOrEmpty(root, "slots")) {
        SlotData slot;
        slot.name = requiredString(item, "name", "a slot");
        if (indexOf(slots, slot.name) >= 0) {
            throw FormatError("slot \"" + slot.name + "\" is defined twice");
        }
        const std::string bone = requiredString(item, "bone", "slot " + slot.name);
        slot.bone = indexOf(bones, bone);
        if (slot.bone < 0) {
            throw FormatError("slot \"" + slot.name + "\" names unknown bone \"" + bone + "\"");
        }
        const auto attachment = item.find("attachment");
        // A missing or null attachment leaves the optional unset, so the slot draws nothing. The
        // name is not matched against the attachments here; skeletonQuads does that when it builds
        // the quads.
        if (attachment != item.end() && !attachment->is_null()) {
            slot.attachment = requiredString(item, "attachment", "slot " + slot.name);
        }
        if (item.contains("color")) {
            slot.color = parseColor(item.at("color"));
        }
        slots.push_back(std::move(slot));
    }
    return slots;
}

std::vector<AttachmentData> parseAttachments(const json& root, float scale) {
    std::vector<AttachmentData> attachments;
    for (const auto& [name, item] : objectOrEmpty(root, "attachments").items()) {
        AttachmentData attachment;
        attachment.name = name;
        attachment.region = requiredString(item, "region", "attachment " + name);
        // Width and height stay unset when absent, instead of becoming 0, so that skeletonQuads
        // can tell "use the region's size" from a given size.
        if (item.contains("width")) {
            attachment.width = number(item, "width", 0.0f) * scale;
        }
        if (item.contains("height")) {
            attachment.height = number(item, "height", 0.0f) * scale;
        }
        attachment.x = number(item, "x", 0.0f) * scale;
        attachment.y = number(item, "y", 0.0f) * scale;
        attachment.rotation = number(item, "rotation", 0.0f);
        attachments.push_back(std::move(attachment));
    }
    return attachments;
}

// Reads a timeline's keys, insisting on increasing times, and notes the latest time seen.
template <typename Key, typename ReadValue>
std::vector<Key> parseKeys(const json& keys, const std::string& where, float& latest,
                           ReadValue readValue) {
    if (!keys.is_array()) {
        throw FormatError(where + " is not an array of keys");
    }
    std::vector<Key> result;
    for (const json& item : keys) {
        Key key;
        key.time = requiredNumber(item, "time", where);
        // Equal times are accepted and make a jump: with keys at 0, 1, 1 and 2, sample blends
        // towards the first key at 1 and takes the second from time 1 on.
        if (!result.empty() && key.time < result.back().time) {
            throw FormatError(where + " has keys out of time order");
        }
        readValue(item, key);
        // The caller passes the same `latest` for every timeline of an animation, so it ends up as
        // the maximum over all of them.
        latest = std::max(latest, key.time);
        result.push_back(key);
    }
    return result;
}

AnimationData parseAnimation(const std::string& name, const json& item,
                             const std::vector<BoneData>& bones, const std::vector<SlotData>& slots,
                             float scale) {
    AnimationData animation;
    animation.name = name;
    // Starts at 0, so an animation without keys gets duration 0 by default.
    float latest = 0.0f;
    for (const auto& [boneName, timelines] : objectOrEmpty(item, "bones").items()) {
        // A timeline missing from the file leaves its vector empty, which applyTrack reads as "do
        // not touch this property".
        BoneTimelines bone;
        bone.bone = indexOf(bones, boneName);
        if (bone.bone < 0) {
            throw FormatError("animation \"" + name + "\" moves unknown bone \"" + boneName + "\"");
        }
        const std::string where = "animation \"" + name + "\" bone \"" + boneName + "\"";
        if (timelines.contains("translate")) {
            bone.translate = parseKeys<VectorKey>(timelines.at("translate"), where + " translate",
                                                  latest, [&](const json& key, VectorKey& out) {
                                                      // Translate keys are offsets from the setup position
                                                      // and are lengths, so they are scaled like the bone
                                                      // positions they are added to.
                                                      out.x = number(key, "x", 0.0f) * scale;
                                                      out.y = number(key, "y", 0.0f) * scale;
                                                  });
        }
        if (timelines.contains("rotate")) {
            bone.rotate = parseKeys<AngleKey>(
                timelines.at("rotate"), where + " rotate", latest,
                [&](const json& key, AngleKey& out) { out.angle = number(key, "angle", 0.0f); });
        }
        if (timelines.contains("scale")) {
            bone.scale = parseKeys<VectorKey>(timelines.at("scale"), where + " scale", latest,
                                              [&](const json& key, VectorKey& out) {
                                                  // These are factors on the setup scale, so a missing
                                                  // axis defaults to 1, which changes nothing, and the
                                                  // skeleton scale is not applied.
                                                  out.x = number(key, "x", 1.0f);
                                                  out.y = number(key, "y", 1.0f);
                                              });
        }
        animation.bones.push_back(std::move(bone));
    }
    for (const auto& [slotName, timelines] : objectOrEmpty(item, "slots").items()) {
        SlotTimelines slot;
        slot.slot = indexOf(slots, slotName);
        if (slot.slot < 0) {
            throw FormatError("animation \"" + name + "\" colours unknown slot \"" + slotName +
                              "\"");
        }
        if (timelines.contains("color")) {
            // Clang 14 lets no lambda capture a structured binding.
            const std::string& slotLabel = slotName;
            slot.color = parseKeys<ColorKey>(
                timelines.at("color"), "animation \"" + name + "\" slot \"" + slotName + "\" color",
                latest, [&](const json& key, ColorKey& out) {
                    // A colour key has no default value, unlike the other kinds of key.
                    if (!key.contains("color")) {
                        throw FormatError("a colour key of \"" + slotLabel + "\" has no colour");
                    }
                    out.color = parseColor(key.at("color"));
                });
        }
        animation.slots.push_back(std::move(slot));
    }
    // An explicit duration wins over the last key's time, so an animation can hold its final pose
    // before it loops. Without one, a bone timeline ending at 0.5 and a colour timeline ending at
    // 0.8 give 0.8.
    animation.duration = number(item, "duration", latest);
    if (animation.duration < 0.0f) {
        throw FormatError("animation \"" + name + "\" has a negative duration");
    }
    return animation;
}

SkeletonData parseRoot(const json& root, float scale) {
    if (!root.is_object()) {
        throw FormatError("the file is not a JSON object");
    }
    SkeletonData skeleton;
    skeleton.scale = scale;
    skeleton.box = parseBox(root, scale);
    skeleton.bones = parseBones(root, scale);
    // Slots store indices into the bones just parsed, and the animations below store indices into
    // both.
    skeleton.slots = parseSlots(root, skeleton.bones);
    skeleton.attachments = parseAttachments(root, scale);
    for (const auto& [name, item] : objectOrEmpty(root, "animations").items()) {
        skeleton.animations.push_back(
            parseAnimation(name, item, skeleton.bones, skeleton.slots, scale));
    }
    return skeleton;
}

} // namespace

std::optional<SkeletonData> parseSkeletonJson(const std::string& text, float scale,
                                              std::string& error) {
    try {
        // Syntax errors from json::parse arrive as json::exception, content errors as FormatError.
        // Both end in the empty return below, and the partly built skeleton is discarded.
        return parseRoot(json::parse(text), scale);
    } catch (const FormatError& e) {
        error = e.what();
    } catch (const json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

} // namespace engine
