#pragma once

#include "platform/Result.h"

/// Puts the app together: what stands behind each platform interface, the managers and the scenes.
namespace zarnok::app {

inline constexpr char kFirstScene[] = "Logo";

/// Opens the window and creates the managers. The caller then loads a scene and runs the frames. On failure it has
/// told why on the standard error stream and, where the player can do something about it, in the window.
Status Start();

// The steps of `Start`.
void CreateManagers();
void RegisterScenes();

} // namespace zarnok::app
