#include "look/DesignFont.h"

#include "look/ClassicFace.h"
#include "look/FormScaling.h"

namespace platform {

QFont designFont(const QString& family, int pixelHeight)
{
    const bool classic = family.compare(QLatin1String(interfaceFontFamily), Qt::CaseInsensitive) == 0;
    if (classic)
        if (const std::optional<QFont> face = ClassicFace::at(pixelHeight))
            return *face;
    // "MS Sans Serif" at 11 pixels is 13 pixels high; so is Carlito.
    QFont font(classic ? QStringLiteral("Carlito") : family);
    font.setPixelSize(pixelHeight);
    return font;
}

QFont interfaceFont(int pixelsPerInch)
{
    return designFont(QLatin1String(interfaceFontFamily),
        windowFontHeightAt(interfaceFontHeight, designPixelsPerInch, pixelsPerInch));
}

} // namespace platform
