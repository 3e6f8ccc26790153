// Preloaded into a program, this ends it the moment it presents a frame, so the app needs no hook to be timed.
#include "bench/startup/FirstFrameProbe.h"

#include <unistd.h>

extern "C" void SDL_RenderPresent(void* /*renderer*/)
{
    _exit(zarnok::bench::kFirstFrameStatus);
}
