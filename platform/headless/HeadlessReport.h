#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
struct AudioEvent;
struct ShownMessage;
class KeyValueStore;
} // namespace engine

namespace platform {

struct ScoreSubmission;

// The pieces of a headless run's report, each as the report shows it.

// The class of the scene's layer ("MainScreen"), "TransitionFade" while a fade runs, or ""
// when the scene holds no layer.
std::string layerClassName(const engine::Scene* scene);
// The scene's layer: the first child that is a layer; null when there is none.
const engine::Node* sceneLayer(const engine::Scene* scene);

nlohmann::json storeEntries(const engine::KeyValueStore& store);
// Whether every write reached the store's file: "saved", and otherwise the keys kept in memory
// only ("unsaved") and why ("problem").
nlohmann::json progressSaving(const engine::KeyValueStore& store);
nlohmann::json audioEvents(const std::vector<engine::AudioEvent>& events);
nlohmann::json shownMessages(const std::vector<engine::ShownMessage>& messages);
nlohmann::json scoreSubmissions(const std::vector<ScoreSubmission>& submissions);
// Each child of `layer` with its image or text, placement, order, tag and visibility.
nlohmann::json childNodes(const engine::Node& layer);

} // namespace platform
