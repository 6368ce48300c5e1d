#include "platform/ShellOpen.h"

#include "files/Paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cerrno>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace folionix::platform::detail {

namespace {

int &pending()
{
    static int count = 0;
    return count;
}

// xdg-open fails at once when nothing opens the document; later, in a desktop without its
// own opener, it only passes on how the started program ended, which is not ours to report.
constexpr qint64 ReportWithinMs = 10000;

// Follows one xdg-open to its end (reaping it), and reports a failure that comes in time.
void follow(pid_t pid, std::function<void(OpenFailure)> failed)
{
    ++pending();
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, timer, [=]() mutable {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        const bool awaited = clock.elapsed() <= ReportWithinMs;
        if (ended == 0) {
            if (!awaited && timer->interval() < 1000) {
                --pending();
                timer->setInterval(1000);
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (!awaited)
            return;
        --pending();
        // xdg-open: 3, a tool it needs is missing; 4, the opening failed.
        const int code = ended == pid && WIFEXITED(status) ? WEXITSTATUS(status) : 0;
        if (code == 3 || code == 4)
            failed({OpenFailure::NoProgram});
    });
    timer->start();
}

// Why posix_spawnp refused: the kernel takes no argument over MAX_ARG_STRLEN (128 KiB) and no
// more than its limit in all, so a huge address fails here and not for want of xdg-open.
OpenFailure spawnFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return {OpenFailure::NoOpener};
    case E2BIG:
    case ENAMETOOLONG:
        return {OpenFailure::TooLong};
    default:
        return {OpenFailure::NotStarted, error};
    }
}

} // namespace

// The freedesktop opener, xdg-open, started in a session of its own: what it starts lives on
// when the launcher closes, and the launcher does not wait for it.
void systemHandOver(const QString &target, bool isFile, std::function<void(OpenFailure)> failed)
{
    const QByteArray argument = isFile ? files::encodePath(target) : target.toUtf8();
    char program[] = "xdg-open";
    char *const argv[] = {program, const_cast<char *>(argument.constData()), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        failed(spawnFailure(error));
    else
        follow(pid, std::move(failed));
}

int pendingSystemHandOvers()
{
    return pending();
}

} // namespace folionix::platform::detail
