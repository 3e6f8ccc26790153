/*
 * Measures the app during a fight: processor time per frame, allocations per frame, and how many
 * frames a key press takes to reach the emulated memory. Each benchmark first calls
 * `StartPlaying`, which drives the real app into the fight. For the frame time, `BareLoop` then
 * copies what is on the screen into a plain list of textures and redraws it through the app's own
 * SDL renderer, which gives the floor. It must be constructed after `StartPlaying`, because it
 * looks at the shown elements just once.
 */
#include "bench/Budget.h"
#include "emulator/CorvaneManager.h"
#include "emulator/picture/GameImage.h"
#include "platform/Application.h"
#include "platform/emulator/EmulatorLibrary.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Sdl.h"
#include "platform/input/Simulation.h"
#include "platform/scene/World.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "standins/console/game/Memory.h"
#include "tools/drive/Aim.h"

#include <SDL.h>

namespace zarnok::bench {
namespace {

constexpr int kFrames = 300;

/// In a fight, with the touch controls shown, the cooldown running and the start-up routines over.
void StartPlaying()
{
    Drive({"play", "fight", "hold dpad by 80 0 120", "skip 4", "expect visible btn_b", "shot warm-up.png 2"});
}

/// The least that a program could do to show the same pictures: SDL and the emulator library, and nothing of ours.
class BareLoop {
public:
    BareLoop()
    {
        // The pictures keep the order of the shown elements, and `RunFrame` draws them in that
        // order, so later ones cover earlier ones. Elements that are neither the game's picture
        // nor an image with a sprite are left out.
        for (const ui::Shown& shown : ui::ShownElements()) {
            const SDL_Rect area = OnScreen(shown.view.Area());
            if (const auto* game = dynamic_cast<GameImage*>(shown.element)) {
                // The game's picture may show just part of the frame's height: a `uvRect` height
                // of 0.75 gives 240 * 0.75 = 180 rows.
                const auto rows = static_cast<int>(std::lround(kHeight * game->uvRect.size.y));
                _pictures.push_back({_frame, {0, 0, kWidth, rows}, area});
            } else if (const auto* image = dynamic_cast<ui::Image*>(shown.element); image && image->sprite) {
                AddSprite(image->sprite, area, image->color.a * shown.view.tint.a);
            }
        }
    }

    void RunFrame()
    {
        // Empties the event queue and drops what it finds, so the floor includes the cost of
        // polling.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        _library.GetFrameBufferOmbrix(_pixels.data(), kWidth, kHeight);
        // The pitch is the length of a row in bytes: 320 pixels of 3 bytes make 960.
        SDL_UpdateTexture(_frame, nullptr, _pixels.data(), kWidth * 3);
        SDL_RenderClear(_renderer);
        for (const auto& [texture, from, to] : _pictures)
            SDL_RenderCopy(_renderer, texture, &from, &to);
        SDL_RenderPresent(_renderer);
    }

private:
    static constexpr int kWidth = 320, kHeight = 240;

    struct Picture {
        SDL_Texture* texture; // freed with the renderer
        SDL_Rect from, to;
    };

    static SDL_Rect OnScreen(const Rect& area)
    {
        // SDL counts y from the top, the layout from the bottom. On a screen 720 high, an area
        // whose upper edge is at 150 starts at 720 - 150 = 570.
        const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
        return {round(area.min.x), round(screen::Size().y - area.Max().y), round(area.size.x), round(area.size.y)};
    }

    void AddSprite(const Sprite& sprite, const SDL_Rect& area, float alpha)
    {
        if (alpha <= 0)
            return;
        // Rasterised once, at its size on the screen, so that `RunFrame` only copies. The target
        // below takes the size of the pixels, not of the area, which keeps the copy free of
        // scaling.
        const Pixels pixels = *Pixels::RasteriseSvg(*resources::LoadText(sprite.Path()), area.w, area.h);
        auto* texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
        SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // SDL wants 0 to 255, and the cast cuts off the fraction: 0.25 becomes 63.
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(alpha * 255));
        _pictures.push_back(
            {texture, {0, 0, pixels.width, pixels.height}, {area.x, area.y, pixels.width, pixels.height}});
    }

    ombrix::EmulatorApi _library = *ombrix::OpenEmulator();
    // Must stay above `_frame`, whose initialiser uses it, as members are initialised in the order
    // of their declaration.
    SDL_Renderer* _renderer = sdl::Renderer();
    SDL_Texture* _frame =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    // An int does not convert to `std::byte`, so the braces choose the size constructor: 320 * 240
    // * 3 = 230,400 bytes, not a single element.
    std::vector<std::byte> _pixels{kWidth * kHeight * 3};
    std::vector<Picture> _pictures;
};

// Takes a copy to sort. The values must not be empty; for an even count it gives the upper of the
// two middle ones, so 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void PlayFrameTime(benchmark::State& state)
{
    StartPlaying();
    BareLoop bare;
    std::vector<double> ours, floor;
    for ([[maybe_unused]] auto frame : state) {
        // Unpaced, and alternating with the bare frame, so that a change in the machine's speed
        // during the run touches both medians alike.
        ours.push_back(CpuMicroseconds([] { RunAppFrame(false); }));
        floor.push_back(CpuMicroseconds([&] { bare.RunFrame(); }));
    }
    // The budget moves with the floor: a bare median of 800 us allows 1000 us.
    Judge(state, {"us a frame", Median(ours), Median(floor), 1.25 * Median(floor)});
}
BENCHMARK(PlayFrameTime)->Iterations(kFrames);

void PlayFrameAllocations(benchmark::State& state)
{
    StartPlaying();
    // Both touches and the shot come before the counted loop, so what they allocate themselves is
    // not judged.
    Drive({"touch 0 dpad by -80 0", "touch 1 btn_b", "shot warm-up.png 20"});
    JudgeFrameAllocations(state);
}
BENCHMARK(PlayFrameAllocations)->Iterations(kFrames);

/// The frames that pass, after the one that takes the input in, until the library holds the keys or has let them go.
int FramesLate(bool down)
{
    // Ends the wait when the input never arrives; the result is then 60, far over the budget,
    // instead of a hang.
    constexpr int kHopeless = 60;
    const CorvaneManager& runtime = *World::Find<CorvaneManager>();
    int late = 0;
    // The step in the loop's head takes the input in and is not counted. If the keys change after
    // the third step, the result is 2. Any key that is held counts as down, so a press has to
    // start with all keys released.
    for (application::Step();
         (runtime.GetValueAtAddress(console::address::kKeys, true, false) != 0) != down && late < kHopeless;
         application::Step())
        ++late;
    return late;
}

void KeyPressDelay(benchmark::State& state)
{
    StartPlaying();
    drive::Words target("btn_b");
    const Vec2 button = *drive::Aim(target);

    int worst = 0;
    const auto measure = [&](const std::function<void(bool)>& set) {
        // Even rounds press and odd ones release, so the 20 rounds end with the key up, ready for
        // the next device.
        for (int press = 0; press < 20; ++press) {
            set(press % 2 == 0);
            worst = std::max(worst, FramesLate(press % 2 == 0));
        }
    };
    for ([[maybe_unused]] auto once : state) {
        measure(
            [&](bool down) { simulation::Touch(0, down ? simulation::Phase::Down : simulation::Phase::Up, button); });
        // The first press on another device only switches to it.
        Drive({"key L"});
        measure([](bool down) { std::ignore = simulation::SetKey("L", down); });
        Drive({"pad buttonEast"});
        measure([](bool down) { std::ignore = simulation::SetGamepadControl("buttonEast", down); });
    }
    // The worst of 60 changes on three devices, not an average, so a single late frame breaks the
    // budget.
    Judge(state, {"frames late", static_cast<double>(worst), 0, 0});
}
BENCHMARK(KeyPressDelay)->Iterations(1);

} // namespace
} // namespace zarnok::bench
