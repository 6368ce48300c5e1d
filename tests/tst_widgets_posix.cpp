/*
 * Tests the POSIX hand-over of documents and addresses against a fake xdg-open that init makes the
 * only program on PATH. writeOpener creates a shell script that appends its first argument to a
 * log and exits with a chosen code; it can also leave the script without execute permission, or a
 * row can skip it entirely. Each row calls widgets::handOverDocument or widgets::handOverAddress
 * and waits until platform::pendingHandOvers() reaches zero. It then compares what
 * MessageBoxWatcher caught and what the fake logged. cleanup restores PATH and deletes the fake
 * and its log, so the next row starts with no opener.
 */
#include "platform/Shell.h"
#include "support/GuiSupport.h"
#include "widgets/HandOver.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace folionix;
using folionix::test::MessageBoxWatcher;

// The freedesktop hand-over for real: a fake xdg-open on PATH that succeeds or fails, or none.
class TestWidgetsPosix : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void readerIsToldWhenNothingOpens_data();
    void readerIsToldWhenNothingOpens();
    void longAddresses_data();
    void longAddresses();

private:
    // A fake xdg-open that logs its argument and exits with the code given.
    void writeOpener(const QString &exitCode, bool executable);
    void expectTold(const MessageBoxWatcher &boxes, const QString &told);
    // The log sits next to the fake in m_bin, so cleanup's removal of both leaves the directory
    // empty for the next row.
    QString log() const { return m_bin.filePath(QStringLiteral("opened.log")); }

    // m_bin lives as long as the test object and is shared by every row, which is why cleanup must
    // delete its files.
    QTemporaryDir m_bin;
    QTemporaryDir m_books;
    QByteArray m_path;
};

void TestWidgetsPosix::init()
{
    m_path = qgetenv("PATH");
    // PATH is replaced, not extended, so no xdg-open installed on the machine can answer in place
    // of the fake.
    qputenv("PATH", QFile::encodeName(m_bin.path()));
}

void TestWidgetsPosix::cleanup()
{
    qputenv("PATH", m_path);
    // Without this removal, a fake left by an earlier row would still be found in the "none" row.
    QFile::remove(m_bin.filePath(QStringLiteral("xdg-open")));
    QFile::remove(log());
}

void TestWidgetsPosix::readerIsToldWhenNothingOpens_data()
{
    QTest::addColumn<QString>("opener"); // the fake's exit code, or "none"
    QTest::addColumn<bool>("document");  // a document, or the link's address
    QTest::addColumn<QString>("told");
    const QString name = QStringLiteral("Fog Bell.rtf");
    QTest::newRow("document opened") << "0" << true << "";
    QTest::newRow("address opened") << "0" << false << "";
    QTest::newRow("no program for the document")
        << "3" << true
        << "\u201cFog Bell.rtf\u201d cannot be opened: no program on this computer opens this type "
           "of "
           "file.\n\nInstall a program for such files, then try again.";
    // Exit code 4 gives the same document report as 3, so both failures read alike to the reader.
    QTest::newRow("opening the document failed")
        << "4" << true
        << "\u201cFog Bell.rtf\u201d cannot be opened: no program on this computer opens this type "
           "of "
           "file.\n\nInstall a program for such files, then try again.";
    QTest::newRow("no mail program") << "3" << false
                                     << "\u201cmailto:ann@example.org\u201d cannot be opened: no "
                                        "mail program or web browser on this "
                                        "computer takes this address.";
    QTest::newRow("opener not executable")
        << "not executable" << true
        << QStringLiteral(
               "\u201cFog Bell.rtf\u201d cannot be opened: the program that hands documents and "
               "addresses to other programs (xdg-open) did not start. The system reports: "
               "%1.\n\nTry again. If it fails again, ask whoever looks after this computer.")
               .arg(qt_error_string(EACCES));
    QTest::newRow("no opener at all") << "none" << true
                                      << "\u201cFog Bell.rtf\u201d cannot be opened: this computer "
                                         "has no way to hand documents and "
                                         "addresses to other programs (the program xdg-open is "
                                         "missing).\n\nInstall the desktop's "
                                         "utilities (xdg-utils), then try again.";
}

void TestWidgetsPosix::readerIsToldWhenNothingOpens()
{
    QFETCH(QString, opener);
    QFETCH(bool, document);
    QFETCH(QString, told);
    // Only a numeric exit code lets the fake run. "not executable" still writes the script, with
    // exit 0 but no execute bit, so starting it fails with EACCES.
    const bool runs = opener != QLatin1String("none") && opener != QLatin1String("not executable");
    if (opener != QLatin1String("none"))
        writeOpener(runs ? opener : QStringLiteral("0"), runs);
    const QString file = m_books.filePath(QStringLiteral("Fog Bell.rtf"));
    QVERIFY(test::touch(file));

    MessageBoxWatcher boxes;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_books.path());
    if (document)
        widgets::handOverDocument(QStringLiteral("Fog Bell.rtf"));
    else
        widgets::handOverAddress(QStringLiteral("mailto:ann@example.org"));
    QDir::setCurrent(previous);
    expectTold(boxes, told);
    // A failed comparison inside expectTold returns only from expectTold, so this test has to stop
    // on its own.
    if (QTest::currentTestFailed())
        return;
    if (!runs) {
        QVERIFY2(!QFile::exists(log()), "a hand-over was logged although no opener could run");
    } else {
        QFile handed(log());
        QVERIFY(handed.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(handed.readAll()),
                 (document ? file : QStringLiteral("mailto:ann@example.org")) + u'\n');
    }
}

// Whatever the fake said has come back once no hand-over is awaited: the one report expected,
// or none.
void TestWidgetsPosix::expectTold(const MessageBoxWatcher &boxes, const QString &told)
{
    // Waiting up to 20 s until no hand-over is pending makes sure the fake has exited and its
    // outcome has been reported before the boxes are read.
    QTRY_COMPARE_WITH_TIMEOUT(platform::pendingHandOvers(), 0, 20000);
    if (told.isEmpty()) {
        QCOMPARE(boxes.texts(), QStringList());
    } else {
        // This retries for a while in case the box appears only after the pending count has
        // dropped.
        QTRY_COMPARE(boxes.texts().size(), 1);
        QCOMPARE(boxes.texts().first(), told);
    }
}

void TestWidgetsPosix::writeOpener(const QString &exitCode, bool executable)
{
    QFile fake(m_bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    // The log path goes inside single quotes and the exit code follows exit. For example, exitCode
    // "3" makes the script end with "exit 3".
    fake.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >>'%1'\nexit %2\n")
                   .arg(log(), exitCode)
                   .toUtf8());
    fake.close();
    // Leaving out ExeOwner keeps the file on PATH but makes it impossible to start.
    QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner |
                                (executable ? QFile::ExeOwner : QFile::Permissions())));
}

// An address of the given length in bytes, its letters running through the alphabet so that a
// cut in the wrong place shows.
static QString addressOf(qsizetype length)
{
    // The prefix is 20 characters. For length 81, 81/26+1 = 4 alphabets are joined and the first
    // 61 letters kept (a–z, a–z, a–i), giving 81 in all. Everything is ASCII, so characters equal
    // bytes.
    const QString start = QStringLiteral("https://example.org/");
    return start + QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                       .repeated(length / 26 + 1)
                       .left(length - start.size());
}

void TestWidgetsPosix::longAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opener"); // the fake's exit code
    QTest::addColumn<bool>("handed");
    QTest::addColumn<QString>("told");
    // This is exactly what addressOf returns for the first 80 characters: the prefix plus 60
    // letters ending in h.
    const QString first80 = QStringLiteral(
        "https://example.org/abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefgh");
    const QString tooLong =
        QStringLiteral(
            "\u201c%1\u2026\u201d cannot be opened: it is too long for this computer to pass on "
            "to another program.\n\nAsk the author for a shorter name or address.")
            .arg(first80);
    QTest::newRow("80 characters: the report shows it whole")
        << addressOf(80) << "3" << true
        << "\u201c" + first80 +
               "\u201d cannot be opened: no mail program or web browser on this computer takes "
               "this address.";
    QTest::newRow("81 characters: the report shows 80 and an ellipsis")
        << addressOf(81) << "3" << true
        << "\u201c" + first80 +
               "\u2026\u201d cannot be opened: no mail program or web browser on this computer "
               "takes this address.";
    // This row has 200020 characters, far over the argument limit, so nothing is started.
    QTest::newRow("200 KB: too long to pass on")
        << addressOf(20 + 200000) << "0" << false << tooLong;
    // Linux takes an argument of up to MAX_ARG_STRLEN bytes (131072), its terminating zero
    // included.
    QTest::newRow("one byte under the argument limit") << addressOf(131071) << "0" << true << "";
    // 131072 characters plus the terminating zero make 131073 bytes, one over the limit; the row
    // above it uses 131071 + 1 = 131072, which fits.
    QTest::newRow("at the argument limit") << addressOf(131072) << "0" << false << tooLong;
}

// A name the system cannot pass to a program is reported as too long, not as a missing xdg-open,
// and the report shows only its beginning.
void TestWidgetsPosix::longAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, opener);
    QFETCH(bool, handed);
    QFETCH(QString, told);
    // The fake here is always executable, so any report comes from the exit code or from the
    // length check.
    writeOpener(opener, true);
    MessageBoxWatcher boxes;
    widgets::handOverAddress(address);
    expectTold(boxes, told);
    if (QTest::currentTestFailed())
        return;
    QFile logged(log());
    if (!handed) {
        // An address refused for its length never reaches the fake, so no log may exist.
        QVERIFY2(!logged.exists(), "the address was handed over although it is too long");
        return;
    }
    QVERIFY2(logged.open(QIODevice::ReadOnly), "the fake opener logged nothing");
    const QString received = QString::fromUtf8(logged.readAll());
    // Comparing sizes first makes a failure print two lengths rather than a 131 KB string, and the
    // next check compares the text without printing it.
    QCOMPARE(received.size(), address.size() + 1);
    QVERIFY2(received == address + u'\n', "the fake opener received another address");
}

QTEST_MAIN(TestWidgetsPosix)
#include "tst_widgets_posix.moc"
