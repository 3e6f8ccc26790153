/*
 * Checks how AudioController shares out sound players and changes, stops and mutes music. Changes
 * of music take time, so the tests step the clock and look at what is current in between.
 */
#include "frame/audio/AudioController.h"

#include "platform/scene/World.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

class AudioControllerTest : public testing::Test {
protected:
    // Each player is a child object of the controller, so counting children counts players.
    std::size_t Players() const { return controller.object().Children().size(); }

    AudioController& controller = World::CreateRoot("Audio").Add<AudioController>();
    const AudioClip menu{"Sounds/MenuMusic"};
    const AudioClip jingle{"Sounds/LogoJingle"};
};

TEST_F(AudioControllerTest, OverlappingSoundsGetAPlayerEachAndLaterOnesReuseThem)
{
    controller.PlaySfx(SFX_ID::SELECT);
    controller.PlaySfx(SFX_ID::POP);
    controller.PlaySfx(static_cast<SFX_ID>(5));
    // Three calls, but two players: the last value adds none.
    EXPECT_EQ(Players(), 2u);

    RunSeconds(1);
    controller.PlaySfx(SFX_ID::OPEN);
    EXPECT_EQ(Players(), 2u);
    EXPECT_EQ(controller.object().Children().back()->Get<AudioElement>()->Clip().Path(), "Sounds/Open");
}

TEST_F(AudioControllerTest, ANewerMusicChangeReplacesTheOneUnderWay)
{
    controller.PlayMusic(jingle);
    RunSeconds(0.2f);
    controller.PlayMusic(menu);
    RunSeconds(0.2f);
    // The menu music arrives between 0.2 and 0.4 seconds after its call. A first change left
    // running would have set the jingle by now.
    EXPECT_FALSE(audio::CurrentMusic());

    RunSeconds(0.2f);
    EXPECT_EQ(audio::CurrentMusic(), menu);
}

TEST_F(AudioControllerTest, StoppedMusicStaysStoppedEvenDuringAChange)
{
    controller.PlayMusic(menu);
    // Stopping must also cancel the change that has just begun.
    controller.StopMusic();
    RunSeconds(1);

    EXPECT_FALSE(audio::CurrentMusic());
}

TEST_F(AudioControllerTest, OnlySetMusicValueChangesTheVolume)
{
    controller.SetMusicValue(0);
    EXPECT_FALSE(AudioController::IsTurnOn());

    AudioController::TurnOn();
    EXPECT_TRUE(AudioController::IsTurnOn());
    // Turning sound on flips the switch but leaves the volume at 0.
    EXPECT_EQ(audio::MusicVolume(), 0);
}

} // namespace
} // namespace zarnok
