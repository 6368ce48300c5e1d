// Preloaded into the second program of the fault tests: a file system on which no lock works
// (flock fails with ENOLCK, as on NFS without its lock service).
#include <cerrno>

extern "C" int flock(int, int)
{
    errno = ENOLCK;
    return -1;
}
