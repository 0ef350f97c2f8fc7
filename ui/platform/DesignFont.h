#pragma once

#include <QFont>

namespace platform {

// The font a form description names, by family and pixel height. Classic
// families that free desktops lack are drawn in a free stand-in with the
// same text height; naming the stand-in directly spares the toolkit a
// fruitless search through the installed fonts.
QFont designFont(const QString& family, int pixelHeight);

} // namespace platform
