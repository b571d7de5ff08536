/*
 * Checks how touches travel from the view to listeners and menu items. The tests feed touches to
 * the driver or the view and advance a frame before looking at what was heard. Listeners bound to
 * nodes are asked from the topmost drawn downwards; the answer to the began call decides who hears
 * the rest of the touch and, with swallowing, whether those below hear it at all. The last two
 * tests cover the change from frame to design units and the hit box of a scaled menu item.
 */
#include "core_fixture.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace engine;
using coretest::CoreTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Binds a listener to `node` that notes every call as "<name> <phase>" and claims touches
// when `claims` says so.
EventListenerTouchOneByOne* listen(Node* node, const std::string& name,
                                   std::vector<std::string>& heard, bool claims = true,
                                   bool swallows = false) {
    // The handlers run long after this function returns, so they copy the name and the claim,
    // while the log is held by reference and must outlive the listener.
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    listener->onTouchBegan = [&heard, name, claims](Touch*, Event*) {
        heard.push_back(name + " began");
        return claims;
    };
    listener->onTouchMoved = [&heard, name](Touch*, Event*) { heard.push_back(name + " moved"); };
    listener->onTouchEnded = [&heard, name](Touch*, Event*) { heard.push_back(name + " ended"); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          node);
    return listener;
}

} // namespace

class TouchOrderTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Scene* scene = runScene(Scene::create());
        below_ = Layer::create();
        above_ = Layer::create();
        inBelow_ = Node::create();
        // Order 5 counts only among the children of below_. It does not lift this node over
        // above_, because the parents are compared first, 0 against 1.
        below_->addChild(inBelow_, 5);
        // Added before below_ although it is drawn later, so that the tests depend on the z order
        // and not on the order of adding.
        scene->addChild(above_, 1);
        scene->addChild(below_, 0);
    }
    // These are plain pointers into the tree of the running scene, which keeps the nodes alive.
    Layer* below_ = nullptr;
    Layer* above_ = nullptr;
    Node* inBelow_ = nullptr; // drawn over `below_` but under `above_`
    std::vector<std::string> heard_;
};

TEST_F(TouchOrderTest, WithoutSwallowingEveryListenerHearsTheTopmostFirst) {
    // Registered in the order below, above, inBelow, which is neither the drawing order nor its
    // reverse, so a dispatcher that went by registration would fail.
    listen(below_, "below", heard_);
    listen(above_, "above", heard_, /*claims=*/false);
    listen(inBelow_, "inBelow", heard_);
    driver().touchBegan({10.0f, 10.0f});
    driver().touchMoved({12.0f, 10.0f});
    driver().touchEnded({12.0f, 10.0f});
    driver().advanceFrames(1);
    EXPECT_THAT(heard_, ElementsAre("above began", "inBelow began", "below began", "inBelow moved",
                                    "below moved", "inBelow ended", "below ended"))
        << "only listeners that claimed the touch hear the rest of it";
}

TEST_F(TouchOrderTest, ASwallowingListenerThatClaimsKeepsTheTouchFromThoseBelow) {
    listen(below_, "below", heard_);
    // The swallower sits in the middle on purpose: above_ has been asked before it and goes on
    // hearing the touch, while below_ does not even get the began call.
    listen(inBelow_, "inBelow", heard_, /*claims=*/true, /*swallows=*/true);
    listen(above_, "above", heard_);
    driver().tap({10.0f, 10.0f});
    driver().advanceFrames(1);
    EXPECT_THAT(heard_,
                ElementsAre("above began", "inBelow began", "above ended", "inBelow ended"));
}

TEST_F(TouchOrderTest, ASwallowingListenerThatDeclinesLetsTheTouchThrough) {
    listen(below_, "below", heard_);
    // Swallowing takes effect only together with a claim, so the flag alone must not stop the
    // touch.
    listen(above_, "above", heard_, /*claims=*/false, /*swallows=*/true);
    driver().tap({10.0f, 10.0f});
    driver().advanceFrames(1);
    EXPECT_THAT(heard_, ElementsAre("above began", "below began", "below ended"));
}

TEST_F(TouchOrderTest, AListenerOfAPausedNodeHearsNothingButItsChildrenStillDo) {
    listen(below_, "below", heard_);
    listen(inBelow_, "inBelow", heard_);
    // Pausing a node silences its own listeners only; the child inside it still answers.
    below_->pause();
    driver().tap({10.0f, 10.0f});
    driver().advanceFrames(1);
    EXPECT_THAT(heard_, ElementsAre("inBelow began", "inBelow ended"));
}

TEST_F(TouchOrderTest, TheSwitchedOffDispatcherDropsTouches) {
    listen(below_, "below", heard_);
    director().getEventDispatcher()->setEnabled(false);
    driver().tap({10.0f, 10.0f});
    driver().advanceFrames(1);
    EXPECT_THAT(heard_, IsEmpty());

    director().getEventDispatcher()->setEnabled(true);
    driver().tap({10.0f, 10.0f});
    driver().advanceFrames(1);
    // One tap, not two: the touch made while the dispatcher was off is lost and does not arrive
    // once it is on again.
    EXPECT_THAT(heard_, ElementsAre("below began", "below ended"));
}

TEST_F(TouchOrderTest, AHandlerMayRemoveNodesAndListenersWhileATouchIsDelivered) {
    listen(below_, "below", heard_);
    auto* remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [this](Touch*, Event*) {
        // above_ is asked first, so this removal comes in the middle of the delivery, before the
        // turn of inBelow_. The dispatcher has to skip the listener that has gone and still reach
        // below_, which needs the false returned here.
        inBelow_->removeFromParent(); // its listener goes with it
        return false;
    };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(remover, above_);
    listen(inBelow_, "inBelow", heard_);
    driver().tap({10.0f, 10.0f});
    driver().advanceFrames(1);
    EXPECT_THAT(heard_, ElementsAre("below began", "below ended"));
}

TEST_F(CoreTest, TouchesArriveInDesignUnitsWhateverTheFrameSize) {
    // Twice the design size in both directions, so each design unit covers two frame units.
    director().getOpenGLView()->setFrameSize(2048.0f, 1536.0f);
    EXPECT_EQ(director().getWinSize(), Size(1024.0f, 768.0f));
    EXPECT_EQ(director().getVisibleSize(), Size(1024.0f, 768.0f));
    // Halved to (50, 50) and then flipped, since the view counts y from the top and the design
    // space from the bottom: 768 - 50 = 718.
    EXPECT_EQ(director().convertToGL({100.0f, 100.0f}), Vec2(50.0f, 718.0f));

    Scene* scene = runScene(Scene::create());
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Vec2 location;
    Vec2 inView;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        location = touch->getLocation();
        inView = touch->getLocationInView();
        return false;
    };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    // 600 units up from the bottom of the frame is 936 down from its top. In design units that is
    // x = 400 / 2 = 200 and y = 768 - 936 / 2 = 300, while the location in view keeps the raw
    // (400, 936).
    director().getOpenGLView()->handleTouchBegan(0, {400.0f, 1536.0f - 600.0f});
    driver().advanceFrames(1);
    EXPECT_EQ(location, Vec2(200.0f, 300.0f));
    EXPECT_EQ(inView, Vec2(400.0f, 936.0f));
}

TEST_F(CoreTest, ATapOnAMenuItemsBoxCallsItsCallback) {
    Scene* scene = runScene(Scene::create());
    Layer* layer = Layer::create();
    scene->addChild(layer);
    // The layer shrinks about the middle of the window, x = 512: the item's left edge goes from
    // 180 to 512 - 332 * 0.75 = 263. Heights stay as they are.
    layer->setScaleX(0.75f);
    std::vector<Ref*> pressed;
    MenuItemImage* retry =
        MenuItemImage::create("box_40x20.png", "", [&](Ref* item) { pressed.push_back(item); });
    retry->setPosition(200.0f, 200.0f);
    Menu* menu = Menu::create({retry});
    EXPECT_EQ(menu->getPosition(), Vec2(512.0f, 384.0f)) << "a menu starts mid-window";
    // With the menu at the origin, the item's position is also its position in the layer.
    menu->setPosition(0.0f, 0.0f);
    layer->addChild(menu);

    // The item spans x 180..220 in the layer, 263..293 on the squeezed screen.
    driver().tap({270.0f, 205.0f});
    driver().advanceFrames(1);
    ASSERT_THAT(pressed, ElementsAre(retry));

    driver().tap({215.0f, 205.0f}); // inside the unsqueezed box only
    // Right in x but above the box, which is 20 high around y = 200 and so ends at 210.
    driver().tap({270.0f, 215.0f});
    driver().advanceFrames(1);
    EXPECT_EQ(pressed.size(), 1u);

    // Down on the item, up elsewhere: no tap.
    driver().touchBegan({270.0f, 205.0f});
    // The release is what counts as the tap, and only when it is still over the item.
    driver().touchEnded({400.0f, 400.0f});
    driver().advanceFrames(1);
    EXPECT_EQ(pressed.size(), 1u);

    // A dimmed item still reacts; its callback decides.
    retry->setOpacity(150);
    driver().tap({270.0f, 205.0f});
    driver().advanceFrames(1);
    EXPECT_EQ(pressed.size(), 2u);
}
