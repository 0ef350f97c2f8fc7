#include "DesignFont.h"

namespace platform {

QFont designFont(const QString& family, int pixelHeight)
{
    // "MS Sans Serif" at 11 pixels is 13 pixels high; so is Carlito.
    const bool classic = family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
    QFont font(classic ? QStringLiteral("Carlito") : family);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace platform
