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

// The strikes of the face as it comes with the program.
constexpr std::array<Strike, 3> strikes{{{11, 13}, {13, 16}, {16, 20}}};

// The classic face's next cell, 24 pixels for a character height of 19, is
// one this face lacks. From there on the stand-in is nearer: Carlito at 19
// pixels is 23 high, against the 20 of the largest strike.
constexpr int firstMissingCharacterHeight = 19;

std::array<bool, strikes.size()> loaded{};

} // namespace

void ClassicFace::load()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QLatin1String(TIRELON_FONTS_FROM_PROGRAM));
    for (std::size_t i = 0; i < strikes.size(); ++i) {
        const QString file
            = folder.filePath(QStringLiteral("ms_sans_serif-%1.ttf").arg(strikes[i].cellHeight));
        loaded[i] = QFontDatabase::addApplicationFont(file) >= 0;
    }
}

int ClassicFace::cellFor(int characterHeight)
{
    if (characterHeight >= firstMissingCharacterHeight)
        return 0;
    int cell = strikes.front().cellHeight;
    for (const Strike& strike : strikes)
        if (strike.characterHeight <= characterHeight)
            cell = strike.cellHeight;
    return cell;
}

std::optional<QFont> ClassicFace::at(int characterHeight)
{
    const int cell = cellFor(characterHeight);
    for (std::size_t i = 0; i < strikes.size(); ++i)
        if (strikes[i].cellHeight == cell && loaded[i]) {
            QFont font{QLatin1String(family)};
            font.setPixelSize(cell);
            return font;
        }
    return std::nullopt;
}

} // namespace platform
