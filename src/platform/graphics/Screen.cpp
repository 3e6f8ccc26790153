/*
 * Owns the one SDL window and its renderer, kept in two pointers that are null until `Open` and
 * again after `Close`. The rest of the folder reaches the renderer through `sdl::Renderer`. A
 * frame runs from `BeginDrawing` through the drawing to `Present`, with `Capture` before `Present`
 * if the picture is wanted.
 */
#include "platform/graphics/Screen.h"

#include "platform/device/Environment.h"
#include "platform/graphics/Sdl.h"

#include <SDL.h>

namespace zarnok {
namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;

} // namespace

SDL_Renderer* sdl::Renderer()
{
    return renderer;
}

Status screen::Open(const std::string& title)
{
    // The mouse and touches are told apart by the event system, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL keeps the screen awake by default; this leaves that choice to `SetNeverSleep`.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Error{SDL_GetError()};

    // The dummy driver has no display, so it gets the software renderer and no wait for vertical
    // sync.
    const bool visible = std::string_view(SDL_GetCurrentVideoDriver()) != "dummy";
    const Environment& environment = Environment::Current();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, environment.screenWidth,
                              environment.screenHeight, SDL_WINDOW_RESIZABLE);
    renderer =
        window ? SDL_CreateRenderer(window, -1, visible ? SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer)
        return Error{SDL_GetError()};
    SDL_SetWindowMinimumSize(window, 320, 240);
    // Lets the alpha of plain fills count. Textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return Ok;
}

void screen::Alert(const std::string& title, const std::string& text)
{
    // Not SDL's own box: it wants a helper program or server fonts that a desktop may lack, and breaks no lines.
    if (window) {
        ShowNotice(title, text);
        return;
    }
    // The driver's name is known only once video runs. SDL counts these starts, so `Open` and
    // `Close` balance their own and the last line balances this one.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "dummy" && Open(title)) {
        ShowNotice(title, text);
        Close();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void screen::Close()
{
    if (!window)
        return;
    // The pointers become null, which tells `Texture` that its SDL texture is already gone.
    SDL_DestroyRenderer(std::exchange(renderer, nullptr));
    SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 screen::Size()
{
    int width = Environment::Current().screenWidth;
    int height = Environment::Current().screenHeight;
    if (window)
        SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Rect screen::SafeArea()
{
    return {{}, Size()};
}

screen::Orientation screen::CurrentOrientation()
{
    // A square window counts as landscape.
    if (const Vec2 size = Size(); size.y > size.x)
        return Orientation::Portrait;
    const bool flipped =
        window && SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window)) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
    return flipped ? Orientation::LandscapeRight : Orientation::LandscapeLeft;
}

void screen::SetNeverSleep(bool neverSleep)
{
    neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void screen::Minimise()
{
    SDL_MinimizeWindow(window);
}

void screen::BeginDrawing()
{
    // The last painter's clip would otherwise carry over into this frame, while a new `Painter`
    // takes the whole screen as its clip.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
}

Result<Pixels> screen::Capture()
{
    Pixels pixels;
    // Must run before `Present`, after which SDL no longer promises what the back buffer holds.
    SDL_GetRendererOutputSize(renderer, &pixels.width, &pixels.height);
    pixels.rgba.resize(std::size_t{4} * pixels.width * pixels.height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4) != 0)
        return Error{SDL_GetError()};
    return pixels;
}

void screen::Present()
{
    SDL_RenderPresent(renderer);
}

} // namespace zarnok
