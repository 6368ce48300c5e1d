/*
 * Builds and runs the launcher window. The constructor wires each control's signal to its handler
 * and keeps the form's title as the caption. Each show the program asks for reapplies the settings
 * through FormShow and SetUserProperties, which read the file once and end in SetButtons. There,
 * the number of shown buttons picks a row of ButtonLayout for the window height and for the
 * positions of the link and Info. The settings editor opens from a hidden shortcut and gets
 * callbacks into this window.
 */
#include "launcher/FolionixMain.h"

#include "editor/FolionixCustomSettingsForm.h"
#include "editor/FontSettings.h"
#include "launcher/CaptionButton.h"
#include "launcher/FolionixConst.h"
#include "launcher/FolionixUtils.h"
#include "platform/Shell.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/ShownText.h"
#include "ui_FolionixMain.h"
#include "widgets/Accessibility.h"
#include "widgets/Artwork.h"
#include "widgets/Dialogs.h"
#include "widgets/HandOver.h"
#include "widgets/OuterGeometry.h"
#include "widgets/Shortcuts.h"
#include "widgets/TabStops.h"
#include "widgets/TitleBar.h"
#include "widgets/WindowColors.h"

#include <QMenu>
#include <QShowEvent>
#include <QTimer>

namespace folionix {

// The constructor sets this, and the destructor clears it only while it still points at this
// window, so an older window's end cannot wipe a newer one's pointer.
TfFolionixMain *fFolionixMain = nullptr;

namespace {

// Pixels for one count of buttons. Info always sits 7 above the link line, and the first and last
// heights equal MinOuterHeight and MaxOuterHeight.
struct LayoutRow {
    int height;   // outer window height
    int labelTop; // top of the link line
    int infoTop;  // top of the Info button
};

// One row per number of visible manuscript buttons; the steps are deliberately uneven.
constexpr std::array<LayoutRow, 6> ButtonLayout = {{
    {114, 56, 49},
    {162, 100, 93},
    {210, 144, 137},
    {258, 192, 185},
    {306, 240, 233},
    {343, 277, 270},
}};

constexpr quint16 OpenSettingsShortcut = 49239; // Ctrl+Alt+W

} // namespace

TfFolionixMain::TfFolionixMain(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfFolionixMain>())
{
    ui->setupUi(this);
    // This is the fallback on the first pass when the file lacks a caption; later passes fall back
    // to whatever was last applied.
    m_caption = windowTitle();
    fFolionixMain = this;
    // manuscriptButton indexes these 0..5 as number minus one. They are filled here so that the
    // connect loop below can find them.
    m_manuscriptButtons = {ui->btnManuscript1, ui->btnManuscript2, ui->btnManuscript3,
                           ui->btnManuscript4, ui->btnManuscript5, ui->btnManuscript6};

    widgets::useMinimisableTitleBar(this);
    m_outer = new widgets::OuterGeometry(this);
    // The window starts six buttons tall; SetButtons shrinks it once the settings say how many
    // buttons show.
    m_outer->resize(QSize(OuterWidth, MaxOuterHeight));
    setFormColor(clCream);
    widgets::setTextColor(this, clWindowText);
    widgets::setTextColor(ui->lblemailAuthor, clBlack);
    ui->btnInfo->setIcon(widgets::artIcon(widgets::Art::Info));
    ui->btnInfo->setIconSize(QSize(16, 16));
    describeForScreenReaders();

    // A menu that never opens; its actions give the window its two shortcuts.
    pum = new QMenu(this);
    pum->setObjectName(QStringLiteral("pum"));
    mniOpenSettings =
        widgets::addHiddenShortcut(pum, this, QStringLiteral("mniOpenSettings"),
                                   QStringLiteral("openSettings"), OpenSettingsShortcut);
    pumniHelp = widgets::addHiddenShortcut(pum, this, QStringLiteral("pumniHelp"),
                                           QStringLiteral("help"), HelpShortcut);

    using widgets::guardedSlot;
    // Each lambda captures its own number, so one handler serves all six buttons.
    for (int number = 1; number <= ManuscriptCount; ++number) {
        connect(manuscriptButton(number), &QPushButton::clicked, this,
                guardedSlot([this, number] { btnManuscriptClick(number); }));
    }
    connect(ui->lblemailAuthor, &LinkLabel::clicked, this,
            guardedSlot([this] { lblemailAuthorClick(); }));
    connect(ui->btnInfo, &QPushButton::clicked, this, guardedSlot([this] { btnInfoClick(); }));
    connect(mniOpenSettings, &QAction::triggered, this,
            guardedSlot([this] { mniOpenSettingsClick(); }));
    connect(pumniHelp, &QAction::triggered, this, guardedSlot([this] { pumniHelpClick(); }));

    // This comes last because it only sets limits on m_outer, which must exist by then.
    FormCreate();
}

TfFolionixMain::~TfFolionixMain()
{
    if (fFolionixMain == this)
        fFolionixMain = nullptr;
}

QPushButton *TfFolionixMain::manuscriptButton(int number) const
{
    // Numbers 1 to 6 map to slots 0 to 5; any other number makes std::array::at throw
    // std::out_of_range.
    return m_manuscriptButtons.at(size_t(number - 1));
}

QStringList TfFolionixMain::captionsCutBy(const QFont &font, const QStringList &captions) const
{
    QStringList cut;
    for (const QString &caption : captions) {
        // Every manuscript caption is measured against button 1; empty ones are passed over.
        if (!caption.isEmpty() && !captionFits(*manuscriptButton(1), caption, font))
            cut << plainCaption(caption);
    }
    const QPushButton *info = findChild<QPushButton *>(QStringLiteral("btnInfo"));
    if (!captionFits(*info, info->text(), font))
        cut << plainCaption(info->text());
    return cut;
}

int TfFolionixMain::outerHeight() const
{
    return m_outer->size().height();
}

// What a screen reader says beside each control's own text; the focus order stays as declared.
void TfFolionixMain::describeForScreenReaders()
{
    for (int number = 1; number <= ManuscriptCount; ++number) {
        manuscriptButton(number)->setAccessibleDescription(
            tr("Opens manuscript %1 in the program your computer uses for its type of file.")
                .arg(number));
    }
    ui->btnInfo->setAccessibleDescription(tr("Shows a note from the author."));
    ui->lblemailAuthor->setAccessibleDescription(
        tr("Link: writes a new e-mail to the author, or opens the author's web page."));
    // The one way to the author's settings, told where a screen reader looks first.
    widgets::setAccessibleRole(this, QAccessible::Window);
    setAccessibleDescription(
        tr("The author's manuscripts. Ctrl+Alt+W opens the settings, F1 the help."));
}

void TfFolionixMain::FormCreate()
{
    SetFormConstraints();
}

void TfFolionixMain::SetFormConstraints()
{
    // The width stays what it was at creation; the height spans one to six buttons.
    m_outer->setLimits(QSize(OuterWidth, MinOuterHeight), QSize(OuterWidth, MaxOuterHeight));
}

void TfFolionixMain::showEvent(QShowEvent *event)
{
    // Only shows the program asks for pass here. A spontaneous show, such as the window system
    // restoring a minimised window, leaves the settings as they are.
    if (!event->spontaneous()) {
        // The window manager works out the frame while the settings are applied.
        if (!m_shownBefore)
            m_outer->requestFrame();
        widgets::guarded([this] { FormShow(); });
        if (!m_shownBefore) {
            m_shownBefore = true;
            // The window is centred after FormShow because SetButtons may have changed the height
            // being centred.
            m_outer->centreOnScreen();
            // The first control in tab order that is shown takes the focus.
            for (QWidget *control : widgets::tabStops(this)) {
                if (!control->isHidden()) {
                    control->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
    }
    QWidget::showEvent(event);
}

void TfFolionixMain::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The window icon is drawn at four sizes for the window manager, 2 ms at start-up: it
    // follows the first frame instead of holding it up.
    if (!m_iconSet) {
        m_iconSet = true;
        QTimer::singleShot(0, this,
                           [this] { setWindowIcon(widgets::artIcon(widgets::Art::Book)); });
    }
}

void TfFolionixMain::FormShow()
{
    SetUserProperties();
}

void TfFolionixMain::setCaption(const QString &caption)
{
    m_caption = caption;
    widgets::setWindowCaption(this, shownText(caption));
}

QString TfFolionixMain::caption() const
{
    return m_caption;
}

void TfFolionixMain::setFormColor(TColor color)
{
    m_formColor = color;
    widgets::setBackgroundColor(this, color);
}

void TfFolionixMain::SetUserProperties()
{
    // Without a settings file nothing changes, and the window keeps the captions and colours it
    // shows.
    if (!SettingsFileExists())
        return;
    // One accessor, so one read and one parse of the file, for the whole pass.
    const TSettingsFile ini(SettingsFilePath());
    // Each read falls back to what the window shows now, so a key missing from the file leaves
    // that part untouched.
    setCaption(ini.ReadText(Key::FormCaption, caption()));
    ui->lblemailAuthor->setText(
        shownText(ini.ReadText(Key::LabelCaption, ui->lblemailAuthor->text())));
    ui->lblemailAuthor->setAccessibleName(plainCaption(ui->lblemailAuthor->text()));
    for (int number = 1; number <= ManuscriptCount; ++number) {
        QPushButton *button = manuscriptButton(number);
        button->setText(shownText(ini.ReadText(buttonKey(number), button->text())));
    }
    setFormColor(TextToColor(ini.ReadText(Key::FormColor, defaultText(Key::FormColor))));
    widgets::setTextColor(this,
                          TextToColor(ini.ReadText(Key::FontColor, defaultText(Key::FontColor))));
    // Styles only ever add up until the program ends.
    QFont f = font();
    ReadFontSettings(ini, f);
    setFont(f);
    // SetButtons gets the same accessor, so the count and the captions come from the one read.
    SetButtons(GetManuscriptCount(ini), ini);
    // This runs last because it contrasts with the form colour set above; run earlier, it would
    // follow the previous colour.
    widgets::setTextColor(ui->lblemailAuthor, GetContrastingColor(m_formColor));
}

void TfFolionixMain::SetButtons(qint32 count)
{
    SetButtons(count, TSettingsFile(SettingsFilePath()));
}

void TfFolionixMain::SetButtons(qint32 count, const TSettingsFile &ini)
{
    // All buttons are hidden first, so lowering the count hides the ones above it.
    for (QPushButton *button : m_manuscriptButtons)
        button->hide();
    // The loop stops at 6 even for a larger count, which still reaches the message below.
    for (int number = 1; number <= ManuscriptCount && number <= count; ++number) {
        manuscriptButton(number)->setText(shownText(GetManuscriptCaption(number, ini)));
        manuscriptButton(number)->show();
    }
    // Example: a count of 3 picks row 2, which gives height 210, the link at 144 and Info at 137;
    // x positions stay as they are.
    if (count >= 1 && count <= ManuscriptCount) {
        const LayoutRow &row = ButtonLayout[size_t(count - 1)];
        m_outer->resize(QSize(OuterWidth, row.height));
        ui->lblemailAuthor->move(ui->lblemailAuthor->x(), row.labelTop);
        ui->btnInfo->move(ui->btnInfo->x(), row.infoTop);
    } else if (count == 0) {
        widgets::showInformation(msgNoManuscripts());
    } else {
        widgets::showInformation(msgButtonCountOutOfRange(count));
    }
}

void TfFolionixMain::btnManuscriptClick(int number)
{
    // Without a settings file this silently does nothing; a missing key hands over empty text.
    if (!SettingsFileExists())
        return;
    const TSettingsFile ini(SettingsFilePath());
    widgets::handOverDocument(ini.ReadText(manuscriptKey(number), QString()));
}

void TfFolionixMain::lblemailAuthorClick()
{
    const TSettingsFile ini(SettingsFilePath());
    widgets::handOverAddress(linkTarget(ini.ReadText(Key::EmailOrURL, QString())));
}

void TfFolionixMain::btnInfoClick()
{
    const TSettingsFile ini(SettingsFilePath());
    // The author's text is shown as written; only the doubled "&" of captions becomes one.
    widgets::showScrollingInformation(infoText(ini.ReadText(Key::InfoButtonText, QString())));
}

void TfFolionixMain::mniOpenSettingsClick()
{
    // One callback reapplies the settings to this window and the other measures captions against
    // its buttons. m_toldAboutPages is passed by address, so what the author was told lasts
    // between openings.
    ShowCustomSettings([this] { SetUserProperties(); },
                       [this](const QFont &font, const QStringList &captions) {
                           return captionsCutBy(font, captions);
                       },
                       &m_toldAboutPages);
}

void TfFolionixMain::pumniHelpClick()
{
    OpenHelpDocument();
}

} // namespace folionix
