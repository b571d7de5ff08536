// The SDL_mixer sound engine on SDL's dummy sound driver (tools/test.sh sets it), and on a
// machine with no sound driver at all.

#include "engine/base/DebugLog.h"
#include "platform/sdl/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using platform::SdlAudioEngine;

namespace {

// Writes the lowest byte first by shifting, so the result doesn't depend on the host's byte order:
// 22050 is 0x5622 and goes out as 0x22, 0x56.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// A mono 16-bit tone of `seconds`.
void writeTone(const fs::path& path, double seconds) {
    constexpr std::uint32_t rate = 22050;
    // The fraction is cut off: 0.05 seconds is 1102.5 samples and becomes 1102, while 3 seconds
    // gives 66150.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own eight-byte start: 36 bytes of remaining header plus two per
    // sample, so 2240 for 1102 samples. It must agree with the data size written below.
    putLittleEndian(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, 1, 2); // mono
    putLittleEndian(out, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // one channel of two-byte samples and must change together with the format.
    putLittleEndian(out, rate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out << "data";
    putLittleEndian(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double wave = std::sin(2.0 * M_PI * 440.0 * i / rate);
        // The cast through the signed type keeps negative samples as their two's complement bits;
        // converting a negative double straight to an unsigned type is undefined. The peak of 8000
        // stays well inside the 16-bit range.
        putLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(wave * 8000)), 2);
    }
}

// Gives each test its own folder with two tones and a quiet log. The tests create the engine as a
// local after SetUp has chosen the driver, so it's gone before TearDown deletes the files it
// plays.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Run by hand from a build folder, the tests get the silent device too; a driver the
        // developer named is left alone.
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        dir_ =
            fs::temp_directory_path() /
            ("kb-sdl-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // The long tone outlasts the checks made while it sounds; the blip is short enough to end
        // by itself during a test.
        writeTone(dir_ / "long.wav", 3.0);
        writeTone(dir_ / "blip.wav", 0.05);
        log_.setEchoToStderr(false);
    }
    void TearDown() override { fs::remove_all(dir_); }

    SdlAudioEngine::PathResolver resolver() const {
        // Captures a copy of the folder path, so the returned function doesn't depend on the
        // fixture. A missing file comes back as an empty string.
        return [dir = dir_](const std::string& file) {
            const fs::path path = dir / file;
            return fs::exists(path) ? path.string() : std::string{};
        };
    }

    bool logHas(const std::string& part) const {
        for (const std::string& line : log_.lines()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    fs::path dir_;
    engine::DebugLog log_;
};

// Waits for something the mixer's thread decides, without a fixed sleep.
template <typename Condition> bool eventually(Condition condition) {
    // The steady clock keeps the five-second limit unaffected by changes to the system time. A
    // condition that already holds returns at once, without sleeping.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(SdlAudioTest, EffectsKeepTheirIdsUntilStoppedOrTheirChannelIsTakenOver) {
    SdlAudioEngine audio(resolver(), log_);
    ASSERT_TRUE(audio.hasDevice()) << "the dummy driver gives a device";

    const unsigned loop = audio.playEffect("long.wav", true);
    const unsigned blip = audio.playEffect("blip.wav");
    EXPECT_EQ(loop, 1u);
    EXPECT_EQ(blip, 2u);
    const int loopChannel = audio.channelOf(loop);
    const int blipChannel = audio.channelOf(blip);
    ASSERT_GE(loopChannel, 0);
    ASSERT_GE(blipChannel, 0);
    EXPECT_NE(loopChannel, blipChannel);

    // The blip ends by itself; its channel goes to the next effect, which the blip's id must
    // not stop.
    ASSERT_TRUE(eventually([&] { return audio.channelOf(blip) < 0; }));
    // The loop still holds its own channel, so the one the blip freed is taken again. From here
    // the old id and the new one have both belonged to the same channel.
    const unsigned next = audio.playEffect("long.wav");
    EXPECT_EQ(audio.channelOf(next), blipChannel);
    audio.stopEffect(blip);
    EXPECT_EQ(audio.channelOf(next), blipChannel);

    audio.stopEffect(loop);
    EXPECT_LT(audio.channelOf(loop), 0);
    EXPECT_EQ(audio.channelOf(next), blipChannel);
    // Ids start at 1, so 0 names no effect and stopping it must do no harm.
    audio.stopEffect(0);

    audio.stopAllEffects();
    EXPECT_LT(audio.channelOf(next), 0);
    // With -1 the mixer counts the playing channels over all of them, so nothing may be left
    // sounding.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, VolumesReachTheMixerForSoundingAndLaterEffects) {
    SdlAudioEngine audio(resolver(), log_);
    ASSERT_TRUE(audio.hasDevice());

    const unsigned full = audio.playEffect("long.wav", true);
    const unsigned quiet = audio.playEffect("long.wav", true, 1.0f, 0.0f, 0.5f);
    audio.setEffectsVolume(0.5f);
    // A volume of -1 only queries. The effect's own gain multiplies the shared volume: of 128, the
    // first gives 0.5 x 128 = 64 and the second 0.5 x 0.5 x 128 = 32.
    EXPECT_EQ(Mix_Volume(audio.channelOf(full), -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(audio.channelOf(quiet), -1), MIX_MAX_VOLUME / 4);

    audio.setEffectsVolume(0.0f);
    const unsigned muted = audio.playEffect("long.wav");
    EXPECT_EQ(Mix_Volume(audio.channelOf(muted), -1), 0);
    EXPECT_EQ(Mix_Volume(audio.channelOf(full), -1), 0);

    // Values above the range are clamped to 1, and the effect that was silenced returns to full
    // volume without being restarted.
    audio.setEffectsVolume(7.0f);
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_EQ(Mix_Volume(audio.channelOf(full), -1), MIX_MAX_VOLUME);

    // Paused effects still hold their channels; stopping clears them.
    audio.pauseAllEffects();
    EXPECT_EQ(Mix_Paused(audio.channelOf(full)), 1);
    audio.stopAllEffects();
    EXPECT_LT(audio.channelOf(full), 0);
}

TEST_F(SdlAudioTest, BackgroundMusicLoopsAtItsVolume) {
    SdlAudioEngine audio(resolver(), log_);
    ASSERT_TRUE(audio.hasDevice());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // Set before any music exists, so the volume has to be remembered and applied when the tune
    // starts.
    audio.setBackgroundMusicVolume(0.5f);
    audio.playBackgroundMusic("blip.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // Far longer than the 50 ms tune: it is still going round.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.setBackgroundMusicVolume(0.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);

    // This request has to replace the looping tune; if the loop went on, the wait below would run
    // out.
    audio.playBackgroundMusic("blip.wav", false);
    EXPECT_TRUE(eventually([&] { return !audio.isBackgroundMusicPlaying(); }));
}

TEST_F(SdlAudioTest, MissingFilesPlayNothingAndAreReportedOnce) {
    SdlAudioEngine audio(resolver(), log_);
    ASSERT_TRUE(audio.hasDevice());

    const unsigned first = audio.playEffect("nowhere.mp3");
    const unsigned second = audio.playEffect("nowhere.mp3");
    // A failed request still uses up an id, so callers get distinct ids whether or not anything
    // sounds.
    EXPECT_EQ(second, first + 1);
    EXPECT_LT(audio.channelOf(first), 0);
    audio.stopEffect(first);

    fs::path broken = dir_ / "broken.wav";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // engine reads it. The file exists and resolves, so the failure comes from its content.
    std::ofstream(broken) << "not a sound";
    audio.playEffect("broken.wav");
    audio.playBackgroundMusic("nowhere.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    int notFound = 0;
    for (const std::string& line : log_.lines()) {
        notFound += line.find("\"nowhere.mp3\" was not found") != std::string::npos ? 1 : 0;
    }
    // Three requests named this file, two as effects and one as music; the repeated effect adds no
    // line.
    EXPECT_EQ(notFound, 2); // once as an effect, once as music
    EXPECT_TRUE(logHas("\"broken.wav\" cannot be played"));
}

TEST_F(SdlAudioTest, WithoutASoundDriverEverythingPlaysSilently) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer from getenv. The pointer is later only
    // compared with null, to tell an unset variable from an empty one.
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner scope destroys this engine before the environment is put back.
        SdlAudioEngine audio(resolver(), log_);
        EXPECT_FALSE(audio.hasDevice());
        EXPECT_TRUE(logHas("sound stays silent"));

        const unsigned id = audio.playEffect("long.wav", true);
        EXPECT_EQ(id, 1u);
        EXPECT_LT(audio.channelOf(id), 0);
        audio.stopEffect(id);
        audio.pauseAllEffects();
        audio.stopAllEffects();
        audio.setEffectsVolume(0.25f);
        EXPECT_EQ(audio.getEffectsVolume(), 0.25f);

        audio.playBackgroundMusic("long.wav", true);
        // With no device, music that was started still counts as playing, so callers see the same
        // state as with sound.
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        audio.setBackgroundMusicVolume(0.0f);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    }
    // The environment outlives the test, and SetUp doesn't overwrite an existing value, so a
    // leftover name would deprive later tests in this process of their device.
    if (before != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

} // namespace
