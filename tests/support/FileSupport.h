#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <functional>

// What tests of every room share, Qt Core only: files and their leftovers, test data, and the
// second program of the fault tests.
namespace folionix::test {

inline const QString Section = QStringLiteral("UserFormSettings");

// Lines as a new file has them on this system: Windows' text files end lines with CRLF.
inline QByteArray asNewFile(QByteArray lines)
{
    return QSysInfo::productType() == QLatin1String("windows") ? lines.replace("\n", "\r\n")
                                                               : lines;
}

inline QString writerProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/settings_writer");
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Marks a file as last changed a minute ago: old enough for a save to take it for what a killed
// save left.
inline bool ageFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                            QFileDevice::FileModificationTime);
}

// Files in the folder but the expected ones and links: leftover temporaries or locks.
inline QStringList strays(const QString &folder, const QStringList &expected)
{
    QStringList files =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : expected)
        files.removeAll(name);
    return files;
}

// "the old file": a settings file of 8,035 bytes, as in the report of the lost save.
inline QByteArray oldSettings()
{
    const QByteArray head = "[UserFormSettings]\nFormCaption=Tales\nInfoButtonText=";
    return head + QByteArray(8035 - head.size() - 1, 'i') + '\n';
}

// A refused save's message: the path, then why.
inline QString refusal(const QString &path, const QString &reason)
{
    return QStringLiteral("Unable to write to %1\n\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// How a run of the second program ended, described for failure messages.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
    bool finished = false;
    QString describe() const
    {
        return QStringLiteral("finished %1, exit code %2, stdout '%3', stderr '%4'")
            .arg(finished)
            .arg(exitCode)
            .arg(out.trimmed(), err.trimmed());
    }
};

// Runs the second program to its end (killed after the timeout); prepare may set up the
// process before it starts.
inline Run runWriter(const QStringList &args, const std::function<void(QProcess &)> &prepare = {},
                     int timeoutMs = 20000, const QString &program = writerProgram())
{
    QProcess writer;
    if (prepare)
        prepare(writer);
    writer.start(program, args);
    Run run;
    run.finished = writer.waitForFinished(timeoutMs);
    if (!run.finished) {
        writer.kill();
        writer.waitForFinished();
    }
    run.exitCode = writer.exitStatus() == QProcess::NormalExit ? writer.exitCode() : -1;
    run.out = QString::fromUtf8(writer.readAllStandardOutput());
    run.err = QString::fromUtf8(writer.readAllStandardError());
    return run;
}

// Creates an empty file (a document the tests open).
inline bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

inline QByteArray testData(const QString &name)
{
    QFile file(QStringLiteral(FOLIONIX_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return file.readAll();
}

} // namespace folionix::test
