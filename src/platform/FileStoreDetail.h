#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// What the two systems' halves of FileStore share: how a save's temporary file is named.
namespace folionix::platform::detail {

inline constexpr char TemporarySuffix[] = ".saving";

// ".<name>.<8 letters or digits>.saving" beside the file.
QString temporaryPrefix(const QString &resolvedPath);
QString newTemporaryPath(const QString &resolvedPath);
void clearLeftoverTemporaries(const QString &resolvedPath);

// Reads at most size bytes through readSome (which returns the bytes it read, 0 at the end, or
// -1 on an error); nothing on an error.
std::optional<QByteArray> readAtMost(qint64 size, const std::function<qint64(char *, qint64)> &readSome);

} // namespace folionix::platform::detail
