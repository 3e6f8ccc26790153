/*
 * Drives the opening from one clock, `_time`: `Update` advances it, `Pose` derives the logo's
 * position and the controls' alpha from it, and then the moments crossed in this frame raise their
 * events. The last event comes back through the slide show controller to `StopPlayback`, which
 * disables the component.
 */
#include "menus/visuals/MainMenuIntro.h"

#include "menus/visuals/MainMenuAnimator.h"

namespace zarnok {
namespace {

// In seconds. The scene's own fade takes up the time before the flight.
constexpr float kFlight = 0.15f;
constexpr float kLanding = 0.5f;
constexpr float kControlsAppear = 0.65f;
constexpr float kEnd = 0.95f;

constexpr float kFlightDistance = 1400;
constexpr float kShudderDistance = 26;
constexpr float kShudderRadians = 16;

} // namespace

void MainMenuIntro::StopPlayback()
{
    // At kEnd exactly, so no moment is passed again if the component is re-enabled.
    _time = kEnd;
    Pose();
    SetEnabled(false);
}

void MainMenuIntro::Update()
{
    const float before = std::exchange(_time, _time + Clock::DeltaTime());
    // A long frame cannot skip a moment or repeat it: going from 0.14 to 0.16 passes 0.15 once.
    const auto passed = [&](float moment) { return before < moment && moment <= _time; };
    Pose();
    if (passed(kFlight))
        MainMenuAnimator::PlayFlySfx();
    if (passed(kLanding))
        MainMenuAnimator::PlayStMapSfx();
    if (passed(kControlsAppear))
        MainMenuAnimator::PlayHoodUpSfx();
    if (passed(kEnd))
        object().Get<MainMenuAnimator>()->EnableSlideShow();
}

void MainMenuIntro::Pose()
{
    const auto progress = [this](float from, float to) { return std::clamp((_time - from) / (to - from), 0.0f, 1.0f); };
    const float flown = progress(kFlight, kLanding);
    const float settled = progress(kLanding, kEnd);
    // The flight speeds up from x = -1400 through -1050 halfway to 0; the shudder is 0 until the
    // landing and fades out by kEnd.
    _logo->transform.position.x = kFlightDistance * (flown * flown - 1) + kShudderDistance *
                                                                              std::sin(settled * kShudderRadians) *
                                                                              (1 - settled) * (1 - settled);
    _controls->alpha = progress(kControlsAppear, kEnd);
}

} // namespace zarnok
