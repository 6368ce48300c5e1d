/*
 * Checks how the shell hand-over tells the reader when nothing opens a document or an address.
 * init makes a temporary folder the only PATH entry, and each row either writes a shell script
 * named xdg-open there, which logs its first argument and exits with the row's code, or writes
 * none. The test opens a document or an address and waits until the platform layer reports no
 * pending hand-overs. It then compares the message boxes shown with the row's text and the logged
 * argument with what was handed over. cleanup restores PATH and deletes the script after every
 * row.
 */
#include "platform/Shell.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace folionix;
using folionix::test::MessageBoxWatcher;

// The freedesktop hand-over for real: a fake xdg-open on PATH that succeeds or fails, or none.
class TestPlatformPosix : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void readerIsToldWhenNothingOpens_data();
    void readerIsToldWhenNothingOpens();

private:
    // Holds the fake xdg-open and its log; as the only PATH entry it is the only place an opener
    // can be found.
    QTemporaryDir m_bin;
    // Holds the document; it becomes the current folder during the call so a relative name can be
    // used.
    QTemporaryDir m_books;
    // PATH as it was before init, put back by cleanup.
    QByteArray m_path;
};

void TestPlatformPosix::init()
{
    m_path = qgetenv("PATH");
    // PATH is replaced rather than extended, so a real xdg-open cannot answer for the "none" row.
    qputenv("PATH", QFile::encodeName(m_bin.path()));
}

void TestPlatformPosix::cleanup()
{
    qputenv("PATH", m_path);
    // Deleting the script after each row means a later "none" row finds no opener.
    QFile::remove(m_bin.filePath(QStringLiteral("xdg-open")));
}

void TestPlatformPosix::readerIsToldWhenNothingOpens_data()
{
    QTest::addColumn<QString>("opener"); // the fake's exit code, or "none"
    QTest::addColumn<bool>("document");  // a document, or the link's address
    // The one message-box text expected, or empty when no box may appear.
    QTest::addColumn<QString>("told");
    const QString name = QStringLiteral("Fog Bell.rtf");
    QTest::newRow("document opened") << "0" << true << "";
    QTest::newRow("address opened") << "0" << false << "";
    // Exit codes 3 and 4 give the same wording for a document; code 3 for an address gives the
    // mail wording with no install advice.
    QTest::newRow("no program for the document")
        << "3" << true
        << "\u201cFog Bell.rtf\u201d cannot be opened: no program on this computer opens this type of "
           "file.\n\nInstall a program for such files, then try again.";
    QTest::newRow("opening the document failed")
        << "4" << true
        << "\u201cFog Bell.rtf\u201d cannot be opened: no program on this computer opens this type of "
           "file.\n\nInstall a program for such files, then try again.";
    QTest::newRow("no mail program")
        << "3" << false
        << "\u201cmailto:ann@example.org\u201d cannot be opened: no mail program or web browser on this "
           "computer takes this address.";
    QTest::newRow("no opener at all")
        << "none" << true
        << "\u201cFog Bell.rtf\u201d cannot be opened: this computer has no way to hand documents and "
           "addresses to other programs (the program xdg-open is missing).\n\nInstall the desktop's "
           "utilities (xdg-utils), then try again.";
}

void TestPlatformPosix::readerIsToldWhenNothingOpens()
{
    QFETCH(QString, opener);
    QFETCH(bool, document);
    QFETCH(QString, told);
    const QString log = m_bin.filePath(QStringLiteral("opened.log"));
    QFile::remove(log);
    if (opener != QLatin1String("none")) {
        QFile fake(m_bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        // The script appends its first argument as one line to the log, so a second hand-over
        // would show as an extra line; %1 is the log path and %2 the exit code.
        fake.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >>'%1'\nexit %2\n").arg(log, opener).toUtf8());
        fake.close();
        // Without owner execute permission the shell could not run the script through its #! line.
        QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QString file = m_books.filePath(QStringLiteral("Fog Bell.rtf"));
    QVERIFY(test::touch(file));

    MessageBoxWatcher boxes;
    const QString previous = QDir::currentPath();
    // Only the relative name is passed below, but the log must hold the absolute path, so the name
    // is resolved against this folder.
    QDir::setCurrent(m_books.path());
    if (document)
        platform::openDocument(QStringLiteral("Fog Bell.rtf"));
    else
        platform::openAddress(QStringLiteral("mailto:ann@example.org"));
    // The folder is restored right after the call, before the hand-over ends.
    QDir::setCurrent(previous);
    // Whatever the fake said has come back once no hand-over is awaited.
    QTRY_COMPARE_WITH_TIMEOUT(platform::pendingHandOvers(), 0, 20000);
    if (told.isEmpty()) {
        QCOMPARE(boxes.texts(), QStringList());
    } else {
        // Waits for exactly one box, which may appear only after the hand-over has ended.
        QTRY_COMPARE(boxes.texts().size(), 1);
        QCOMPARE(boxes.texts().first(), told);
    }
    if (opener != QLatin1String("none")) {
        QFile handed(log);
        QVERIFY(handed.open(QIODevice::ReadOnly));
        // Exactly one line: the absolute document path, or the address unchanged.
        QCOMPARE(QString::fromUtf8(handed.readAll()),
                 (document ? file : QStringLiteral("mailto:ann@example.org")) + u'\n');
    }
}

QTEST_MAIN(TestPlatformPosix)
#include "tst_platform_posix.moc"
