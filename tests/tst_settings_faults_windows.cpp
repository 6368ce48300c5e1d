#include "settings/SettingsFile.h"
#include "support/FileSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

using namespace folionix;
using namespace folionix::test;

// What Windows does differently: a file another program holds open cannot be replaced.
class TestFaultsWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileHeldOpenByAnotherProgram();
    void folderThatTakesNoFileIsRefusedAtOnce();
    void accessListKept();
};

namespace {

// A file's access list in the system's own text form ("D:P(A;;FA;;;BA)...").
QString accessListOf(const QString &path)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    if (GetNamedSecurityInfoW(native.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return QStringLiteral("<none>");
    LPWSTR text = nullptr;
    ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                         DACL_SECURITY_INFORMATION, &text, nullptr);
    const QString result = text ? QString::fromWCharArray(text) : QStringLiteral("<unreadable>");
    LocalFree(text);
    LocalFree(descriptor);
    return result;
}

// Gives the file the access list, as a user sharing it would; false where it cannot be set.
bool setAccessList(const QString &path, const wchar_t *list)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(list, SDDL_REVISION_1, &descriptor,
                                                              nullptr))
        return false;
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted);
    std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD set =
        SetNamedSecurityInfoW(native.data(), SE_FILE_OBJECT,
                              DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, dacl, nullptr);
    LocalFree(descriptor);
    return set == ERROR_SUCCESS;
}

} // namespace

// The save waits a moment for the other program, then says it could not write and keeps the
// old file; once the other program lets go, the same save goes through.
void TestFaultsWindows::fileHeldOpenByAnotherProgram()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(writeFile(path, oldSettings()));
    QProcess other;
    other.start(writerProgram(), {QStringLiteral("open"), path});
    QVERIFY2(other.waitForReadyRead(20000), "the other program did not open the file");
    QCOMPARE(other.readAll().trimmed(), QByteArray("open"));

    QElapsedTimer clock;
    clock.start();
    try {
        TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"),
                                      QStringLiteral("new"));
        QFAIL("a save over a file held open by another program reported success");
    } catch (const EIniFileException &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 refusal(path, QStringLiteral("The file is locked by another program.")));
    }
    qInfo("refused after %lld ms", clock.elapsed());
    QCOMPARE(readFile(path), oldSettings());
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());

    other.write("\n");
    QVERIFY(other.waitForFinished(20000));
    TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"), QStringLiteral("new"));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("FormCaption"), QString()),
             QStringLiteral("new"));
}

// A folder this account may not write to, as Program Files is for a reader, is refused at once
// with its reason, not after the ten seconds a save waits for another copy.
void TestFaultsWindows::folderThatTakesNoFileIsRefusedAtOnce()
{
    // Under Wine, Z: is the Linux root, and its /sys takes no new file from anyone.
    const QString folder = QStringLiteral("Z:/sys");
    if (!QFileInfo(folder).isDir())
        QSKIP("no folder known to refuse new files here (Z:/sys is Wine's)");
    const QString path = folder + QStringLiteral("/Reader.INI");
    QElapsedTimer clock;
    clock.start();
    try {
        TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"),
                                      QStringLiteral("new"));
        QFAIL("a save into a folder that takes no file reported success");
    } catch (const EIniFileException &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 refusal(path, QStringLiteral("The folder may not be written.")));
    }
    QVERIFY2(clock.elapsed() < 5000,
             qPrintable(QStringLiteral("refused after %1 ms").arg(clock.elapsed())));
}

// A file shared through its access list stays shared after a save: the new file has the list.
void TestFaultsWindows::accessListKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(writeFile(path, oldSettings()));
    // Administrators may do anything and everyone may read it; nothing from its folder.
    if (!setAccessList(path, L"D:P(A;;FA;;;BA)(A;;FR;;;WD)"))
        QSKIP("access lists cannot be set here");
    const QString before = accessListOf(path);
    // Wine takes the list and keeps none: it makes one from the Linux file mode.
    if (!before.startsWith(QLatin1String("D:P")))
        QSKIP(
            qPrintable(QStringLiteral("this system keeps no access list that is set (it shows %1)")
                           .arg(before)));
    TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"), QStringLiteral("new"));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("FormCaption"), QString()),
             QStringLiteral("new"));
    QCOMPARE(accessListOf(path), before);
}

QTEST_GUILESS_MAIN(TestFaultsWindows)
#include "tst_settings_faults_windows.moc"
