#include "editor/FolionixCustomSettingsForm.h"

#include "platform/Accessibility.h"
#include "platform/Artwork.h"
#include "platform/Choosers.h"
#include "platform/Dialogs.h"
#include "platform/OuterGeometry.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "editor/FontSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "ui_FolionixCustomSettingsForm.h"

#include "editor/ManuscriptCheck.h"
#include "editor/ScaledLayout.h"


#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeData>
#include <QStyle>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>

namespace folionix {

namespace {

constexpr QSize OuterSize(485, 640);

} // namespace

void OpenHelpDocument()
{
    platform::openDocument(QStringLiteral("FolionixHelp.rtf"));
}

namespace {

bool styleOf(const QFont &font, QLatin1String key)
{
    for (const FontStyleKey &style : FontStyleKeys) {
        if (style.key == key)
            return (font.*style.get)();
    }
    return false;
}

void setFieldBackground(QWidget *field, TColor color)
{
    platform::setBackgroundColor(field, color, QPalette::Base);
}

} // namespace

TfCustomSettings::TfCustomSettings(std::function<void()> applyToLauncher, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfCustomSettings>()),
      m_applyToLauncher(std::move(applyToLauncher))
{
    ui->setupUi(this);
    platform::useMinimisableTitleBar(this);
    setWindowIcon(platform::artIcon(platform::Art::Book));
    placeInScrollArea();
    m_outer = new platform::OuterGeometry(this);
    m_outer->resize(OuterSize);

    // The panel keeps the button face whatever colour the window takes.
    platform::setBackgroundColor(ui->Panel1, clBtnFace);
    setFormColor(clBtnFace);
    setFontColor(clWindowText);
    applyFont(font());
    // Each field is named by its label (the labels are its buddies); the buttons say what they do.
    platform::setAccessibleRole(this, QAccessible::Dialog);
    ui->btnFormColor->setAccessibleDescription(tr("Chooses the colour of the launcher's window."));
    ui->btnFont->setAccessibleDescription(tr("Chooses the launcher's font and the colour of its text."));
    ui->btnAssignUserSettings->setAccessibleDescription(
        tr("Saves every setting, and the launcher shows them at once."));
    ui->btnAssignUserSettings->setIcon(platform::artIcon(platform::Art::Assign));
    ui->btnFormColor->setIcon(platform::artIcon(platform::Art::FormColor));
    ui->btnFont->setIcon(platform::artIcon(platform::Art::Font));

    for (const SettingKey &key : SettingKeys) {
        if (QWidget *input = field(key)) {
            setFieldBackground(input, clWindow);
            input->installEventFilter(this);
        }
    }
    for (int number = 1; number <= ManuscriptCount; ++number)
        equipManuscriptField(number);
    setAcceptDrops(true);
    QStringList fontKeys{QStringLiteral("FontColor"), QStringLiteral("FontName"), QStringLiteral("FontSize")};
    for (const FontStyleKey &style : FontStyleKeys)
        fontKeys << style.key;
    m_opened.setGroup(fontKeys);

    pum = new QMenu(this);
    pum->setObjectName(QStringLiteral("pum"));
    pumniHelp = platform::addHiddenShortcut(pum, this, QStringLiteral("pumniHelp"),
                                            QStringLiteral("help"), HelpShortcut);

    using platform::guardedSlot;
    connect(ui->btnAssignUserSettings, &QPushButton::clicked, this,
            guardedSlot([this] { btnAssignUserSettingsClick(); }));
    connect(ui->btnFormColor, &QPushButton::clicked, this,
            guardedSlot([this] { btnFormColorClick(); }));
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
    if (auto *memo = qobject_cast<QPlainTextEdit *>(input))
        return memo->toPlainText();
    return QString();
}

void TfCustomSettings::setFieldText(const SettingKey &key, const QString &text)
{
    QWidget *input = field(key);
    if (auto *edit = qobject_cast<QLineEdit *>(input)) {
        edit->setText(text);
        edit->setCursorPosition(0); // a long value shows its beginning
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(input))
        memo->setPlainText(text);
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
    // A save that waits for another copy lets the window repaint; it does not let it go.
    if (m_saving) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

void TfCustomSettings::FormShow()
{
    platform::guarded([this] { LoadUserSettings(); });
    m_opened.recordShown(currentValues());
    ui->edtFormCaption->setFocus(Qt::OtherFocusReason);
    edtFormCaptionEnter(ui->edtFormCaption);
    if (!m_notRead.isEmpty())
        platform::showInformation(m_notRead);
}

void TfCustomSettings::LoadUserSettings()
{
    const QString path = SettingsFilePath();
    const TSettingsFile ini(path);
    m_opened.recordFile(ini, currentValues());
    // A file that is there but cannot be read leaves the editor as it starts, and the author is
    // told: saving then keeps whatever the author does not change here.
    if (path.isEmpty()) {
        m_notRead = tr("The program cannot find its own folder, so it can neither read nor save its "
                       "settings file.");
        return;
    }
    if (ini.state() == TSettingsFile::State::Unreadable) {
        m_notRead = tr("The settings file %1 could not be read. %2\n\nThe editor shows its own starting "
                       "values. “Assign Settings and Close” keeps every setting you do not "
                       "change here, and saves only once the file can be read.")
                        .arg(QDir::toNativeSeparators(path), ini.unreadableReason());
        return;
    }
    if (ini.state() == TSettingsFile::State::Missing)
        return;
    const QString &s = SettingsSection;

    // A colour that cannot be read keeps the editor's own and is reported once everything
    // else is loaded, so that saving afterwards cannot wipe the author's texts.
    std::optional<EConvertError> failure;
    auto readColor = [&](const QString &key, TColor current) {
        try {
            return TextToColor(ini.ReadText(s, key, ColorToText(current)));
        } catch (const EConvertError &error) {
            if (!failure)
                failure = error;
            m_opened.markUnread(key);
            return current;
        }
    };
    setFormColor(readColor(QStringLiteral("FormColor"), m_formColor));
    setFontColor(readColor(QStringLiteral("FontColor"), m_fontColor));
    QFont f = font();
    ReadFontSettings(ini, f);
    applyFont(f);
    // A size beyond what is shown is kept as stored until the author chooses a font.
    const qint32 storedSize = ini.ReadNumber(s, QStringLiteral("FontSize"), f.pointSize());
    if (storedSize > MaxFontPointSize)
        m_keptFontSize = storedSize;
    // What the editor shows instead of a stored face or size it could not take is what a save
    // writes.
    if (ini.ReadText(s, QStringLiteral("FontName"), QStringLiteral("-")).isEmpty())
        m_opened.markUnread(QStringLiteral("FontName"));
    if (ini.value(s, QStringLiteral("FontSize")) && ini.ReadNumber(s, QStringLiteral("FontSize"), 0) < 1)
        m_opened.markUnread(QStringLiteral("FontSize"));
    for (const SettingKey &key : SettingKeys) {
        if (field(key))
            setFieldText(key, ini.ReadText(s, key.name, QString()));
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
            text = ColorToText(key.name == QLatin1String("FormColor") ? m_formColor : m_fontColor);
            break;
        case KeyForm::Integer:
            text = TSettingsFile::NumberText(m_keptFontSize.value_or(font().pointSize()));
            break;
        case KeyForm::Flag:
            text = TSettingsFile::FlagText(styleOf(font(), key.name));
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
    platform::BusyCursor busy;
    ini.setWhileWaiting([&busy] { busy.show(); });
    m_saving = true;
    auto saved = qScopeGuard([this] { m_saving = false; });
    ini.Update(SettingsSection, [&](const IniDocument &now) { return m_opened.merge(mine, now, &overwritten); });
    m_opened.recordSaved(ini, mine);
    if (!overwritten.isEmpty()) {
        platform::showInformation(
            tr("Another copy of the program saved the settings after this editor opened, and it "
               "had changed these settings too. Your values have replaced its values:\n\n%1")
                .arg(settingNames(overwritten)));
    }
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
            name = (key.name == QLatin1String("FormColor") ? ui->btnFormColor : ui->btnFont)->text();
            name.remove(u'&');
        }
        if (!names.contains(name))
            names << name;
    }
    return names.join(u'\n');
}

QLineEdit *TfCustomSettings::manuscriptField(int number) const
{
    return findChild<QLineEdit *>(QStringLiteral("edtManuscript%1FileName").arg(number));
}

QLineEdit *TfCustomSettings::captionField(int number) const
{
    return findChild<QLineEdit *>(QStringLiteral("edtMs%1BtnCaption").arg(number));
}

// A file-name field chooses its document from a button at its end and shows at its start what
// the reader's launcher will make of the name, as the author types it.
void TfCustomSettings::equipManuscriptField(int number)
{
    QLineEdit *edit = manuscriptField(number);
    QAction *choose =
        edit->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    choose->setObjectName(QStringLiteral("choose"));
    choose->setText(tr("Choose a document..."));
    choose->setToolTip(choose->text());
    connect(choose, &QAction::triggered, this,
            platform::guardedSlot([this, edit] { chooseManuscript(edit); }));
    QAction *mark = edit->addAction(QIcon(), QLineEdit::LeadingPosition);
    mark->setObjectName(QStringLiteral("mark"));
    mark->setVisible(false);
    connect(edit, &QLineEdit::textChanged, mark, [this, edit, mark] { showCheck(edit, mark); });
}

void TfCustomSettings::showCheck(QLineEdit *edit, QAction *mark)
{
    using V = ManuscriptCheck::Verdict;
    const ManuscriptCheck check = CheckManuscript(edit->text());
    QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
    switch (check.verdict) {
    case V::Found:
        icon = QStyle::SP_DialogApplyButton;
        break;
    case V::CaseRisk:
    case V::FullPath:
        icon = QStyle::SP_MessageBoxWarning;
        break;
    case V::CaseOnly:
    case V::Missing:
        icon = QStyle::SP_MessageBoxCritical;
        break;
    case V::Empty:
    case V::Address:
        break;
    }
    mark->setIcon(style()->standardIcon(icon));
    mark->setText(check.text);
    mark->setToolTip(check.text);
    mark->setVisible(check.verdict != V::Empty);
    edit->setToolTip(check.text);
    edit->setAccessibleDescription(check.text);
}

void TfCustomSettings::chooseManuscript(QLineEdit *edit)
{
    const QString program = platform::programFolder();
    const QString path = platform::chooseFile(program, this);
    if (path.isEmpty())
        return;
    bool besideProgram = false;
    edit->setText(ManuscriptName(path, &besideProgram));
    edit->setCursorPosition(0);
    if (!besideProgram) {
        platform::showInformation(
            tr("\u201c%1\u201d is not in the program's folder, so it is kept with its full path, "
               "which readers' computers will not have.\n\nCopy the document into the program's "
               "folder (%2) and choose it there.")
                .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(program)));
    }
}

namespace {

QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

// Documents dropped from the file manager fill the next free manuscript places in order, each
// with a caption from its name where the caption is empty.
void TfCustomSettings::dropManuscripts(const QStringList &files)
{
    QStringList left;
    int number = 1;
    for (const QString &file : files) {
        while (number <= ManuscriptCount && !manuscriptField(number)->text().trimmed().isEmpty())
            ++number;
        if (number > ManuscriptCount) {
            left << QFileInfo(file).fileName();
            continue;
        }
        manuscriptField(number)->setText(ManuscriptName(file));
        if (captionField(number)->text().isEmpty())
            captionField(number)->setText(QFileInfo(file).completeBaseName());
        ++number;
    }
    if (!left.isEmpty()) {
        platform::showInformation(
            tr("There are six manuscripts at most, and no free place was left for: %1.")
                .arg(left.join(QLatin1String(", "))));
    }
}

void TfCustomSettings::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfCustomSettings::dropEvent(QDropEvent *event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    platform::guarded([&] { dropManuscripts(files); });
}

// Saving is never blocked, but the author is told first which manuscripts the launcher will not
// find, and going back is the answer Enter gives.
bool TfCustomSettings::confirmManuscripts()
{
    QStringList problems;
    for (int number = 1; number <= ManuscriptCount; ++number) {
        const QString name = manuscriptField(number)->text();
        const ManuscriptCheck check = CheckManuscript(name);
        if (!check.found())
            problems << tr("Manuscript %1, \u201c%2\u201d: %3").arg(number).arg(name, check.text);
    }
    if (problems.isEmpty())
        return true;
    return platform::ask(tr("The launcher will not find these manuscripts:\n\n%1\n\nSave anyway?")
                             .arg(problems.join(u'\n')),
                         tr("&Save anyway"), tr("&Go back"));
}

void TfCustomSettings::btnAssignUserSettingsClick()
{
    // A save that waits keeps the window painting; a second Assign then is the same one.
    if (m_saving)
        return;
    if (!confirmManuscripts())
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
        if (!droppedFiles(drop->mimeData()).isEmpty()) {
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
    // While a button has the focus its access letter alone presses it, as Alt+letter does.
    if (qobject_cast<QAbstractButton *>(focusWidget()) && event->modifiers() == Qt::NoModifier) {
        for (QPushButton *button : {ui->btnAssignUserSettings, ui->btnFormColor, ui->btnFont}) {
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
    if (const auto chosen = platform::chooseColor(platform::paintColor(m_formColor), this))
        setFormColor(platform::storedColor(*chosen));
}

void TfCustomSettings::btnFontClick()
{
    const QColor current = platform::paintColor(m_fontColor);
    const auto chosen = platform::chooseFont({font(), current}, this);
    if (!chosen || (chosen->font == font() && chosen->color == current))
        return;
    // An unchanged colour keeps its name (a desktop colour stays one).
    if (chosen->color != current)
        setFontColor(platform::storedColor(chosen->color));
    applyFont(chosen->font);
    m_keptFontSize.reset();
}

void TfCustomSettings::pumniHelpClick()
{
    OpenHelpDocument();
}

void TfCustomSettings::setFormColor(TColor color)
{
    m_formColor = color;
    platform::setBackgroundColor(this, color);
}

void TfCustomSettings::setFontColor(TColor color)
{
    m_fontColor = color;
    platform::setTextColor(this, color);
}

// The window's controls go into a frameless, transparent scroll area that fills it: at a font
// too large for the screen the window stays on the screen and its contents scroll.
void TfCustomSettings::placeInScrollArea()
{
    const QList<QWidget *> tabOrder = platform::tabStops(this);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    ui->Panel1->setParent(content);
    ui->btnAssignUserSettings->setParent(content);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    m_content = content;
    m_layout = std::make_unique<ScaledLayout>(content);
    content->resize(m_layout->declaredSize());
}

void TfCustomSettings::applyFont(const QFont &font)
{
    setFont(font);
    // The declared layout where the texts fit in it, else the same grown to fit them; the window
    // grows with it as far as the screen allows.
    m_layout->apply();
    m_content->resize(m_layout->size());
    QSize outer = OuterSize + (m_layout->size() - m_layout->declaredSize());
    if (const QScreen *screen = this->screen())
        outer = outer.boundedTo(screen->availableGeometry().size());
    m_outer->resize(outer);
}

void ShowCustomSettings(std::function<void()> applyToLauncher)
{
    TfCustomSettings editor(std::move(applyToLauncher));
    editor.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&editor, &TfCustomSettings::closed, &loop, &QEventLoop::quit);
    editor.show();
    loop.exec(QEventLoop::DialogExec);
}

} // namespace folionix
