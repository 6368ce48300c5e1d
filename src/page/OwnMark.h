#pragma once

#include <QByteArray>

namespace folionix::page {

// What the program writes beside the settings file ends with one line that marks it as its own:
// <start><SHA-256 of everything before that line, in hex><end>. A copy whose line ends changed
// (LF to CR LF or back) or that gained or lost a UTF-8 byte-order mark still counts as the same
// file; any other change, or a mark that is not on the last line, makes it somebody else's.
QByteArray withOwnMark(const QByteArray &body, const QByteArray &start, const QByteArray &end,
                       const QByteArray &lineEnd);
bool carriesOwnMark(const QByteArray &bytes, const QByteArray &start, const QByteArray &end);

} // namespace folionix::page
