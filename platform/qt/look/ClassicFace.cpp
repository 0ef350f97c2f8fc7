#include "look/ClassicFace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

std::array<bool, strikesOfThisFace> loaded{};

// A strike, drawn at a whole multiple of its size.
struct ScaledStrike {
    std::size_t strike;
    int multiple;

    int characterHeight() const { return classicStrikes[strike].characterHeight * multiple; }
    int cellHeight() const { return classicStrikes[strike].cellHeight * multiple; }
};

// The largest strike whose character height does not exceed the one asked
// for, or the smallest. As the classic font mapper does with a bitmap face,
// a strike may be drawn at a whole multiple of its size, each of its pixels
// a square of whole pixels: so the face is the same at twice the density
// as at twice the device pixel ratio, where Qt draws the same strike twice
// as large, and as sharp.
ScaledStrike strikeFor(int characterHeight)
{
    ScaledStrike best{0, 1};
    for (std::size_t i = 0; i < classicStrikes.size(); ++i)
        for (int multiple = 1; classicStrikes[i].characterHeight * multiple <= characterHeight; ++multiple)
            if (const ScaledStrike scaled{i, multiple}; scaled.characterHeight() > best.characterHeight())
                best = scaled;
    return best;
}

QString strikeFile(std::size_t strike)
{
    // The program's own file, as Qt finds it on Linux.
    const QDir folder(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QLatin1Char('/')
        + QLatin1String(TIRELON_FONTS_FROM_PROGRAM));
    return folder.filePath(QStringLiteral("ms_sans_serif-%1.ttf").arg(classicStrikes[strike].cellHeight));
}

} // namespace

std::vector<std::string> ClassicFace::strikeFiles()
{
    std::vector<std::string> files;
    for (std::size_t i = 0; i < strikesOfThisFace; ++i)
        files.push_back(QFile::encodeName(strikeFile(i)).toStdString());
    return files;
}

void ClassicFace::load()
{
    const QStringList held = QFontDatabase::styles(QLatin1String(family));
    for (std::size_t i = 0; i < strikesOfThisFace; ++i)
        loaded[i] = held.contains(QString::number(classicStrikes[i].cellHeight))
            || QFontDatabase::addApplicationFont(strikeFile(i)) >= 0;
}

int ClassicFace::cellFor(int characterHeight)
{
    return strikeFor(characterHeight).cellHeight();
}

std::optional<QFont> ClassicFace::at(int characterHeight)
{
    const ScaledStrike scaled = strikeFor(characterHeight);
    if (scaled.strike >= strikesOfThisFace || !loaded[scaled.strike])
        return std::nullopt;
    // Each strike is a face of its own, named by its size, whose outlines
    // are the strike's pixels: drawn unsmoothed and unhinted they are the
    // strike itself at its size, and its pixels as squares at a multiple
    // of it, or at any device pixel ratio. At a ratio the strike of ratio 1
    // is drawn larger, rather than a strike of the classic face made for
    // that many more pixels per inch: so every text keeps the metrics the
    // window is laid out by, and the face stays itself, where the classic
    // strikes for twice the density (24 pixels and more) are ones this face
    // lacks.
    QFont font{QLatin1String(family)};
    font.setStyleName(QString::number(classicStrikes[scaled.strike].cellHeight));
    font.setPixelSize(scaled.cellHeight());
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace platform
