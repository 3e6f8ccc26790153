/*
 * Plays one short clip through the decoder, the stream and the player in turn, checking picture
 * times, looping and the end event. The player tests run in a world of their own and also watch
 * the music state, which the player shares with the audio system.
 */
#include "platform/scene/World.h"
#include "platform/storage/Resources.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoStream.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

constexpr std::string_view kLogo = "Video/LogoVideo.mp4";
constexpr double kLogoSeconds = 2.5;

// The world owns the component, and this holds a reference to it. The handler keeps a pointer to
// this object, so the world is shut down before the counter goes away.
struct Player {
    explicit Player(std::string_view source)
    {
        video.source = source;
        video.soundtrack = AudioClip("Sounds/LogoJingle");
        video.endReached.Add(nullptr, [this] { ++ends; });
    }
    ~Player() { World::Shutdown(); }

    VideoPlayer& video = World::CreateRoot("Video").Add<VideoPlayer>();
    int ends = 0;
};

TEST(VideoDecoder, YieldsEveryPictureInOrderAsRgb)
{
    auto decoder = VideoDecoder::Open(*resources::Find(kLogo));
    ASSERT_TRUE(decoder);
    VideoFrame frame;
    int count = 0;
    for (; decoder->Read(frame); ++count)
        EXPECT_NEAR(frame.time, count / 30.0, 1e-3);

    // At 30 pictures a second, 2.5 seconds make 75. The checks below rely on the last failed read
    // leaving the final picture in place.
    EXPECT_EQ(count, 75);
    // The corner is the night blue of the palette.
    EXPECT_NEAR(frame.rgb[0], 0x0B, 5);
    EXPECT_NEAR(frame.rgb[2], 0x21, 5);
}

TEST(VideoStream, ALoopGoesOnPastTheEndWithoutAGap)
{
    VideoStream stream(std::string(kLogo), true);
    int count = 0;
    // Asking for a time an hour ahead makes any decoded picture due at once. Pictures 75 to 89
    // come from the second pass, yet their times run on from 75 / 30 = 2.5.
    ASSERT_TRUE(RunUntil([&] {
        if (const VideoFrame* frame = stream.Take(3600))
            EXPECT_NEAR(frame->time, count++ / 30.0, 1e-3);
        return count == 90;
    }));
}

TEST(VideoPlayer, EndsOnceAfterItsLengthAndTakesItsSoundWithIt)
{
    Player player(kLogo);
    player.video.SetMuted(true);
    player.video.Play();
    ASSERT_TRUE(RunUntil([&] { return player.video.IsPlaying(); }));
    EXPECT_EQ(audio::CurrentMusic(), player.video.soundtrack);
    EXPECT_TRUE(audio::IsMusicMuted());

    // Stops at 2.4 seconds, just short of the end, then runs well past it to catch a second
    // report.
    RunSeconds(kLogoSeconds - 0.1);
    EXPECT_EQ(player.ends, 0);
    RunSeconds(1);
    EXPECT_EQ(player.ends, 1);
    EXPECT_FALSE(audio::CurrentMusic());
    EXPECT_FALSE(audio::IsMusicMuted());
}

TEST(VideoPlayer, WhatCannotBePlayedCountsAsEnded)
{
    for (const char* source : {"Video/Missing.mp4", "Video/street.py", "Sounds/Select.wav"}) {
        Player player(source);
        player.video.Play();
        // The end is reported even though nothing was ever prepared, so code waiting for it goes
        // on.
        EXPECT_TRUE(RunUntil([&] { return player.ends == 1; })) << source;
        EXPECT_FALSE(player.video.IsPrepared()) << source;
    }
}

} // namespace
} // namespace zarnok
