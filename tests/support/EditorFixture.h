#pragma once

#include "editor/FolionixCustomSettingsForm.h"
#include "page/ReaderPage.h"
#include "page/ReadMe.h"
#include "platform/Shell.h"
#include "support/TestSupport.h"
#include "widgets/Choosers.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

// What the tests that drive the settings editor share: the editor's own programs and the
// launcher's tests of it with its editor.
namespace folionix::test {

// In the warning about manuscripts the launcher will not find: the answer that saves.
inline QAbstractButton *saveAnyway(QMessageBox *box)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == QLatin1String("&Save anyway"))
            return button;
    }
    return nullptr;
}

// One of the editor's controls, found by its object name in the .ui file.
template<typename T = QWidget> T *editorControl(const QWidget *editor, const char *name)
{
    return editor->findChild<T *>(QLatin1String(name));
}

inline void pressAssign(const QWidget *editor)
{
    QTest::mouseClick(editorControl<QPushButton>(editor, "btnAssignUserSettings"), Qt::LeftButton);
}

// Texts an author may type that the file's text layer must carry unchanged.
inline void addAwkwardTextRows()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("outer blanks") << "  Tales  ";
    QTest::newRow("quotes") << "\"The\" Keeper's \"Daughter\"";
    QTest::newRow("backslashes") << "C:\\Books\\new\\tale.pdf";
    QTest::newRow("structure") << "[UserFormSettings] a=b ; c # d";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Ærø – Œuvres complètes – 日本語");
    QTest::newRow("ampersands") << "Tom && Jerry & co";
    QTest::newRow("10 000 characters") << QString(9990, u'x') + "0123456789";
}

// The documents the fixtures name lie beside the program, so that saving them raises no warning.
inline QStringList documents()
{
    return {"KeepersDaughter.pdf", "FogBell.pdf", "LastLight.rtf", "a", "b"};
}

inline bool placeDocuments()
{
    for (const QString &name : documents()) {
        if (!touch(QCoreApplication::applicationDirPath() + u'/' + name))
            return false;
    }
    return true;
}

inline void removeDocuments()
{
    for (const QString &name : documents())
        QFile::remove(QCoreApplication::applicationDirPath() + u'/' + name);
}

// An editor over the test program's own settings file: every message box answered and
// recorded, the shell hand-over recorded, the apply callback counted. A test class derives from
// it beside QObject and calls these from its init and cleanup slots.
class EditorFixture {
protected:
    void startTest()
    {
        removeSettingsFile();
        QFile::remove(ReaderPagePathFor(SettingsFilePath()));
        QFile::remove(ReadMePathFor(SettingsFilePath()));
        m_boxes = std::make_unique<MessageBoxWatcher>();
        m_applied = 0;
        m_opened.clear();
        platform::setOpenHandler([this](const QString &target) { m_opened << target; });
    }

    void endTest()
    {
        m_editor.reset();
        m_boxes.reset();
        platform::setOpenHandler({});
        widgets::setColorChooser({});
        widgets::setFontChooser({});
        QFile::setPermissions(SettingsFilePath(), QFile::ReadOwner | QFile::WriteOwner);
        removeSettingsFile();
        QFile::remove(ReaderPagePathFor(SettingsFilePath()));
        QFile::remove(ReadMePathFor(SettingsFilePath()));
    }

    TfCustomSettings *openEditor(bool activate = false)
    {
        m_editor = std::make_unique<TfCustomSettings>([this] { ++m_applied; });
        m_editor->show();
        if (activate) {
            m_editor->activateWindow();
            if (!QTest::qWaitForWindowActive(m_editor.get()))
                qFatal("the editor did not become active");
        }
        return m_editor.get();
    }

    template<typename T = QWidget> T *control(const char *name) const
    {
        return editorControl<T>(m_editor.get(), name);
    }
    QColor fieldColor(const char *name) const
    {
        return control(name)->palette().color(QPalette::Base);
    }
    void assign() { pressAssign(m_editor.get()); }

    std::unique_ptr<TfCustomSettings> m_editor;
    std::unique_ptr<MessageBoxWatcher> m_boxes;
    int m_applied = 0;
    QStringList m_opened;
};

} // namespace folionix::test
