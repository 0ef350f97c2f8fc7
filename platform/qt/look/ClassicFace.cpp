#include "look/ClassicFace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include <array>

namespace platform {

namespace {

struct Strike {
    int characterHeight; // the cell without its internal leading
    int cellHeight;
};

// The classic face's strikes at 96 pixels per inch up to 14 points, its
// cell's height being its text height. The face as it comes with the
// program has the first three; the 24-pixel one, for character heights
// from 19, it lacks.
constexpr std::array<Strike, 4> classicStrikes{{{11, 13}, {13, 16}, {16, 20}, {19, 24}}};
constexpr std::size_t strikesOfThisFace = 3;

// The classic face's next strike, 18 points, has a character height of 24;
// of it and those above, this program knows no more than the height asked for.
constexpr int beyondClassicStrikes = 24;

std::array<bool, strikesOfThisFace> loaded{};

} // namespace

void ClassicFace::load()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QLatin1String(TIRELON_FONTS_FROM_PROGRAM));
    for (std::size_t i = 0; i < strikesOfThisFace; ++i) {
        const QString file
            = folder.filePath(QStringLiteral("ms_sans_serif-%1.ttf").arg(classicStrikes[i].cellHeight));
        loaded[i] = QFontDatabase::addApplicationFont(file) >= 0;
    }
}

int ClassicFace::cellFor(int characterHeight)
{
    if (characterHeight >= beyondClassicStrikes)
        return 0;
    int cell = classicStrikes.front().cellHeight;
    for (const Strike& strike : classicStrikes)
        if (strike.characterHeight <= characterHeight)
            cell = strike.cellHeight;
    return cell;
}

std::optional<QFont> ClassicFace::at(int characterHeight)
{
    const int cell = cellFor(characterHeight);
    for (std::size_t i = 0; i < strikesOfThisFace; ++i)
        if (classicStrikes[i].cellHeight == cell && loaded[i]) {
            QFont font{QLatin1String(family)};
            font.setPixelSize(cell);
            return font;
        }
    return std::nullopt;
}

} // namespace platform
