// Loaded with LD_PRELOAD: every flock fails as on a file system without locks.
#include <sys/file.h>

#include <cerrno>

extern "C" int flock(int /*descriptor*/, int /*operation*/)
{
    errno = ENOLCK;
    return -1;
}
