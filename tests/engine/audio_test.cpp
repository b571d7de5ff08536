/*
 * Checks that the recording audio engine logs calls in order, each stamped with the frame its
 * clock function returns, while keeping the state that can be asked for: effect ids, volumes and
 * the current music. One test plays a script of calls with a moving clock and then compares the
 * whole log; the other leaves the clock out and checks the defaults.
 */
#include "engine/audio/RecordingAudioEngine.h"

#include <gtest/gtest.h>

using engine::AudioEventKind;
using engine::RecordingAudioEngine;

namespace {

TEST(RecordingAudio, HandsOutIdsFromOneAndStampsEveryCallWithItsFrame) {
    long frame = 0;
    // The clock captures the variable by reference, so assigning to frame between calls changes
    // the stamp of the calls that follow.
    RecordingAudioEngine audio([&frame] { return frame; });
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);

    audio.playBackgroundMusic("bg.mp3", true);
    frame = 30;
    const unsigned whistle = audio.playEffect("whistle.mp3", true);
    const unsigned click = audio.playEffect("btn.mp3", false, 1.5f, -0.5f, 0.25f);
    frame = 31;
    audio.stopEffect(whistle);
    // Ids start at 1, so 0 names no effect; the call is logged all the same, with id 0.
    audio.stopEffect(0);
    audio.setEffectsVolume(0.0f);
    audio.setBackgroundMusicVolume(2.0f);
    frame = 40;
    audio.pauseAllEffects();
    audio.stopAllEffects();

    EXPECT_EQ(whistle, 1u);
    EXPECT_EQ(click, 2u);
    // Pausing and stopping the effects leaves the music playing.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicFile(), "bg.mp3");
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f); // volumes stay within 0..1

    const auto& events = audio.events();
    // Nine calls, nine entries: the getters add none. The check is fatal because the code below
    // indexes the log up to entry 8.
    ASSERT_EQ(events.size(), 9u);
    const AudioEventKind kinds[] = {AudioEventKind::PlayBackgroundMusic,
                                    AudioEventKind::PlayEffect,
                                    AudioEventKind::PlayEffect,
                                    AudioEventKind::StopEffect,
                                    AudioEventKind::StopEffect,
                                    AudioEventKind::SetEffectsVolume,
                                    AudioEventKind::SetBackgroundMusicVolume,
                                    AudioEventKind::PauseAllEffects,
                                    AudioEventKind::StopAllEffects};
    // One stamp per call, in the same order as the kinds above.
    const long frames[] = {0, 30, 30, 31, 31, 31, 31, 40, 40};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, kinds[i]) << i;
        EXPECT_EQ(events[i].frame, frames[i]) << i;
    }
    EXPECT_TRUE(events[0].loop);
    EXPECT_EQ(events[1].file, "whistle.mp3");
    EXPECT_TRUE(events[1].loop);
    EXPECT_EQ(events[2].pitch, 1.5f);
    EXPECT_EQ(events[2].pan, -0.5f);
    EXPECT_EQ(events[2].gain, 0.25f);
    EXPECT_EQ(events[3].id, whistle);
    EXPECT_EQ(events[4].id, 0u);
    EXPECT_EQ(events[5].volume, 0.0f);
    EXPECT_EQ(audio.eventsOfKind(AudioEventKind::StopEffect).size(), 2u);
    EXPECT_STREQ(engine::audioEventKindName(events[7].kind), "pauseAllEffects");
}

TEST(RecordingAudio, WithoutAClockEveryEventIsFrameZero) {
    RecordingAudioEngine audio;
    audio.playEffect("btn.mp3");
    ASSERT_EQ(audio.events().size(), 1u);
    EXPECT_EQ(audio.events()[0].frame, 0);
    // The values an effect gets when only its file is given.
    EXPECT_EQ(audio.events()[0].pitch, 1.0f);
    EXPECT_EQ(audio.events()[0].pan, 0.0f);
    EXPECT_EQ(audio.events()[0].gain, 1.0f);
    EXPECT_FALSE(audio.events()[0].loop);
}

} // namespace
