#pragma once

#include "pack/BookContents.h"

#include <QString>

#include <functional>

namespace folionix::pack {

struct PackResult {
    enum class Status { Written, Refused, Cancelled, Failed };
    Status status = Status::Failed;
    QString message; // why it was refused or failed
    quint64 zipSize = 0;
};

// Called now and then with the bytes packed so far of book.totalSize; returns false to stop.
using PackProgress = std::function<bool(quint64 done, quint64 total)>;

// Writes the book to a zip at destination. The zip appears whole or not at all: it is written
// to a temporary beside the destination, flushed to the disk and renamed over it; on a refusal,
// a failure or a stop nothing is left. Missing manuscripts are packed without (the caller has
// asked); a refusal of the book or of the destination writes nothing.
PackResult packBook(const BookContents &book, const QString &destination,
                    const PackProgress &progress = {});

} // namespace folionix::pack
