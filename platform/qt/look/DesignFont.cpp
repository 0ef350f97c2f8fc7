#include "look/DesignFont.h"

#include "look/ClassicFace.h"
#include "look/FormScaling.h"

#include <QFontMetrics>

namespace platform {

namespace {

// A face other than the classic one, drawn as Qt draws it: smoothed, and
// with no style named. Said outright, since a component's font takes what
// it leaves unsaid from its window's, which is the classic face's.
QFont outlineFace(const QString& family)
{
    QFont font(family);
    font.setStyleName(QString());
    font.setStyleStrategy(QFont::PreferDefault);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

// The stand-in for the classic face, as high as the classic face's text
// would be: Carlito at 11 pixels is 13 high, as the classic face's text at
// that character height; at 19 it is 23, against the classic 24, and at 20
// it is 24. The first guess keeps that proportion and is nearly always
// right: each size measured loads a font of its own, which costs as much
// as the label's drawing.
QFont standInWithTextHeight(int textHeight)
{
    constexpr int designPixels = 11, designTextHeight = 13;
    QFont font = outlineFace(QStringLiteral("Carlito"));
    const auto heightAt = [&font](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).height();
    };
    int pixels = qMax(1, (textHeight * designPixels + designTextHeight / 2) / designTextHeight);
    while (pixels > 1 && heightAt(pixels) > textHeight)
        --pixels;
    while (heightAt(pixels) < textHeight && heightAt(pixels + 1) <= textHeight)
        ++pixels;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

QFont designFont(const QString& family, int pixelHeight)
{
    const bool classic = family.compare(QLatin1String(interfaceFontFamily), Qt::CaseInsensitive) == 0;
    if (!classic) {
        QFont font = outlineFace(family);
        font.setPixelSize(pixelHeight);
        return font;
    }
    if (const std::optional<QFont> face = ClassicFace::at(pixelHeight))
        return *face;
    return standInWithTextHeight(ClassicFace::cellFor(pixelHeight));
}

QFont interfaceFont(int pixelsPerInch)
{
    return designFont(QLatin1String(interfaceFontFamily),
        windowFontHeightAt(interfaceFontHeight, designPixelsPerInch, pixelsPerInch));
}

} // namespace platform
