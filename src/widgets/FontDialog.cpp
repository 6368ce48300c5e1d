#include "widgets/FontDialog.h"

#include "ui_FontDialog.h"

#include <QFontDatabase>
#include <QRegularExpression>

namespace folionix::widgets {

namespace {

// The styles the settings know, in the order of FontDialog::m_styles.
struct Style {
    bool (QFont::*get)() const;
    void (QFont::*set)(bool);
};

const std::array<Style, 4> Styles = {{
    {&QFont::bold, &QFont::setBold},
    {&QFont::italic, &QFont::setItalic},
    {&QFont::underline, &QFont::setUnderline},
    {&QFont::strikeOut, &QFont::setStrikeOut},
}};

// Installed families by the names a settings file would hold: the foundry Qt adds where two
// foundries make a family ("URW Bookman [urw]") is no part of the name.
QStringList installedFamilies()
{
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList families;
    for (QString family : QFontDatabase::families())
        families << family.remove(foundry);
    families.removeDuplicates();
    return families;
}

void showSwatch(QPushButton *button, const QColor &color)
{
    QPixmap swatch(32, 14);
    swatch.fill(color);
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

} // namespace

FontDialog::FontDialog(const FontChoice &initial, int largestSize, QWidget *parent, FontCheck check)
    : QDialog(parent), ui(std::make_unique<Ui::FontDialog>()), m_initial(initial),
      m_color(initial.color), m_check(std::move(check))
{
    ui->setupUi(this);
    m_styles = {ui->bold, ui->italic, ui->underline, ui->strikeout};
    showInitial(largestSize);

    connect(ui->family, &QLineEdit::textEdited, this, &FontDialog::familyTyped);
    connect(ui->families, &QListWidget::currentItemChanged, this, &FontDialog::familyPicked);
    connect(ui->size, &QSpinBox::valueChanged, this, &FontDialog::sizeChanged);
    for (size_t i = 0; i < m_styles.size(); ++i)
        connect(m_styles[i], &QCheckBox::toggled, this, [this, i] { styleToggled(i); });
    connect(ui->colour, &QPushButton::clicked, this, &FontDialog::chooseColour);
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showSample();
}

FontDialog::~FontDialog() = default;

// The fields as the font it starts from has them, before any of them tells of a change.
void FontDialog::showInitial(int largestSize)
{
    const QString family = m_initial.font.family();
    ui->family->setText(family);
    QStringList families = installedFamilies();
    // The face the settings name is offered first when the system does not have it by that name.
    if (!families.contains(family, Qt::CaseInsensitive))
        families.prepend(family);
    ui->families->addItems(families);
    const QList<QListWidgetItem *> current = ui->families->findItems(family, Qt::MatchFixedString);
    if (!current.isEmpty())
        ui->families->setCurrentItem(current.first());
    ui->size->setRange(1, largestSize);
    ui->size->setValue(qBound(1, m_initial.font.pointSize(), largestSize));
    for (size_t i = 0; i < Styles.size(); ++i)
        m_styles[i]->setChecked((m_initial.font.*Styles[i].get)());
    showSwatch(ui->colour, m_color);
    // Enter on any field, the colour button included, confirms the dialog.
    ui->buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    ui->buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    ui->family->setFocus();
}

// Typing a family selects the first one that starts so; the styles stay as they are.
void FontDialog::familyTyped(const QString &text)
{
    m_familyTouched = true;
    const QList<QListWidgetItem *> matches =
        ui->families->findItems(text, Qt::MatchStartsWith | Qt::MatchCaseSensitive) +
        ui->families->findItems(text, Qt::MatchStartsWith);
    m_updating = true;
    if (!matches.isEmpty())
        ui->families->setCurrentItem(matches.first());
    m_updating = false;
    showSample();
}

void FontDialog::familyPicked()
{
    if (m_updating || !ui->families->currentItem())
        return;
    m_familyTouched = true;
    ui->family->setText(ui->families->currentItem()->text());
    showSample();
}

// The family typed where it names one (in any letter case) or where nothing matches it (a face
// the reader's system may have); else the one it selected.
QString FontDialog::chosenFamily() const
{
    const QString typed = ui->family->text().trimmed();
    const QList<QListWidgetItem *> exact = ui->families->findItems(typed, Qt::MatchFixedString);
    if (!exact.isEmpty())
        return exact.first()->text();
    const QListWidgetItem *selected = ui->families->currentItem();
    if (selected && !typed.isEmpty() && selected->text().startsWith(typed, Qt::CaseInsensitive))
        return selected->text();
    return typed.isEmpty() ? m_initial.font.family() : typed;
}

void FontDialog::sizeChanged()
{
    m_sizeTouched = true;
    showSample();
}

void FontDialog::styleToggled(size_t style)
{
    m_styleTouched[style] = true;
    showSample();
}

void FontDialog::chooseColour()
{
    if (const auto chosen = chooseColor(m_color, this)) {
        m_color = *chosen;
        m_colourTouched = true;
        showSwatch(ui->colour, m_color);
        showSample();
    }
}

void FontDialog::showSample()
{
    const FontChoice now = choice();
    QFont shown = now.font;
    shown.setPointSize(qMin(shown.pointSize(), 48)); // a sample, not the whole font
    ui->sample->setFont(shown);
    QPalette palette = ui->sample->palette();
    palette.setColor(QPalette::WindowText, now.color);
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    ui->sample->setPalette(palette);
    // What the check says of the font, under the sample; nothing shows when it says nothing.
    const QString said = m_check ? m_check(now.font) : QString();
    ui->said->setText(said);
    ui->said->setVisible(!said.isEmpty());
}

FontChoice FontDialog::choice() const
{
    FontChoice chosen = m_initial;
    if (m_familyTouched)
        chosen.font.setFamily(chosenFamily());
    if (m_sizeTouched)
        chosen.font.setPointSize(ui->size->value());
    for (size_t i = 0; i < Styles.size(); ++i) {
        if (m_styleTouched[i])
            (chosen.font.*Styles[i].set)(m_styles[i]->isChecked());
    }
    if (m_colourTouched)
        chosen.color = m_color;
    return chosen;
}

} // namespace folionix::widgets
