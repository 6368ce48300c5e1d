#include "page/OwnMark.h"

#include <QCryptographicHash>

namespace folionix::page {

namespace {

QByteArray checksum(QByteArray bytes)
{
    // Line ends and a byte-order mark that a copy to another system may have changed do not
    // make the file a stranger's.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    bytes.replace("\r\n", "\n");
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

QByteArray withOwnMark(const QByteArray &body, const QByteArray &start, const QByteArray &end,
                       const QByteArray &lineEnd)
{
    return body + start + checksum(body) + end + lineEnd;
}

bool carriesOwnMark(const QByteArray &bytes, const QByteArray &start, const QByteArray &end)
{
    const qsizetype mark = bytes.lastIndexOf(start);
    if (mark < 0)
        return false;
    QByteArray line = bytes.mid(mark + start.size());
    if (line.endsWith("\r\n"))
        line.chop(2);
    else if (line.endsWith('\n'))
        line.chop(1);
    return line.size() == 64 + end.size() && line.endsWith(end) &&
           line.left(64) == checksum(bytes.left(mark));
}

} // namespace folionix::page
