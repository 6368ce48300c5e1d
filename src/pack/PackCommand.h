#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTextStream;

// "folionix --pack-for-readers FILE.zip": the book packed from the command line, with no window
// and no display, before any GUI application object exists.
namespace folionix::pack {

inline constexpr char PackOption[] = "--pack-for-readers";

// Runs the command when the arguments ask for it and returns its exit code (0 and the zip's path
// on standard output when written; the reason on standard error and 1 when refused or failed, 2
// for a wrong command line). Nothing when the arguments do not ask for it. toConsole runs first,
// to let what is said reach the console the program was started from.
std::optional<int> runPackCommand(int &argc, char **argv,
                                  const std::function<void()> &toConsole = {});

// The same for a given book: arguments as the program got them, the book's settings file and
// the program's name; what it says goes to out and err.
int packCommand(const QStringList &arguments, const QString &settingsPath, const QString &program,
                QTextStream &out, QTextStream &err);

} // namespace folionix::pack
