/*
 * Follows the splash from its first frame to the title screen, measured in frames of 1/60 s. A
 * test scripts the host's answer, puts the splash on the stage and steps the driver while `frame`
 * counts along. The splash asks for the unpack once; success comes back through the atomic
 * zipFlag, which the splash polls each frame, clears and answers by moving on. The host's answer
 * must be set up before the frame of the request.
 */
#include "screens/testSplash.h"

#include "engine/director/TransitionFade.h"
#include "engine/label/Label.h"
#include "engine/scene/Sprite.h"
#include "screens/MainScreen.h"
#include "shell/BuildSettings.h"
#include "shell/SharedValues.h"
#include "shell_fixture.h"
#include "shell_host_fixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using ::testing::Contains;
using ::testing::Not;

class SplashTest : public shelltest::StageTest {
protected:
    // Counts the frames from the splash's first frame on the stage.
    void startSplash() {
        director().runWithScene(testSplash::createScene());
        advance(1);
    }
    // Steps one frame at a time so that `frame` is correct inside host callbacks too, where it
    // holds the number of frames already completed.
    void advance(int frames) {
        for (int i = 0; i < frames; ++i) {
            driver().advanceFrames(1);
            ++frame;
        }
    }
    // Frames until the running scene's layer is of class T, at most `limit`.
    template <class T> int framesUntil(int limit) {
        // Looks before it steps, so a layer already there gives 0. A limit of 60 covers waits of 0
        // to 59 frames; beyond that the result is -1.
        for (int waited = 0; waited < limit; ++waited) {
            if (runningLayer<T>() != nullptr) {
                return waited;
            }
            advance(1);
        }
        return -1;
    }
    template <class T> T* runningLayer() {
        engine::Scene* scene = director().getRunningScene();
        if (scene == nullptr || scene->getChildrenCount() == 0) {
            return nullptr;
        }
        // Gives null if the scene's first child is of another class, which lets callers use it as
        // a test of which screen is up.
        return dynamic_cast<T*>(scene->getChildren().front());
    }
    // The host answers the unpack request from a thread of its own.
    void answerUnpackWith(bool success) {
        host.offerUnzip([this, success](const std::string& key) {
            keys.push_back(key);
            askedAt = frame + 1; // the request is made during the coming frame
            // Joining at once makes the answer land inside the frame of the request, so the timing
            // is the same on each run even though another thread is involved.
            std::thread([success] { nativeUnzipCallBack(success); }).join();
        });
    }

    shelltest::TestHost host;
    int frame = 0;
    int askedAt = -1;
    std::vector<std::string> keys;
};

TEST_F(SplashTest, AsksForTheUnpackOnceOneAndAHalfSecondsAfterItStartsRunning) {
    answerUnpackWith(true);
    engine::Scene* scene = testSplash::createScene();
    // Nothing else holds the scene while it waits off the stage, and the 30 frames below could
    // free it. The director holds it once it runs, so the reference is then given back.
    scene->retain();
    advance(30); // built but not yet running: the clock has not started
    director().runWithScene(scene);
    scene->release();
    // Drops the 30 idle frames, so that askedAt counts from the splash's first frame on the stage.
    frame = 0;
    advance(1);

    // Runs far past the expected frame 91, so a repeated request would appear as a second key.
    advance(200);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], resourceArchiveKey);
    EXPECT_EQ(askedAt, 1 + 90);
}

TEST_F(SplashTest, TitleScreenFollowsTwoTenthsAfterTheFirstFrameThatSeesTheFlag) {
    answerUnpackWith(true);
    startSplash();
    // Ends with the frame of the request; the bound of 200 keeps a splash that never asks from
    // looping forever.
    while (askedAt < 0 && frame < 200) {
        advance(1);
    }
    // askedAt was set to frame + 1 during that frame and `frame` has since caught up. A request
    // that never came leaves -1 and fails here.
    ASSERT_EQ(askedAt, frame);
    // The host answered within the request's frame, after that frame's poll.
    EXPECT_EQ(zipFlag.load(), 1);

    advance(1); // this frame's poll sees the flag and puts it back
    EXPECT_EQ(zipFlag.load(), 0);
    const int seen = frame;
    const int waited = framesUntil<MainScreen>(60);
    EXPECT_EQ(frame - seen, 12) << "0.2 s at 60 frames a second";
    EXPECT_EQ(waited, 12);
    // No fade: the title screen's scene is the running scene itself.
    EXPECT_EQ(dynamic_cast<engine::TransitionFade*>(director().getRunningScene()), nullptr);
}

TEST_F(SplashTest, SuccessReportedBeforeThePollRunsIsNotLost) {
    // Set before the splash is even built, so neither building nor starting it may clear the flag.
    zipFlag.store(1);
    startSplash();
    advance(1);
    EXPECT_EQ(zipFlag.load(), 0);
    // The flag is consumed in frame 2 and the title screen is there in frame 14, long before the
    // request due in frame 91: the flag alone moves the splash on.
    EXPECT_EQ(framesUntil<MainScreen>(60), 12);
}

TEST_F(SplashTest, FailedUnpackShowsTheMessageAndTheSplashStays) {
    answerUnpackWith(false);
    startSplash();
    // Goes on for about 300 frames after the failure, enough to show that neither the request nor
    // the message is repeated.
    advance(400);
    ASSERT_EQ(keys.size(), 1u);
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_EQ(messages().shown()[0].message,
              "There is some problem in downloading the Image. Please restart game");
    EXPECT_EQ(messages().shown()[0].title, "");
    EXPECT_EQ(zipFlag.load(), 0);
    EXPECT_NE(runningLayer<testSplash>(), nullptr);
}

TEST_F(SplashTest, HostThatCannotUnpackLeavesTheSplashQuietlyWaiting) {
    startSplash();
    advance(400);
    EXPECT_TRUE(messages().shown().empty());
    EXPECT_NE(runningLayer<testSplash>(), nullptr);
}

TEST_F(SplashTest, ShowsImageAndTextSqueezedOnWideScreens) {
    for (const bool wide : {false, true}) {
        // Has to be set before the splash is created for the squeeze to take effect.
        isIphone = wide;
        startSplash();
        const testSplash* splash = runningLayer<testSplash>();
        ASSERT_NE(splash, nullptr);
        EXPECT_FLOAT_EQ(splash->getScaleX(), wide ? 0.75f : 1.0f);
        EXPECT_FLOAT_EQ(splash->getScaleY(), 1.0f);
        ASSERT_EQ(splash->getChildrenCount(), 2u);
        const auto* image = dynamic_cast<const engine::Sprite*>(splash->getChildren()[0]);
        const auto* text = dynamic_cast<const engine::Label*>(splash->getChildren()[1]);
        ASSERT_NE(image, nullptr);
        ASSERT_NE(text, nullptr);
        // The same in both rounds, because the squeeze is applied to the layer and not to its
        // children.
        EXPECT_EQ(image->getPosition(), (engine::Vec2{512.0f, 384.0f}));
        EXPECT_EQ(text->getPosition(), (engine::Vec2{512.0f, 80.0f}));
        EXPECT_EQ(text->getString(), "Loading...");
        EXPECT_EQ(text->getColor(), engine::colors::white);
        EXPECT_EQ(image->getLocalZOrder(), 0);
        EXPECT_EQ(text->getLocalZOrder(), 0);
    }
}

TEST_F(SplashTest, TouchesOnlyLogWhereTheyEndInTheLayersSpace) {
    isIphone = true;
    startSplash();
    driver().touchBegan({100.0f, 200.0f});
    driver().touchMoved({120.0f, 210.0f});
    advance(1);
    EXPECT_THAT(director().getLog().lines(), Not(Contains(::testing::StartsWith("Vec2("))));
    // Moves are tracked without being logged. The squeeze leaves y alone, so 210 comes through
    // unchanged.
    EXPECT_FLOAT_EQ(runningLayer<testSplash>()->getTouchPoint().y, 210.0f);

    // The end of the touch is what writes the log line: -412 / 0.75 + 512 = -37.33, logged as the
    // whole number -37.
    driver().touchEnded({100.0f, 200.0f});
    advance(1);
    // Squeezed about the middle: design x 100 is layer x (100 - 512) / 0.75 + 512.
    EXPECT_THAT(director().getLog().lines(), Contains("Vec2(-37,200)"));
    EXPECT_NE(runningLayer<testSplash>(), nullptr);
}

} // namespace
