#include "application/ProgramTitle.h"

#include "rules/ProgramFileTitle.h"

namespace platform {

namespace {

// The path is read into room for 255 characters: of a longer one, only
// its start is there to take the name from.
constexpr std::size_t longestProgramPath = 255;

std::u16string lowerCase(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdU16String();
}

} // namespace

QString ProgramTitle::fromPath(const QString& programPath)
{
    return QString::fromStdU16String(ProgramFileTitle::of(programPath.toStdU16String(),
        {.separator = u'/', .longest = longestProgramPath, .lowerCase = lowerCase}));
}

} // namespace platform
