#include "files/Paths.h"

#include "files/Utf8.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <climits>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folionix::files {

namespace {

constexpr char16_t EscapeBase = 0xDC00; // + the byte, for bytes 0x80..0xFF

} // namespace

QString decodePath(const QByteArray &native)
{
    if (native.isValidUtf8())
        return QString::fromUtf8(native);
    QString out;
    out.reserve(native.size());
    for (qsizetype i = 0; i < native.size();) {
        const std::optional<Utf8Char> c = utf8CharAt(native, i);
        if (!c) {
            out += QChar(char16_t(EscapeBase + static_cast<unsigned char>(native[i])));
            ++i;
            continue;
        }
        if (c->code >= 0x10000)
            out += QChar(QChar::highSurrogate(c->code)), out += QChar(QChar::lowSurrogate(c->code));
        else
            out += QChar(char16_t(c->code));
        i += c->length;
    }
    return out;
}

QByteArray encodePath(const QString &path)
{
    // A low surrogate that follows no high one is an escaped byte.
    auto isEscape = [&](qsizetype i) {
        const char16_t c = path[i].unicode();
        return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF &&
               (i == 0 || !path[i - 1].isHighSurrogate());
    };
    qsizetype from = 0;
    QByteArray out;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isEscape(i))
            continue;
        out += QStringView(path).sliced(from, i - from).toUtf8();
        out += char(path[i].unicode() - EscapeBase);
        from = i + 1;
    }
    if (from == 0)
        return path.toUtf8();
    out += QStringView(path).sliced(from).toUtf8();
    return out;
}

namespace {

bool isFolderPath(const QByteArray &path)
{
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The file this program was loaded from, as the kernel names the mapping that holds this very
// code: right also when the program was started through the dynamic loader (which /proc/self/exe
// names instead) and when it was replaced or removed while it runs (" (deleted)" after its name).
std::optional<QByteArray> mappedProgram()
{
    const auto here = reinterpret_cast<quintptr>(&mappedProgram);
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // "start-end perms offset device inode   path"; only the path holds a '/'.
        const qsizetype dash = line.indexOf('-'), space = line.indexOf(' '), at = line.indexOf('/');
        bool startOk = false, endOk = false;
        const quintptr start = line.left(dash).toULongLong(&startOk, 16);
        const quintptr end = line.mid(dash + 1, space - dash - 1).toULongLong(&endOk, 16);
        if (!startOk || !endOk || here < start || here >= end)
            continue;
        if (at < 0)
            return std::nullopt;
        const QByteArray path = line.mid(at);
        auto exists = [](const QByteArray &candidate) {
            struct stat info {};
            return ::stat(candidate.constData(), &info) == 0;
        };
        if (exists(path))
            return path;
        // Replaced (an update unpacked over it) or removed since it started: the author's folder
        // is still where it was, and the settings file beside the program's name in it.
        const QByteArray deleted(" (deleted)");
        if (path.endsWith(deleted)) {
            const QByteArray named = path.chopped(deleted.size());
            const qsizetype slash = named.lastIndexOf('/');
            if (isFolderPath(slash == 0 ? QByteArray("/") : named.left(slash)))
                return named;
            return std::nullopt;
        }
        // The kernel writes a line break in a name as "\012".
        const QByteArray unescaped = QByteArray(path).replace("\\012", "\n");
        return exists(unescaped) ? std::optional<QByteArray>(unescaped) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> executablePath()
{
    if (const std::optional<QByteArray> program = mappedProgram())
        return decodePath(*program);
    // Without /proc the program cannot tell where it lies: nothing is written then.
    return std::nullopt;
}

QString currentFolder()
{
    std::vector<char> buffer(PATH_MAX);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return QString();
        buffer.resize(buffer.size() * 2);
    }
    return decodePath(QByteArray(buffer.data()));
}

bool pathExists(const QString &path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(encodePath(path).constData(), &info) == 0;
}

bool isRegularFile(const QString &path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(encodePath(path).constData(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

bool isFolder(const QString &path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(encodePath(path).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode);
}

QStringList folderEntries(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(encodePath(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << decodePath(name);
    }
    ::closedir(dir);
    return names;
}

} // namespace folionix::files
