#include "shell/NodeChangeActions.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "shell/SceneBuilding.h"
#include "shell_fixture.h"

namespace {

using NodeChangeActions = shelltest::StageTest;

// Each change waits for its turn in the sequence, then lands on the node.
TEST_F(NodeChangeActions, ChangeTheirNodeWhenTheSequenceReachesThem) {
    engine::Layer* layer = runLayer();
    engine::Sprite* sprite = createSprite(layer, "dot.png", {0.0f, 0.0f}, 1, 0);
    const std::string before = sprite->getTexture() ? sprite->getTexture()->getName() : "";
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), ShowImageAction::create("box_40x20.png"),
        SetTagAction::create(42), SetLocalZOrderAction::create(-5),
        SetGlobalZOrderAction::create(7)));

    driver().advanceFrames(10);
    EXPECT_EQ(sprite->getTag(), 1);
    EXPECT_EQ(sprite->getLocalZOrder(), 0);
    EXPECT_EQ(sprite->getGlobalZOrder(), 0);

    driver().advanceSeconds(1.0f);
    EXPECT_EQ(sprite->getTag(), 42);
    EXPECT_EQ(sprite->getLocalZOrder(), -5);
    EXPECT_EQ(sprite->getGlobalZOrder(), 7);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_NE(sprite->getTexture()->getName(), before);
}

} // namespace
