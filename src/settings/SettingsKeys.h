#pragma once

#include <QLatin1String>
#include <QString>

#include <array>

namespace folionix {

inline const QString SettingsSection = QStringLiteral("UserFormSettings");

inline constexpr int ManuscriptCount = 6;

// How a key's text is read and written.
enum class KeyForm { Text, Color, Integer, Flag };

// The 24 keys, in the order the editor writes them.
enum class Key {
    FormCaption,
    LabelCaption,
    EmailOrURL,
    Button1,
    Button2,
    Button3,
    Button4,
    Button5,
    Button6,
    Manuscript1,
    Manuscript2,
    Manuscript3,
    Manuscript4,
    Manuscript5,
    Manuscript6,
    InfoButtonText,
    FormColor,
    FontColor,
    FontName,
    FontSize,
    FontBold,
    FontItalics,
    FontUnderline,
    FontStrikeout,
};

struct SettingKey {
    Key key;
    QLatin1String name;
    KeyForm form;
    // The value a missing key stands for, where the program has one fixed value for it: the
    // launcher's colours and the font styles. Null where a missing key leaves a window's own
    // value as it is (its declared captions, its font).
    QLatin1String defaultText;
    // The settings editor's control that holds a text key; empty for the appearance keys,
    // which live in the editor's own colour and font.
    QLatin1String editorControl;
};

// All 24 keys in the order the editor writes them, the only place their names are written;
// saving, loading, the launcher, the page and the tools are driven from here.
inline constexpr std::array<SettingKey, 24> SettingKeys = {{
    {Key::FormCaption, QLatin1String("FormCaption"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtFormCaption")},
    {Key::LabelCaption, QLatin1String("LabelCaption"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtLabelCaption")},
    {Key::EmailOrURL, QLatin1String("EmailOrURL"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtEmailAddressOrWebSite")},
    {Key::Button1, QLatin1String("Button1"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtMs1BtnCaption")},
    {Key::Button2, QLatin1String("Button2"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtMs2BtnCaption")},
    {Key::Button3, QLatin1String("Button3"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtMs3BtnCaption")},
    {Key::Button4, QLatin1String("Button4"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtMs4BtnCaption")},
    {Key::Button5, QLatin1String("Button5"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtMs5BtnCaption")},
    {Key::Button6, QLatin1String("Button6"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtMs6BtnCaption")},
    {Key::Manuscript1, QLatin1String("Manuscript1"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtManuscript1FileName")},
    {Key::Manuscript2, QLatin1String("Manuscript2"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtManuscript2FileName")},
    {Key::Manuscript3, QLatin1String("Manuscript3"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtManuscript3FileName")},
    {Key::Manuscript4, QLatin1String("Manuscript4"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtManuscript4FileName")},
    {Key::Manuscript5, QLatin1String("Manuscript5"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtManuscript5FileName")},
    {Key::Manuscript6, QLatin1String("Manuscript6"), KeyForm::Text, QLatin1String(),
     QLatin1String("edtManuscript6FileName")},
    {Key::InfoButtonText, QLatin1String("InfoButtonText"), KeyForm::Text, QLatin1String(),
     QLatin1String("mmoInfo")},
    {Key::FormColor, QLatin1String("FormColor"), KeyForm::Color, QLatin1String("clCream"),
     QLatin1String()},
    {Key::FontColor, QLatin1String("FontColor"), KeyForm::Color, QLatin1String("clBlack"),
     QLatin1String()},
    {Key::FontName, QLatin1String("FontName"), KeyForm::Text, QLatin1String(), QLatin1String()},
    {Key::FontSize, QLatin1String("FontSize"), KeyForm::Integer, QLatin1String(), QLatin1String()},
    {Key::FontBold, QLatin1String("FontBold"), KeyForm::Flag, QLatin1String("0"), QLatin1String()},
    {Key::FontItalics, QLatin1String("FontItalics"), KeyForm::Flag, QLatin1String("0"),
     QLatin1String()},
    {Key::FontUnderline, QLatin1String("FontUnderline"), KeyForm::Flag, QLatin1String("0"),
     QLatin1String()},
    {Key::FontStrikeout, QLatin1String("FontStrikeout"), KeyForm::Flag, QLatin1String("0"),
     QLatin1String()},
}};

constexpr const SettingKey &settingKey(Key key)
{
    return SettingKeys[size_t(key)];
}
inline QString keyName(Key key)
{
    return settingKey(key).name;
}
inline QString defaultText(Key key)
{
    return settingKey(key).defaultText;
}

// The four font styles, in the order they are read and written.
inline constexpr std::array<Key, 4> FontStyleKeys = {Key::FontBold, Key::FontItalics,
                                                     Key::FontUnderline, Key::FontStrikeout};

// The keys of manuscript place number (1 to ManuscriptCount): its button's caption and its file.
constexpr Key buttonKey(int number)
{
    return Key(int(Key::Button1) + number - 1);
}
constexpr Key manuscriptKey(int number)
{
    return Key(int(Key::Manuscript1) + number - 1);
}

// The largest point size the font dialog offers and the windows show: larger ones stall text
// layout and mean nothing in windows this small. A face name longer than the font dialog's 31
// characters is cut there.
inline constexpr int MaxFontPointSize = 144;
inline constexpr int MaxFaceNameLength = 31;

} // namespace folionix
