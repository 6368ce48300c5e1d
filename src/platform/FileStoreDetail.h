#pragma once

#include <QString>

// What the two systems' halves of FileStore share: how a save's temporary file is named.
namespace folionix::platform::detail {

inline constexpr char TemporarySuffix[] = ".saving";

// ".<name>.<8 letters or digits>.saving" beside the file.
QString temporaryPrefix(const QString &resolvedPath);
QString newTemporaryPath(const QString &resolvedPath);
void clearLeftoverTemporaries(const QString &resolvedPath);

} // namespace folionix::platform::detail
