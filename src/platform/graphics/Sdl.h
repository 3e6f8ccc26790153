#pragma once

#include "platform/graphics/Pixels.h"

#include <mutex>

struct SDL_Renderer;
struct SDL_Surface;

/// What the sources of this folder share about SDL. Not for the app.
namespace zarnok::sdl {

/// Null while there is no window.
SDL_Renderer* Renderer();
/// Held while a surface is made or freed. Worker threads make them too, and SDL shares pixel formats between surfaces
/// behind a spin lock that ThreadSanitizer cannot see.
std::unique_lock<std::mutex> LockSurfaces();
/// Frees the surface. A null one gives SDL's last error.
Result<Pixels> TakePixels(SDL_Surface* surface);

} // namespace zarnok::sdl
