#pragma once

#include "platform/graphics/Pixels.h"
#include "platform/scene/Geometry.h"

/// The app's one window, which stands for the phone's screen.
namespace zarnok::screen {

enum class Orientation { Portrait, LandscapeLeft, LandscapeRight };

/// A process opens it once.
Status Open(const std::string& title);
void Close();

/// Tells the player something in the window, opening it for that, and waits until they close it. The fonts must be
/// known. Without a display it shows nothing.
void Alert(const std::string& title, const std::string& text);
/// Fills the open window with the text and an OK button until a click, a key or the window's close button.
void ShowNotice(const std::string& title, const std::string& text);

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
