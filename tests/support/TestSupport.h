#pragma once

#include "settings/SettingsFile.h"
#include "support/GuiSupport.h"

#include <QFile>

// What the tests of the windows that read the settings (the editor, the launcher) share: the
// test program's own settings file, beside it as the path rule puts it.
namespace folionix::test {

// The settings file of the running test program, written for one test and removed after it.
inline void writeSettingsFile(const QByteArray &bytes)
{
    QFile file(SettingsFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test settings file");
}

inline void removeSettingsFile()
{
    QFile::remove(SettingsFilePath());
}

inline QByteArray readSettingsFile()
{
    QFile file(SettingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace folionix::test
