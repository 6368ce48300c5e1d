#pragma once

#include <QString>

namespace folionix {

// A stored text as the program shows it in a caption, a title, on a button or in a menu: no
// window is wide enough for more than a few hundred characters, and a window system refuses
// megabytes (X11 drops the connection), so longer text is cut with an ellipsis, never inside a
// character. What is stored stays whole.
inline constexpr qsizetype MaxShownLength = 1000;
QString shownText(const QString &text);

// The caption as the reader sees it: "&" access keys removed, "&&" as one "&".
QString plainCaption(const QString &caption);
// The Info text as the reader sees it: "&&" as one "&", a lone "&" as it is.
QString infoText(const QString &stored);

// Whether a stored address is one the program passes on as it is: "mailto:", "http:" or
// "https:", in any case.
bool isWebAddress(const QString &value);
// What the link line hands over: such an address as it is; any other value is an e-mail
// address and gets "mailto:" in front, so a settings file cannot make the link open a local
// file, a share or a script.
QString linkTarget(const QString &value);

// A stored value that holds nothing but blanks and control characters names nothing.
bool isBlankValue(const QString &value);

// The manuscripts a settings file shows: up to the last one whose name is not blank (0 when all
// are), blank ones before it included.
class TSettingsFile;
qint32 NamedManuscriptCount(const TSettingsFile &ini);

} // namespace folionix
