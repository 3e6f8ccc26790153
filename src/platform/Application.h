#pragma once

#include "platform/Result.h"

/// The frame loop. A frame is: the clock's step, input, the world's update, layout, drawing.
namespace zarnok::application {

/// Opens the window, titled with the product name.
Status Open();
/// Ends every object, saves the preferences and closes the window.
void Close();

/// Runs frames in real time until the app quits. A minimised window is the phone's background: no frame runs there.
void Run();
/// One frame of 1/60 s on the stepped clock, not drawn. It takes that long in real time too if `paced` is set or
/// work is in flight.
void Step(bool paced = false);
/// Draws the frame without showing it; see `screen::Capture` and `screen::Present`.
void Draw();

void SetTargetFrameRate(int framesPerSecond);
/// Ends the loop after this frame.
void Quit();
bool IsQuitting();

} // namespace zarnok::application
