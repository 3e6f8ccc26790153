/*
 * Plays music and one-shot sounds through the audio module and checks fade levels, clip lengths
 * and what is printed to stderr. Fades advance on another thread, so the fade test polls the level
 * against the clock instead of running frames. The other tests capture stderr around their calls
 * and judge the captured text.
 */
#include "platform/audio/Audio.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace zarnok {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// A fade runs on the mixer's thread, in real time.
bool FadeReaches(float level)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The level is compared exactly, so a fade must end on its target itself; 0.25 and 1 have
    // exact float values.
    while (audio::MusicFadeLevel() != level && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return audio::MusicFadeLevel() == level;
}

TEST(Audio, ANewFadeReplacesTheOneUnderWay)
{
    audio::PlayMusic(AudioClip("Sounds/MenuMusic"));
    // An hour-long fade has hardly moved when the next line reads it, so reaching 0.25 soon
    // afterwards proves that the second fade took over.
    audio::FadeMusic(0, 3600);
    EXPECT_GT(audio::MusicFadeLevel(), 0.9f);
    audio::FadeMusic(0.25f, 0.05f);
    EXPECT_TRUE(FadeReaches(0.25f));
    audio::FadeMusic(1, 0);
    EXPECT_TRUE(FadeReaches(1));
}

TEST(Audio, AMissingClipIsReportedOnceByItsPath)
{
    const AudioClip clip("Sounds/Nothing");
    testing::internal::CaptureStderr();
    audio::PlayOneShot(clip);
    EXPECT_EQ(clip.Length(), 0);
    // The whole captured text is compared, so a second report from Length() would fail here.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zarnok: cannot load the sound Sounds/Nothing\n");
}

TEST(Audio, WithoutADeviceItWarnsOnceAndClipsKeepTheirLength)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    audio::PlayMusic(AudioClip("Sounds/MenuMusic"));
    audio::PlayOneShot(AudioClip("Sounds/Select"));
    const std::string warnings = testing::internal::GetCapturedStderr();

    EXPECT_THAT(warnings, HasSubstr("no audio device"));
    EXPECT_EQ(std::ranges::count(warnings, '\n'), 1);
    EXPECT_NEAR(AudioClip("Sounds/Select").Length(), 0.21, 0.01);
}

} // namespace
} // namespace zarnok
