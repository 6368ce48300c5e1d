#pragma once

#include <QString>

namespace folionix::files {

// A text shortened for showing: its first `length` characters, never cutting a character in two
// (the last one may stay out), then "…"; a text no longer than that as it is. Captions, names
// in reports and message boxes are all cut by this one rule.
QString cutWithEllipsis(const QString &text, qsizetype length);

} // namespace folionix::files
