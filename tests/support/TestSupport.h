#pragma once

#include "settings/SettingsFile.h"
#include "support/GuiSupport.h"

#include <QFile>
#include <QTest>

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

// Settings files no author writes, each with the caption the windows show from it ("Replace
// this": none, the launcher's own).
inline void addHostileFileRows()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("caption");
    const QByteArray settings = "[UserFormSettings]\nFormCaption=Found\nManuscript2=b\n";
    QByteArray utf16("\xff\xfe");
    for (const char c : settings)
        utf16 += QByteArray(1, c) + '\0';
    QTest::newRow("50 MB") << QByteArray(50 << 20, 'x') + '\n' + settings << "Found";
    QTest::newRow("NUL bytes") << QByteArray(1 << 20, '\0') << "Replace this";
    QTest::newRow("1 MB line") << QByteArray(1 << 20, '[') + '\n' + settings << "Found";
    QTest::newRow("100 000 sections")
        << QByteArray("[S]\nFormCaption=no\n").repeated(100000) + settings << "Found";
    QTest::newRow("CR-only line ends") << QByteArray(settings).replace('\n', '\r') << "Found";
    QTest::newRow("UTF-16 with BOM") << utf16 << "Found";
    QTest::newRow("Windows-1252") << QByteArray(settings).replace("Found", "Caf\xe9 \x93x\x94")
                                  << QString::fromUtf8("Café “x”");
}

} // namespace folionix::test
