/*
 * Tries nice values from -10 up to -1 on the calling thread and stops at the first one granted; if
 * all are refused, the priority stays as it was.
 */
#include "platform/device/ThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace zarnok::device {

void RaiseThreadPriority()
{
    constexpr int kHighest = -10; // what sound servers use
    for (int nice = kHighest; nice < 0; ++nice)
        if (setpriority(PRIO_PROCESS, gettid(), nice) == 0)
            return;
}

} // namespace zarnok::device
