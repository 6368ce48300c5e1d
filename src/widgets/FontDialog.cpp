#include "widgets/FontDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace folionix::widgets {

namespace {

struct Style {
    const char *name;
    const char *caption;
    bool (QFont::*get)() const;
    void (QFont::*set)(bool);
};

const std::array<Style, 4> Styles = {{
    {"bold", QT_TRANSLATE_NOOP("folionix", "&Bold"), &QFont::bold, &QFont::setBold},
    {"italic", QT_TRANSLATE_NOOP("folionix", "&Italic"), &QFont::italic, &QFont::setItalic},
    {"underline", QT_TRANSLATE_NOOP("folionix", "&Underline"), &QFont::underline,
     &QFont::setUnderline},
    {"strikeout", QT_TRANSLATE_NOOP("folionix", "S&trikeout"), &QFont::strikeOut,
     &QFont::setStrikeOut},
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
    : QDialog(parent), m_initial(initial), m_color(initial.color), m_check(std::move(check))
{
    setWindowTitle(QCoreApplication::translate("folionix", "Font"));

    auto *familyLabel = new QLabel(QCoreApplication::translate("folionix", "&Font:"), this);
    m_family = new QLineEdit(initial.font.family(), this);
    m_family->setObjectName(QStringLiteral("family"));
    familyLabel->setBuddy(m_family);
    m_families = new QListWidget(this);
    m_families->setObjectName(QStringLiteral("families"));
    QStringList families = installedFamilies();
    // The face the settings name is offered first when the system does not have it by that name.
    if (!families.contains(initial.font.family(), Qt::CaseInsensitive))
        families.prepend(initial.font.family());
    m_families->addItems(families);
    const QList<QListWidgetItem *> current =
        m_families->findItems(initial.font.family(), Qt::MatchFixedString);
    if (!current.isEmpty())
        m_families->setCurrentItem(current.first());

    auto *sizeLabel = new QLabel(QCoreApplication::translate("folionix", "&Size:"), this);
    m_size = new QSpinBox(this);
    m_size->setObjectName(QStringLiteral("size"));
    m_size->setRange(1, largestSize);
    m_size->setValue(qBound(1, initial.font.pointSize(), largestSize));
    sizeLabel->setBuddy(m_size);

    auto *effects = new QGroupBox(QCoreApplication::translate("folionix", "Style"), this);
    auto *effectsLayout = new QVBoxLayout(effects);
    for (size_t i = 0; i < Styles.size(); ++i) {
        m_styles[i] =
            new QCheckBox(QCoreApplication::translate("folionix", Styles[i].caption), effects);
        m_styles[i]->setObjectName(QLatin1String(Styles[i].name));
        m_styles[i]->setChecked((initial.font.*Styles[i].get)());
        effectsLayout->addWidget(m_styles[i]);
        connect(m_styles[i], &QCheckBox::toggled, this, [this, i] {
            m_styleTouched[i] = true;
            showSample();
        });
    }

    m_colour = new QPushButton(QCoreApplication::translate("folionix", "Text &colour..."), this);
    m_colour->setObjectName(QStringLiteral("colour"));
    // Enter on any field, this button included, confirms the dialog.
    m_colour->setAutoDefault(false);
    showSwatch(m_colour, m_color);

    m_sample = new QLabel(QCoreApplication::translate("folionix", "AaBbYyZz 123"), this);
    m_sample->setObjectName(QStringLiteral("sample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFrameShape(QFrame::StyledPanel);
    m_sample->setMinimumSize(240, 60);
    m_sample->setAutoFillBackground(true);
    m_said = new QLabel(this);
    m_said->setObjectName(QStringLiteral("said"));
    m_said->setWordWrap(true);
    m_said->setTextFormat(Qt::PlainText);
    m_said->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(familyLabel, 0, 0);
    grid->addWidget(sizeLabel, 0, 1);
    grid->addWidget(m_family, 1, 0);
    grid->addWidget(m_size, 1, 1, Qt::AlignTop);
    grid->addWidget(m_families, 2, 0, 2, 1);
    grid->addWidget(effects, 2, 1);
    grid->addWidget(m_colour, 3, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_sample);
    layout->addWidget(m_said);
    layout->addWidget(buttons);

    connect(m_family, &QLineEdit::textEdited, this, &FontDialog::familyTyped);
    connect(m_families, &QListWidget::currentItemChanged, this, &FontDialog::familyPicked);
    connect(m_size, &QSpinBox::valueChanged, this, [this] {
        m_sizeTouched = true;
        showSample();
    });
    connect(m_colour, &QPushButton::clicked, this, &FontDialog::chooseColour);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_family->setFocus();
    showSample();
}

// Typing a family selects the first one that starts so; the styles stay as they are.
void FontDialog::familyTyped(const QString &text)
{
    m_familyTouched = true;
    const QList<QListWidgetItem *> matches =
        m_families->findItems(text, Qt::MatchStartsWith | Qt::MatchCaseSensitive) +
        m_families->findItems(text, Qt::MatchStartsWith);
    m_updating = true;
    if (!matches.isEmpty())
        m_families->setCurrentItem(matches.first());
    m_updating = false;
    showSample();
}

void FontDialog::familyPicked()
{
    if (m_updating || !m_families->currentItem())
        return;
    m_familyTouched = true;
    m_family->setText(m_families->currentItem()->text());
    showSample();
}

// The family typed where it names one (in any letter case) or where nothing matches it (a face
// the reader's system may have); else the one it selected.
QString FontDialog::chosenFamily() const
{
    const QString typed = m_family->text().trimmed();
    const QList<QListWidgetItem *> exact = m_families->findItems(typed, Qt::MatchFixedString);
    if (!exact.isEmpty())
        return exact.first()->text();
    const QListWidgetItem *selected = m_families->currentItem();
    if (selected && !typed.isEmpty() && selected->text().startsWith(typed, Qt::CaseInsensitive))
        return selected->text();
    return typed.isEmpty() ? m_initial.font.family() : typed;
}

void FontDialog::chooseColour()
{
    if (const auto chosen = chooseColor(m_color, this)) {
        m_color = *chosen;
        m_colourTouched = true;
        showSwatch(m_colour, m_color);
        showSample();
    }
}

void FontDialog::showSample()
{
    const FontChoice now = choice();
    QFont shown = now.font;
    shown.setPointSize(qMin(shown.pointSize(), 48)); // a sample, not the whole font
    m_sample->setFont(shown);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, now.color);
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    m_sample->setPalette(palette);
    const QString said = m_check ? m_check(now.font) : QString();
    m_said->setText(said);
    m_said->setVisible(!said.isEmpty());
}

FontChoice FontDialog::choice() const
{
    FontChoice chosen = m_initial;
    if (m_familyTouched)
        chosen.font.setFamily(chosenFamily());
    if (m_sizeTouched)
        chosen.font.setPointSize(m_size->value());
    for (size_t i = 0; i < Styles.size(); ++i) {
        if (m_styleTouched[i])
            (chosen.font.*Styles[i].set)(m_styles[i]->isChecked());
    }
    if (m_colourTouched)
        chosen.color = m_color;
    return chosen;
}

} // namespace folionix::widgets
