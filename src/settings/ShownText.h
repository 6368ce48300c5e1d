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

// A stored value that holds nothing but blanks and control characters names nothing.
bool isBlankValue(const QString &value);

} // namespace folionix
