#include "editor/FolionixCustomSettingsForm.h"

#include "editor/FontSettings.h"
#include "files/Paths.h"
#include "page/ReaderPage.h"
#include "page/ReadMe.h"
#include "platform/Shell.h"
#include "platform/SystemColors.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "ui_FolionixCustomSettingsForm.h"
#include "widgets/Accessibility.h"
#include "widgets/Artwork.h"
#include "widgets/BusyCursor.h"
#include "widgets/Choosers.h"
#include "widgets/Dialogs.h"
#include "widgets/HandOver.h"
#include "widgets/LongLineEdit.h"
#include "widgets/LongPlainTextEdit.h"
#include "widgets/OuterGeometry.h"
#include "widgets/Shortcuts.h"
#include "widgets/TabStops.h"
#include "widgets/TitleBar.h"
#include "widgets/WindowColors.h"

#include "editor/AddressField.h"
#include "editor/ManuscriptFields.h"
#include "editor/PackForReaders.h"
#include "editor/PackProgress.h"
#include "editor/Readability.h"
#include "editor/SaveNotices.h"
#include "editor/ScaledLayout.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace folionix {

namespace {

constexpr QSize OuterSize(485, 676);

} // namespace

void OpenHelpDocument()
{
    widgets::handOverDocument(QStringLiteral("FolionixHelp.rtf"));
}

namespace {

bool styleOf(const QFont &font, Key key)
{
    for (size_t i = 0; i < FontStyleKeys.size(); ++i) {
        if (FontStyleKeys[i] == key)
            return (font.*FontStyles[i].get)();
    }
    return false;
}

// The fields are the editor's own, whatever the author's colours: the desktop's text colour on
// the given background where it reads, else black or white, whichever reads better there.
void setFieldBackground(QWidget *field, TColor color)
{
    const TColor base = platform::storedColor(platform::paintColor(color));
    TColor text = platform::storedColor(platform::paintColor(clWindowText));
    if (ContrastRatio(text, base) < ReadableContrast)
        text = ContrastingRgbColor(base);
    // A field held still (while the book is packed) keeps the desktop's look of a disabled one.
    QPalette palette = field->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, platform::paintColor(base));
        palette.setColor(group, QPalette::Text, platform::paintColor(text));
    }
    field->setPalette(palette);
}

} // namespace

TfCustomSettings::TfCustomSettings(std::function<void()> applyToLauncher, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfCustomSettings>()),
      m_applyToLauncher(std::move(applyToLauncher))
{
    ui->setupUi(this);
    widgets::useMinimisableTitleBar(this);
    setWindowIcon(widgets::artIcon(widgets::Art::Book));
    m_assignSize = ui->btnAssignUserSettings->size();
    m_packSize = ui->btnPackForReaders->size();
    // Between the two buttons, the bar of a pack that takes a while.
    m_packProgress =
        new PackProgress({ui->Panel1, ui->btnAssignUserSettings, ui->btnPackForReaders}, this);
    m_content = placeInScrollArea(this, {ui->Panel1}, ui->btnAssignUserSettings,
                                  ui->btnPackForReaders, m_packProgress)
                    .content;
    m_layout = std::make_unique<ScaledLayout>(m_content);
    m_content->resize(m_layout->declaredSize());
    m_outer = new widgets::OuterGeometry(this);
    m_outer->resize(OuterSize);

    // The panel keeps the button face whatever colour the window takes, and its labels, fields
    // and buttons the desktop's colours: the author's text colour shows on the samples.
    widgets::setBackgroundColor(ui->Panel1, clBtnFace);
    prepareSamples();
    setFormColor(clBtnFace);
    setFontColor(clWindowText);
    applyFont(font());
    // Each field is named by its label (the labels are its buddies); the buttons say what they do.
    widgets::setAccessibleRole(this, QAccessible::Dialog);
    // The panel only groups the fields; to a screen reader it is a grouping, not a frame.
    widgets::setAccessibleRole(ui->Panel1, QAccessible::Grouping);
    ui->btnFormColor->setAccessibleDescription(tr("Chooses the colour of the launcher's window."));
    ui->btnFont->setAccessibleDescription(
        tr("Chooses the launcher's font and the colour of its text."));
    ui->btnAssignUserSettings->setAccessibleDescription(
        tr("Saves every setting, and the launcher shows them at once."));
    // A renamed program has a settings file of its new name: the author sees which one it is.
    if (!SettingsFilePath().isEmpty())
        ui->btnAssignUserSettings->setToolTip(
            tr("Saves the settings in %1").arg(QDir::toNativeSeparators(SettingsFilePath())));
    ui->btnPackForReaders->setAccessibleDescription(
        tr("Packs the book's folder into one zip to hand on to readers, as saved."));
    ui->btnAssignUserSettings->setIcon(widgets::artIcon(widgets::Art::Assign));
    ui->btnFormColor->setIcon(widgets::artIcon(widgets::Art::FormColor));
    ui->btnFont->setIcon(widgets::artIcon(widgets::Art::Font));

    for (const SettingKey &key : SettingKeys) {
        if (QWidget *input = field(key)) {
            setFieldBackground(input, clWindow);
            input->installEventFilter(this);
            // A memo takes drops on its viewport.
            if (auto *area = qobject_cast<QAbstractScrollArea *>(input))
                area->viewport()->installEventFilter(this);
        }
    }
    m_manuscripts = new ManuscriptFields(this);
    m_address = new AddressField(ui->edtEmailAddressOrWebSite);
    setAcceptDrops(true);
    QStringList fontKeys{keyName(Key::FontColor), keyName(Key::FontName), keyName(Key::FontSize)};
    for (const Key style : FontStyleKeys)
        fontKeys << keyName(style);
    m_opened.setGroup(fontKeys);

    pum = new QMenu(this);
    pum->setObjectName(QStringLiteral("pum"));
    pumniHelp = widgets::addHiddenShortcut(pum, this, QStringLiteral("pumniHelp"),
                                           QStringLiteral("help"), HelpShortcut);

    using widgets::guardedSlot;
    connect(ui->btnAssignUserSettings, &QPushButton::clicked, this,
            guardedSlot([this] { btnAssignUserSettingsClick(); }));
    connect(ui->btnFormColor, &QPushButton::clicked, this,
            guardedSlot([this] { btnFormColorClick(); }));
    connect(ui->btnPackForReaders, &QPushButton::clicked, this,
            guardedSlot([this] { PackForReaders(this, SettingsFilePath(), m_packProgress); }));
    connect(ui->btnFont, &QPushButton::clicked, this, guardedSlot([this] { btnFontClick(); }));
    connect(pumniHelp, &QAction::triggered, this, guardedSlot([this] { pumniHelpClick(); }));
}

TfCustomSettings::~TfCustomSettings() = default;

QWidget *TfCustomSettings::field(const SettingKey &key) const
{
    if (key.editorControl.isEmpty())
        return nullptr;
    return findChild<QWidget *>(QString(key.editorControl));
}

QString TfCustomSettings::fieldText(const SettingKey &key) const
{
    QWidget *input = field(key);
    if (auto *edit = qobject_cast<QLineEdit *>(input))
        return edit->text();
    // The Info text as the author wrote it: toPlainText() would make its no-break spaces plain
    // and its line breaks LF.
    if (auto *memo = qobject_cast<widgets::LongPlainTextEdit *>(input))
        return memo->wholeText();
    return QString();
}

void TfCustomSettings::setFieldText(const SettingKey &key, const QString &text)
{
    // Values of megabytes are set without Qt laying them out whole first; a long value shows
    // its beginning.
    QWidget *input = field(key);
    if (auto *edit = qobject_cast<widgets::LongLineEdit *>(input))
        edit->setWholeText(text);
    else if (auto *memo = qobject_cast<widgets::LongPlainTextEdit *>(input))
        memo->setWholeText(text);
}

void TfCustomSettings::showEvent(QShowEvent *event)
{
    if (!m_shownBefore) {
        m_shownBefore = true;
        FormShow();
        m_outer->centreOnScreen();
    }
    QWidget::showEvent(event);
}

void TfCustomSettings::closeEvent(QCloseEvent *event)
{
    // A save that waits for another copy lets the window repaint; it does not let it go. A pack
    // stops first (nothing of it is left), and the window stays until it has.
    if (m_saving || m_packProgress->packing()) {
        m_packProgress->cancel();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

void TfCustomSettings::FormShow()
{
    widgets::guarded([this] { LoadUserSettings(); });
    m_opened.recordShown(currentValues());
    ui->edtFormCaption->setFocus(Qt::OtherFocusReason);
    edtFormCaptionEnter(ui->edtFormCaption);
    if (!m_notRead.isEmpty())
        widgets::showInformation(m_notRead);
}

void TfCustomSettings::LoadUserSettings()
{
    const QString path = SettingsFilePath();
    const TSettingsFile ini(path);
    m_opened.recordFile(ini, currentValues());
    // A file that is there but cannot be read leaves the editor as it starts, and the author is
    // told: saving then keeps whatever the author does not change here.
    if (path.isEmpty()) {
        m_notRead =
            tr("The program cannot find its own folder, so it can neither read nor save its "
               "settings file.");
        return;
    }
    if (ini.state() == TSettingsFile::State::Unreadable) {
        m_notRead =
            tr("The settings file %1 could not be read. %2\n\nThe editor shows its own starting "
               "values. “Assign Settings and Close” keeps every setting you do not "
               "change here, and saves only once the file can be read.")
                .arg(QDir::toNativeSeparators(path), ini.unreadableReason());
        return;
    }
    if (ini.state() == TSettingsFile::State::Missing)
        return;
    // A colour that cannot be read keeps the editor's own and is reported once everything
    // else is loaded, so that saving afterwards cannot wipe the author's texts.
    std::optional<EConvertError> failure;
    auto readColor = [&](Key key, TColor current) {
        try {
            return TextToColor(ini.ReadText(key, ColorToText(current)));
        } catch (const EConvertError &error) {
            if (!failure)
                failure = error;
            m_opened.markUnread(keyName(key));
            return current;
        }
    };
    setFormColor(readColor(Key::FormColor, m_formColor));
    setFontColor(readColor(Key::FontColor, m_fontColor));
    QFont f = font();
    ReadFontSettings(ini, f);
    applyFont(f);
    // A size beyond what is shown is kept as stored until the author chooses a font.
    const qint32 storedSize = ini.ReadNumber(Key::FontSize, f.pointSize());
    if (storedSize > MaxFontPointSize)
        m_keptFontSize = storedSize;
    // What the editor shows instead of a stored face or size it could not take is what a save
    // writes.
    if (ini.ReadText(Key::FontName, QStringLiteral("-")).isEmpty())
        m_opened.markUnread(keyName(Key::FontName));
    if (ini.value(Key::FontSize) && ini.ReadNumber(Key::FontSize, 0) < 1)
        m_opened.markUnread(keyName(Key::FontSize));
    for (const SettingKey &key : SettingKeys) {
        if (field(key))
            setFieldText(key, ini.ReadText(key.key, QString()));
    }
    if (failure)
        throw *failure;
}

OpenedSettings::KeyValues TfCustomSettings::currentValues() const
{
    OpenedSettings::KeyValues values;
    for (const SettingKey &key : SettingKeys) {
        QString text;
        switch (key.form) {
        case KeyForm::Text:
            text = field(key) ? fieldText(key) : font().family();
            break;
        case KeyForm::Color:
            text = ColorToText(key.key == Key::FormColor ? m_formColor : m_fontColor);
            break;
        case KeyForm::Integer:
            text = TSettingsFile::NumberText(m_keptFontSize.value_or(font().pointSize()));
            break;
        case KeyForm::Flag:
            text = TSettingsFile::FlagText(styleOf(font(), key.key));
            break;
        }
        values.append({key.name, text});
    }
    return values;
}

void TfCustomSettings::SaveUserSettings()
{
    // All 24 keys in one replacement of the file, so a failed save leaves it as it was; what
    // the author did not change takes the file's value at this moment.
    const OpenedSettings::KeyValues mine = currentValues();
    QStringList overwritten;
    TSettingsFile ini(SettingsFilePath());
    widgets::BusyCursor busy;
    ini.setWhileWaiting([&busy] { busy.show(); });
    m_saving = true;
    auto saved = qScopeGuard([this] { m_saving = false; });
    // The page and the read-me follow from what was saved, before another copy may save; what
    // they have to say waits until the lock is let go.
    std::optional<ReaderPageResult> page, readMe;
    QString pageFailure, readMeFailure;
    auto write = [](auto writeFile, std::optional<ReaderPageResult> &result, QString &failure) {
        try {
            result = writeFile();
        } catch (const EIniFileException &error) {
            failure = QString::fromStdString(error.what());
        }
    };
    ini.Update(
        SettingsSection,
        [&](const IniDocument &now) { return m_opened.merge(mine, now, &overwritten); },
        [&](const TSettingsFile &written) {
            write([&] { return WriteReaderPage(written); }, page, pageFailure);
            write([&] { return WriteReadMe(written); }, readMe, readMeFailure);
        });
    m_opened.recordSaved(ini, mine);
    tellAboutReaderPage(ReaderPagePathFor(ini.path()), page, pageFailure, *m_toldAboutPages);
    tellAboutReadMe(ReadMePathFor(ini.path()), readMe, readMeFailure, *m_toldAboutPages);
    if (!overwritten.isEmpty())
        tellAboutOverwritten(settingNames(overwritten));
}

// The settings as the author knows them: by the label of their field, or by the button that
// chooses them.
QString TfCustomSettings::settingNames(const QStringList &keys) const
{
    QStringList names;
    for (const SettingKey &key : SettingKeys) {
        if (!keys.contains(key.name))
            continue;
        QString name;
        if (QWidget *input = field(key)) {
            for (const QLabel *label : findChildren<QLabel *>()) {
                if (label->buddy() == input)
                    name = label->text();
            }
        } else {
            name = (key.key == Key::FormColor ? ui->btnFormColor : ui->btnFont)->text();
            name.remove(u'&');
        }
        if (!names.contains(name))
            names << name;
    }
    return names.join(u'\n');
}

void TfCustomSettings::dragEnterEvent(QDragEnterEvent *event)
{
    if (ManuscriptFields::carriesFiles(event->mimeData()))
        event->acceptProposedAction();
}

void TfCustomSettings::dropEvent(QDropEvent *event)
{
    if (!ManuscriptFields::carriesFiles(event->mimeData()))
        return;
    event->acceptProposedAction();
    widgets::guarded([&] { m_manuscripts->drop(event->mimeData()); });
}

void TfCustomSettings::btnAssignUserSettingsClick()
{
    // A save that waits keeps the window painting; a second Assign then is the same one.
    if (m_saving)
        return;
    if (!m_address->confirm() || !m_manuscripts->confirm())
        return;
    SaveUserSettings();
    if (m_applyToLauncher)
        m_applyToLauncher();
    close();
}

void TfCustomSettings::edtFormCaptionEnter(QWidget *input)
{
    setFieldBackground(input, clLime);
}

void TfCustomSettings::edtFormCaptionExit(QWidget *input)
{
    setFieldBackground(input, clWindow);
}

bool TfCustomSettings::eventFilter(QObject *watched, QEvent *event)
{
    // Documents dragged over a field are the editor's to place; text is the field's.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
        event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        if (ManuscriptFields::carriesFiles(drop->mimeData())) {
            if (event->type() == QEvent::Drop)
                dropEvent(drop);
            else
                drop->acceptProposedAction();
            return true;
        }
    }
    auto *input = qobject_cast<QWidget *>(watched);
    if (input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // A context menu over the field, or a dialog opened from the keyboard over the window,
        // does not take the field out of editing: the focus comes back to it.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (event->type() == QEvent::FocusIn)
                edtFormCaptionEnter(input);
            else
                edtFormCaptionExit(input);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfCustomSettings::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_packProgress->packing()) {
        m_packProgress->cancel();
        return;
    }
    // While a button has the focus its access letter alone presses it, as Alt+letter does.
    if (qobject_cast<QAbstractButton *>(focusWidget()) && event->modifiers() == Qt::NoModifier) {
        for (QPushButton *button :
             {ui->btnAssignUserSettings, ui->btnFormColor, ui->btnFont, ui->btnPackForReaders}) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            if (!mnemonic.isEmpty() && mnemonic[0].key() == event->key()) {
                button->animateClick();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void TfCustomSettings::btnFormColorClick()
{
    if (const auto chosen = widgets::chooseColor(platform::paintColor(m_formColor), this))
        setFormColor(platform::storedColor(*chosen));
}

void TfCustomSettings::btnFontClick()
{
    const QColor current = platform::paintColor(m_fontColor);
    widgets::FontCheck check;
    if (m_captionsCut)
        check = [this](const QFont &font) { return captionsCutSaying(font); };
    const auto chosen = widgets::chooseFont({font(), current}, MaxFontPointSize, this, check);
    if (!chosen || (chosen->font == font() && chosen->color == current))
        return;
    // An unchanged colour keeps its name (a desktop colour stays one).
    if (chosen->color != current)
        setFontColor(platform::storedColor(chosen->color));
    applyFont(chosen->font);
    m_keptFontSize.reset();
}

// The launcher's layout is fixed; the author is told which captions a font would not fit.
QString TfCustomSettings::captionsCutSaying(const QFont &font) const
{
    QStringList captions;
    for (int number = 1; number <= ManuscriptCount; ++number)
        captions << m_manuscripts->caption(number)->text();
    QStringList quoted;
    for (const QString &caption : m_captionsCut(font, captions))
        quoted << locale().quoteString(caption);
    if (quoted.isEmpty())
        return {};
    return tr("In this font the launcher's buttons cut %1.")
        .arg(locale().createSeparatedList(quoted));
}

void TfCustomSettings::pumniHelpClick()
{
    OpenHelpDocument();
}

void TfCustomSettings::setFormColor(TColor color)
{
    m_formColor = color;
    widgets::setBackgroundColor(this, color);
    showSamples();
}

void TfCustomSettings::setFontColor(TColor color)
{
    m_fontColor = color;
    showSamples();
}

void TfCustomSettings::prepareSamples()
{
    // The sample button only shows: it takes neither the focus nor a click.
    ui->btnSample->setAttribute(Qt::WA_TransparentForMouseEvents);
    widgets::setAccessibleRole(ui->btnSample, QAccessible::StaticText);
    ui->lblSample->setAccessibleName(tr("Sample of the text on the window colour"));
    ui->btnSample->setAccessibleName(tr("Sample of the text on a launcher button"));
    ui->lblSample->setToolTip(ui->lblSample->accessibleName());
}

// The author's colours where readers see them: the text on the window colour, as on the reader's
// page, and on a button, as on the launcher; and how well it reads there.
void TfCustomSettings::showSamples()
{
    widgets::setBackgroundColor(ui->lblSample, m_formColor);
    widgets::setTextColor(ui->lblSample, m_fontColor);
    widgets::setTextColor(ui->btnSample, m_fontColor);
    const Readability readability = CheckReadability(m_formColor, m_fontColor);
    ui->lblReadable->setText(readability.text);
    ui->lblReadable->setAccessibleName(readability.text);
    const int side = ui->imgReadable->height();
    ui->imgReadable->setPixmap(style()
                                   ->standardIcon(readability.readable()
                                                      ? QStyle::SP_DialogApplyButton
                                                      : QStyle::SP_MessageBoxWarning)
                                   .pixmap(QSize(side, side), devicePixelRatioF()));
    // A longer saying than the layout was made for grows it, as a larger font does.
    if (m_layout &&
        ui->lblReadable->heightForWidth(ui->lblReadable->width()) > ui->lblReadable->height())
        applyFont(font());
}

void TfCustomSettings::applyFont(const QFont &font)
{
    setFont(font);
    // The declared layout where the texts fit in it, else the same grown to fit them; the window
    // grows with it as far as the screen allows.
    m_layout->apply();
    m_content->resize(m_layout->size());
    // The button below the fields grows with them, and the row with the button.
    auto *assign = ui->btnAssignUserSettings;
    assign->setFixedSize((m_assignSize * m_layout->factor()).expandedTo(assign->sizeHint()));
    ui->btnPackForReaders->setFixedSize(
        (m_packSize * m_layout->factor()).expandedTo(ui->btnPackForReaders->sizeHint()));
    const QSize grown = m_layout->size() - m_layout->declaredSize() +
                        QSize(0, assign->height() - m_assignSize.height());
    QSize outer = OuterSize + grown;
    if (const QScreen *screen = this->screen()) {
        const QSize room = screen->availableGeometry().size();
        // Taller than the screen, the contents scroll down: the window widens by the scroll bar
        // while the screen has room, so that nothing needs scrolling sideways.
        if (outer.height() > room.height())
            outer.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        outer = outer.boundedTo(room);
    }
    m_outer->resize(outer);
}

void ShowCustomSettings(std::function<void()> applyToLauncher,
                        TfCustomSettings::CaptionsCut captionsCut, QStringList *toldAboutPages)
{
    TfCustomSettings editor(std::move(applyToLauncher));
    editor.setCaptionsCut(std::move(captionsCut));
    if (toldAboutPages)
        editor.setToldAboutPages(toldAboutPages);
    editor.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&editor, &TfCustomSettings::closed, &loop, &QEventLoop::quit);
    editor.show();
    loop.exec(QEventLoop::DialogExec);
}

} // namespace folionix
