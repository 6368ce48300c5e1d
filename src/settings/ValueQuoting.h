#pragma once

#include <QString>
#include <QStringView>

// How a value is written in a settings line and read back. A value that would not survive as it
// is (blanks at either end, control characters, quotes around it) is written in double quotes,
// with backslash escapes for backslash, quote, LF, CR, tab and the other control characters
// (\xHH); any other value is written as it is. Reading takes a value in double quotes out of
// them, and decodes its escapes when every backslash in it starts one of those; any other value
// is taken as it is, so backslashes in paths stay literal.
namespace folionix::ini {

QString encodeValue(QStringView value);
QString decodeValue(QStringView stored);

} // namespace folionix::ini
