#pragma once

#include "settings/Colors.h"

#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QMenu;
class QPushButton;

namespace Ui {
class TfFolionixMain;
}

namespace folionix {

class TSettingsFile;

namespace widgets {
class OuterGeometry;
}

// The reader's window: one button per manuscript, the link line, Info, and two hidden
// shortcuts (Ctrl+Alt+W for the settings editor, F1 for help). Sizes given here are outer
// sizes, frame and title bar included.
class TfFolionixMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int OuterWidth = 386;
    static constexpr int MinOuterHeight = 114;
    static constexpr int MaxOuterHeight = 343;

    explicit TfFolionixMain(QWidget *parent = nullptr);
    ~TfFolionixMain() override;

    // Applies the settings file to the window; throws EConvertError on a bad colour value,
    // leaving what was applied before it.
    void SetUserProperties();
    // Shows buttons 1..count with their stored captions and sizes the window to them.
    void SetButtons(qint32 count);

    QPushButton *manuscriptButton(int number) const;
    int outerHeight() const;
    // Of these captions of manuscript buttons, the ones the buttons would cut in that font, and
    // the Info button's own when it would be cut.
    QStringList captionsCutBy(const QFont &font, const QStringList &captions) const;
    TColor formColor() const { return m_formColor; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void SetButtons(qint32 count, const TSettingsFile &ini);
    void FormCreate();
    void FormShow();
    void SetFormConstraints();
    void lblemailAuthorClick();
    void btnManuscriptClick(int number);
    void btnInfoClick();
    void mniOpenSettingsClick();
    void pumniHelpClick();

    void describeForScreenReaders();
    void setCaption(const QString &caption);
    QString caption() const;
    void setFormColor(TColor color);

    std::unique_ptr<Ui::TfFolionixMain> ui;
    std::array<QPushButton *, 6> m_manuscriptButtons{};
    QMenu *pum = nullptr;
    QAction *mniOpenSettings = nullptr;
    QAction *pumniHelp = nullptr;

    widgets::OuterGeometry *m_outer = nullptr;
    QString m_caption; // whole, as stored; the title bar shows it shortened
    // The pages beside the settings that the author was told are not the program's, once a run.
    QStringList m_toldAboutPages;
    TColor m_formColor = clCream;
    bool m_shownBefore = false;
    bool m_iconSet = false;
};

// The one launcher window, set while it exists.
extern TfFolionixMain *fFolionixMain;

} // namespace folionix
