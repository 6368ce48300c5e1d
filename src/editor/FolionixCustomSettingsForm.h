#pragma once

#include "editor/OpenedSettings.h"
#include "page/ReaderPage.h"
#include "settings/Colors.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLineEdit;
class QMenu;

namespace Ui {
class TfCustomSettings;
}

namespace folionix {

namespace widgets {
class OuterGeometry;
}

struct SettingKey;
class AddressField;
class ManuscriptFields;
class PackProgress;
class ScaledLayout;

// The author's window: every text the launcher shows or uses, its colour and its font, previewed
// on the editor itself (the editor's own background colour and font are the values edited).
// "Assign Settings and Close" writes all 24 keys, has the launcher apply them and closes.
class TfCustomSettings : public QWidget {
    Q_OBJECT
public:
    // applyToLauncher runs after a successful save; a failure it throws keeps the editor open.
    explicit TfCustomSettings(std::function<void()> applyToLauncher = {},
                              QWidget *parent = nullptr);
    ~TfCustomSettings() override;

    // Which of the given captions the launcher's buttons would cut in a font: the font chooser
    // says so under its sample.
    using CaptionsCut = std::function<QStringList(const QFont &font, const QStringList &captions)>;
    void setCaptionsCut(CaptionsCut captionsCut) { m_captionsCut = std::move(captionsCut); }
    // The pages left as they are (not the program's) that the author has been told of, kept by
    // whoever outlives the editor (the launcher, for the run), so that each is named once.
    void setToldAboutPages(QStringList *pages) { m_toldAboutPages = pages; }

    TColor formColor() const { return m_formColor; }
    TColor fontColor() const { return m_fontColor; }

Q_SIGNALS:
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void btnAssignUserSettingsClick();
    void FormShow();
    void edtFormCaptionEnter(QWidget *field);
    void edtFormCaptionExit(QWidget *field);
    void btnFormColorClick();
    void btnFontClick();
    void pumniHelpClick();

    void LoadUserSettings();
    void SaveUserSettings();
    // The 24 keys as the editor holds them now, in the order they are written.
    OpenedSettings::KeyValues currentValues() const;
    QString settingNames(const QStringList &keys) const;

    void setFormColor(TColor color);
    void setFontColor(TColor color);
    void applyFont(const QFont &font);
    void prepareSamples();
    void showSamples();
    QWidget *field(const SettingKey &key) const;
    QString fieldText(const SettingKey &key) const;
    QString captionsCutSaying(const QFont &font) const;
    void setFieldText(const SettingKey &key, const QString &text);

    std::unique_ptr<Ui::TfCustomSettings> ui;
    std::function<void()> m_applyToLauncher;
    CaptionsCut m_captionsCut;
    QStringList m_ownToldAboutPages;
    QStringList *m_toldAboutPages = &m_ownToldAboutPages;
    widgets::OuterGeometry *m_outer = nullptr;
    QWidget *m_content = nullptr;
    QSize m_assignSize; // Assign's size as drawn
    QSize m_packSize;   // and Pack for Readers' beside it
    PackProgress *m_packProgress = nullptr;
    std::unique_ptr<ScaledLayout> m_layout;
    QMenu *pum = nullptr;
    QAction *pumniHelp = nullptr;
    TColor m_formColor = clBtnFace;
    TColor m_fontColor = clWindowText;
    bool m_shownBefore = false;
    std::optional<qint32> m_keptFontSize; // a stored size larger than any shown
    ManuscriptFields *m_manuscripts = nullptr;
    AddressField *m_address = nullptr;
    OpenedSettings m_opened;
    QString m_notRead; // why the settings file could not be read when the editor opened
    bool m_saving = false;
};

// F1 in either window: the help document beside the program, handed to the desktop.
inline constexpr quint16 HelpShortcut = 112;
void OpenHelpDocument();

// Opens a fresh editor, modal over the whole application, and returns when it has closed; the
// editor is gone by then, whichever way it closed.
void ShowCustomSettings(std::function<void()> applyToLauncher,
                        TfCustomSettings::CaptionsCut captionsCut = {},
                        QStringList *toldAboutPages = nullptr);

} // namespace folionix
