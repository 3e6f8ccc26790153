#pragma once

#include "platform/graphics/Pixels.h"
#include "platform/scene/Geometry.h"

/// The app's one window, which stands for the phone's screen.
namespace zarnok::screen {

enum class Orientation { Portrait, LandscapeLeft, LandscapeRight };

/// A process opens it once.
Status Open(const std::string& title);
void Close();

/// In pixels. Before the window opens, the size that it will have.
Vec2 Size();
/// The part that no cut-out covers: all of a window.
Rect SafeArea();
Orientation CurrentOrientation();

void SetNeverSleep(bool neverSleep);
void Minimise();

void BeginDrawing();
/// What has been drawn since `BeginDrawing`.
Result<Pixels> Capture();
void Present();

} // namespace zarnok::screen
