#pragma once

#include "platform/graphics/Pixels.h"

struct SDL_Renderer;
struct SDL_Surface;

/// What the sources of this folder share about SDL. Not for the app.
namespace zarnok::sdl {

/// Null while there is no window.
SDL_Renderer* Renderer();
/// Frees the surface. A null one gives SDL's last error.
Result<Pixels> TakePixels(SDL_Surface* surface);

} // namespace zarnok::sdl
