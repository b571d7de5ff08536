#include "platform/headless/HeadlessReport.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/RecordingMessageBox.h"
#include "engine/director/TransitionFade.h"
#include "engine/label/Label.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/kit/DesktopPluginKit.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeinfo>

namespace platform {

namespace {

// "engine::Sprite" -> "Sprite"; the game's own classes have no namespace.
std::string className(const engine::Node& node) {
    // Through a reference, typeid gives the object's run-time class, so a derived node is reported
    // under its own name.
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to go back through std::free rather
    // than delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // When demangling fails the raw name is used, so the report still shows something for the
    // node.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (const auto colon = name.rfind("::"); colon != std::string::npos) {
        name.erase(0, colon + 2);
    }
    return name;
}

} // namespace

const engine::Node* sceneLayer(const engine::Scene* scene) {
    if (scene == nullptr) {
        return nullptr;
    }
    // Looks at direct children only, in their stored order; a layer nested deeper is not found.
    for (const engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<const engine::Layer*>(child) != nullptr) {
            return child;
        }
    }
    return nullptr;
}

std::string layerClassName(const engine::Scene* scene) {
    // Asked before looking for a layer, so a fade is named even if it has a layer among its
    // children. A null scene fails this cast, gets null from sceneLayer and ends as an empty
    // string.
    if (dynamic_cast<const engine::TransitionFade*>(scene) != nullptr) {
        return "TransitionFade";
    }
    const engine::Node* layer = sceneLayer(scene);
    return layer != nullptr ? className(*layer) : std::string{};
}

nlohmann::json storeEntries(const engine::KeyValueStore& store) {
    nlohmann::json entries = nlohmann::json::object();
    for (const engine::KeyValueStore::Entry& entry : store.entries()) {
        // The visit hands over the value in its stored type, so it is not flattened to text in the
        // JSON. If a key came twice, the later entry would win.
        std::visit([&](auto value) { entries[entry.key] = value; }, entry.value);
    }
    return entries;
}

nlohmann::json progressSaving(const engine::KeyValueStore& store) {
    nlohmann::json saving = {{"saved", !store.hasUnsavedWrites()}};
    if (store.hasUnsavedWrites()) {
        saving["unsaved"] = store.unsavedKeys();
        saving["problem"] = store.saveProblem();
    }
    return saving;
}

nlohmann::json audioEvents(const std::vector<engine::AudioEvent>& events) {
    nlohmann::json list = nlohmann::json::array();
    for (const engine::AudioEvent& event : events) {
        nlohmann::json item = {{"frame", event.frame},
                               {"event", engine::audioEventKindName(event.kind)}};
        // Each kind writes just the fields that mean something for it, so a reader should not
        // expect "file" or "volume" on every item. A new kind needs a case here, otherwise it is
        // listed with its frame and name alone.
        switch (event.kind) {
        case engine::AudioEventKind::PlayEffect:
            item["file"] = event.file;
            item["id"] = event.id;
            item["loop"] = event.loop;
            break;
        case engine::AudioEventKind::StopEffect:
            item["id"] = event.id;
            break;
        case engine::AudioEventKind::PlayBackgroundMusic:
            item["file"] = event.file;
            item["loop"] = event.loop;
            break;
        case engine::AudioEventKind::SetEffectsVolume:
        case engine::AudioEventKind::SetBackgroundMusicVolume:
            item["volume"] = event.volume;
            break;
        case engine::AudioEventKind::StopAllEffects:
        case engine::AudioEventKind::PauseAllEffects:
            break;
        }
        list.push_back(std::move(item));
    }
    return list;
}

nlohmann::json shownMessages(const std::vector<engine::ShownMessage>& messages) {
    nlohmann::json list = nlohmann::json::array();
    for (const engine::ShownMessage& shown : messages) {
        list.push_back({{"message", shown.message}, {"title", shown.title}});
    }
    return list;
}

nlohmann::json scoreSubmissions(const std::vector<ScoreSubmission>& submissions) {
    nlohmann::json list = nlohmann::json::array();
    for (const ScoreSubmission& submission : submissions) {
        list.push_back({{"leaderboard", submission.leaderboard}, {"score", submission.score}});
    }
    return list;
}

nlohmann::json childNodes(const engine::Node& layer) {
    nlohmann::json list = nlohmann::json::array();
    // One level deep: the children's own children are not listed. Nodes that are neither label nor
    // sprite get no "text" or "image" key, but the placement fields below are written for every
    // child.
    for (const engine::Node* child : layer.getChildren()) {
        nlohmann::json item = {{"class", className(*child)}};
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
            item["text"] = label->getString();
        } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) {
            // The file name alone, so reports read the same wherever the game is installed.
            const engine::Texture* texture = sprite->getTexture();
            // A texture named "images/ball.png" is reported as "ball.png"; a sprite without a
            // texture keeps the key with an empty string.
            item["image"] = texture != nullptr
                                ? std::filesystem::path(texture->getName()).filename().string()
                                : std::string{};
        }
        item["position"] = {child->getPositionX(), child->getPositionY()};
        item["rotation"] = child->getRotation();
        item["scaleX"] = child->getScaleX();
        item["scaleY"] = child->getScaleY();
        item["zOrder"] = child->getLocalZOrder();
        item["tag"] = child->getTag();
        item["visible"] = child->isVisible();
        item["opacity"] = child->getOpacity();
        list.push_back(std::move(item));
    }
    return list;
}

} // namespace platform
