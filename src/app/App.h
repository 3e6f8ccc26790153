#pragma once

#include "platform/Result.h"

/// Puts the app together: what stands behind each platform interface, the managers and the scenes.
namespace zarnok::app {

inline constexpr char kFirstScene[] = "Logo";

/// Opens the window and creates the managers. The caller then loads a scene and runs the frames.
Status Start();

// The steps of `Start`.
/// Gives the frame what it asks of the features (`frame/FeatureHooks.h`).
void InstallFeatureHooks();
void CreateManagers();
void RegisterScenes();

} // namespace zarnok::app
