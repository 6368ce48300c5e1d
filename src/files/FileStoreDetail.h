#pragma once

#include "files/FileStore.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// What updateFile rests on: one implementation per system, and what the two share.
namespace folionix::files::detail {

inline constexpr char TemporarySuffix[] = ".saving";

// ".<name>.<8 letters or digits>.saving" beside the file.
QString temporaryPrefix(const QString &resolvedPath);
QString newTemporaryPath(const QString &resolvedPath);
// Removes temporaries that killed saves left; only for a save that holds the lock (every
// save holds it while it writes its temporary). Only those untouched for AbandonedAge: a save
// writes and renames its temporary in far less, so even where some program's lock failed,
// none is removed while a save writes it.
inline constexpr std::chrono::milliseconds AbandonedAge{10000};
void clearLeftoverTemporaries(const QString &resolvedPath);

#ifndef _WIN32
// How long ago a file last changed (its stat's st_mtim), by this computer's clock; 0 when later.
qint64 msSince(const struct timespec &changed);
#endif

// Reads at most size bytes through readSome (which returns the bytes it read, 0 at the end, or
// -1 on an error); nothing on an error.
std::optional<QByteArray> readAtMost(qint64 size,
                                     const std::function<qint64(char *, qint64)> &readSome);

// Where the path leads, every link followed as the system follows it; empty on a failure.
QString resolveFilePath(const QString &path, FileFailure *failure);

// Whether this account may replace the file at a resolved path: its folder may be written,
// and the file, when there, is a regular file that may be written. A file or folder marked
// read-only counts as refused even for an account the system would let through anyway.
FileFailure checkReplaceable(const QString &resolvedPath);

// What has a name, its last part not followed if it is a link.
enum class NameHolds { Nothing, SingleFile, Other };
NameHolds whatIsAt(const QString &path);

// Puts bytes in place of the file at a resolved path: a new file beside it, flushed to the
// disk, then renamed over it. When the file no longer has the expected stamp (someone wrote it
// since it was read, or put something else in its place), nothing is replaced and *changed is
// set; where the system can swap two names in one step, that check and the replacement are one.
FileFailure writeReplacement(const QString &resolvedPath, const QByteArray &bytes,
                             const FileStamp &expected, bool *changed);

} // namespace folionix::files::detail
