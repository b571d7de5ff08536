#pragma once

#include "play/PlayArea.h"
#include "screens/ScreenExit.h"

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/storage/KeyValueStore.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Event;
class Label;
class Scene;
class Sprite;
class Touch;
} // namespace engine

// The level selection: the 150 levels as numbered buttons on 13 pages of 12, with the best star
// count of each, arrows to page, a home button and a more-games button. The whole screen is built
// at once and never rebuilt: paging only slides every button a page width. A tap on an unlocked
// level opens it 0.4 s later, or the tutorial the first time level 1 is chosen.
class LevelScreen : public engine::Layer {
public:
    static constexpr int LevelTotal = levelCount;
    static constexpr int LevelsPerPage = levelsPerPage;
    static constexpr int LevelPageCount = levelPageCount;
    static constexpr int StarSlots = 3;

    // A scene holding one new, set-up level selection (an empty scene when the engine's layer
    // could not be set up).
    static engine::Scene* createScene();
    // Starts decoding the screen's images on a worker, for a screen that leads here.
    static void decodeImagesAhead();

    ~LevelScreen() override;
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The timer after a level tap: opens the chosen level or the tutorial.
    void RedirectScene(float dt);

    // Where level `level` (1 to 150) stands while page 0 is shown.
    engine::Vec2 homePosition(int level) const;

    std::int32_t currentPage = 0;
    engine::Sprite* background = nullptr;
    engine::Vec2 touchPoint{}; // the latest touch, in the layer's coordinates
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* previousButton = nullptr;
    engine::Sprite* homeButton = nullptr;
    std::array<engine::Sprite*, LevelTotal> levelButtons{}; // level i at index i - 1
    std::array<std::array<engine::Sprite*, StarSlots>, LevelTotal> filledStars{};
    std::array<std::array<engine::Sprite*, StarSlots>, LevelTotal> emptyStars{};
    engine::Sprite* moreGamesButton = nullptr;
    std::array<engine::Vec2, LevelsPerPage> slotPositions{};
    std::array<engine::Label*, LevelTotal> levelLabels{};

protected:
    LevelScreen() = default;

private:
    ScreenExit exit_;

    static std::vector<std::string> imageFiles();
    void createFrame();
    void fillSlotPositions();
    void createLevelButtons(const engine::KeyValueStore::Values& records);
    void createStars(const engine::KeyValueStore::Values& records);
    void showBestStars(const engine::KeyValueStore::Values& records);
    void submitTotals(const engine::KeyValueStore::Values& records);
    void restorePage();

    bool pageArrowReady(const engine::Sprite* arrow) const;
    void turnPage(int direction, engine::Sprite* arrow);
    void dimEndArrow();
    void chooseLevel(int level);
    void goHome();
};
