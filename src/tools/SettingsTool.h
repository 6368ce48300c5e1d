#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace folionix {

// The one call the small tools take: "<tool> <settings file>". Runs work on the file's path;
// a wrong call prints the usage and gives 2.
template<typename Work> int runOnSettingsFile(int argc, char *argv[], const char *usage, Work work)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs(usage, stderr);
        return 2;
    }
    return work(arguments.at(1));
}

} // namespace folionix
