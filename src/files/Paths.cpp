/*
 * Cuts executablePath at its last '/', giving "/" when that is the first character or there is
 * none, and "" when the path is unknown.
 */
#include "files/Paths.h"

namespace folionix::files {

QString programFolder()
{
    const std::optional<QString> program = executablePath();
    if (!program)
        return QString();
    const qsizetype slash = program->lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : program->left(slash);
}

} // namespace folionix::files
