// Preloaded into the second program of the fault tests: a file system on which no lock works
// (flock and every byte-range lock fail with ENOLCK, as on NFS without its lock service).
#include <cerrno>
#include <cstdarg>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int flock(int, int)
{
    errno = ENOLCK;
    return -1;
}

extern "C" int fcntl(int fd, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    switch (command) {
    case F_GETLK:
    case F_SETLK:
    case F_SETLKW:
    case F_OFD_GETLK:
    case F_OFD_SETLK:
    case F_OFD_SETLKW:
        errno = ENOLCK;
        return -1;
    default:
        return int(::syscall(SYS_fcntl, fd, command, argument));
    }
}
