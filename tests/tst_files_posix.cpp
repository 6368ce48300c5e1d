#include "files/Paths.h"

#include <QTest>

using namespace folionix;

// File names as Linux has them: bytes, kept whole whether or not they are UTF-8.
class TestFilesPosix : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesKeepEveryByte_data();
    void namesKeepEveryByte();
};

void TestFilesPosix::namesKeepEveryByte_data()
{
    // A file name's bytes, and the text the program holds for them: UTF-8 characters as they
    // are, every other byte as U+DC00 plus the byte.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("/B\xc3\xbc"
                                         "cher/Reader")
                           << QStringLiteral("/B\u00fccher/Reader");
    QTest::newRow("Latin-1") << QByteArray("/B\xfc"
                                           "cher")
                             << QString::fromUtf16(u"/B\xdcfc"
                                                   u"cher");
    QTest::newRow("Latin-1 beside a character of four bytes")
        << QByteArray("\xfc\xf0\x9f\x93\x9a") << QString::fromUtf16(u"\xdcfc\xd83d\xdcda");
    QTest::newRow("a character of three bytes cut short")
        << QByteArray("a\xe2\x82") << QString::fromUtf16(u"a\xdce2\xdc82");
    QTest::newRow("an overlong slash")
        << QByteArray("\xc0\xaf") << QString::fromUtf16(u"\xdcc0\xdcaf");
    QTest::newRow("a surrogate written in UTF-8")
        << QByteArray("\xed\xb3\xbc") << QString::fromUtf16(u"\xdced\xdcb3\xdcbc");
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80") << QString::fromUtf16(u"\xdcf4\xdc90\xdc80\xdc80");
}

void TestFilesPosix::namesKeepEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(files::decodePath(bytes), text);
    QCOMPARE(files::encodePath(text), bytes);
}

QTEST_MAIN(TestFilesPosix)
#include "tst_files_posix.moc"
