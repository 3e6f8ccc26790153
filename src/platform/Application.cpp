/*
 * Drives the app frame by frame, in real time through `Run` or in fixed steps through `Step`; both
 * use `RunFrame`. Window events set `paused`, and a paused loop sleeps until the next event. The
 * state sits in plain variables without a lock, so these functions belong on one thread.
 */
#include "platform/Application.h"

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Devices.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace zarnok::application {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr int kSteppedFrameRate = 60;
/// After a stall, timers go on from here rather than all firing at once.
constexpr float kLongestFrameSeconds = 1.0f / 3;

int targetFrameRate = 60;
bool paused = false;
bool quitting = false;
bool devicesOpen = false;

void SetPaused(bool pause)
{
    // Restoring and maximising both ask for a resume; only a real change goes on to the audio and
    // the world.
    if (std::exchange(paused, pause) == pause)
        return;
    ui::EventSystem::CancelPointers();
    audio::SetSuspended(pause);
    World::NotifyPause(pause);
    if (pause)
        prefs::Save();
}

void HandleWindowEvent(Uint8 what)
{
    if (what == SDL_WINDOWEVENT_MINIMIZED)
        SetPaused(true);
    else if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED)
        SetPaused(false);
    else if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_FOCUS_LOST)
        World::NotifyFocus(what == SDL_WINDOWEVENT_FOCUS_GAINED);
}

void RunFrame(float seconds)
{
    if (!paused)
        Clock::Advance(seconds);
    devices::BeginFrame();
    devices::SetTyping(ui::EventSystem::TakesTyping());
    // Events are read even while paused, because the one that ends the pause arrives here.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        quitting |= event.type == SDL_QUIT;
        if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window.event);
        devices::Handle(event);
        if (!paused)
            ui::EventSystem::Handle(event);
    }
    if (paused)
        return;
    World::Update();
    ui::UpdateLayout();
}

/// Looking for gamepads is slow, so it waits until the first frame is out.
void OpenDevicesOnce()
{
    if (!std::exchange(devicesOpen, true))
        devices::Open();
}

void WaitForNextFrame(int framesPerSecond)
{
    static RealClock::time_point due;
    const auto period = RealClock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // At 60 frames per second, a frame that took 10 ms is followed by a sleep of about 6.7 ms. One
    // that took 40 ms moves the deadline to now, so lost time is not made up in a burst. The first
    // call does not sleep.
    due = std::max(due + period, RealClock::now());
    std::this_thread::sleep_until(due);
}

} // namespace

Status Open()
{
    return screen::Open(device::App().productName);
}

void Close()
{
    World::Shutdown();
    // Follows the shutdown, so that preferences set by ending objects are saved as well.
    prefs::Save();
    if (std::exchange(devicesOpen, false))
        devices::Close();
    screen::Close();
}

void Run()
{
    for (auto previous = RealClock::now(); !quitting;) {
        const auto now = RealClock::now();
        RunFrame(std::min(std::chrono::duration<float>(now - previous).count(), kLongestFrameSeconds));
        previous = now;
        if (paused && !quitting) {
            // With null the event stays in the queue, where the next `RunFrame` reads it.
            SDL_WaitEvent(nullptr);
            // Measured afresh, or the time spent paused would count towards the next frame.
            previous = RealClock::now();
            continue;
        }
        Draw();
        screen::Present();
        OpenDevicesOnce();
        WaitForNextFrame(targetFrameRate);
    }
}

void Step(bool paced)
{
    if (paced || mainthread::WorkInFlight::Any())
        WaitForNextFrame(kSteppedFrameRate);
    RunFrame(1.0f / kSteppedFrameRate);
    // Stepping without SDL's video leaves the gamepads closed.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        OpenDevicesOnce();
}

void Draw()
{
    screen::BeginDrawing();
    ui::DrawCanvases();
}

void SetTargetFrameRate(int framesPerSecond)
{
    // At least 1, because `WaitForNextFrame` divides by it.
    targetFrameRate = std::max(1, framesPerSecond);
}

void Quit()
{
    quitting = true;
}

bool IsQuitting()
{
    return quitting;
}

} // namespace zarnok::application
