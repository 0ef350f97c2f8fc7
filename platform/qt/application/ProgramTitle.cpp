#include "application/ProgramTitle.h"

#include <QFileInfo>

namespace platform {

namespace {

constexpr int longestProgramPath = 255;

} // namespace

QString ProgramTitle::fromPath(const QString& programPath)
{
    // The path is read into room for 255 characters: of a longer one, only
    // its start is there to take the name from.
    qsizetype end = 0;
    for (int characters = 0; characters < longestProgramPath && end < programPath.size(); ++characters)
        end += programPath.at(end).isHighSurrogate() && end + 1 < programPath.size() ? 2 : 1;
    const QString name = QFileInfo(programPath.left(end)).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

} // namespace platform
