#pragma once

#include "look/ClassicFace.h"

#include <QFont>

namespace platform {

// The classic desktop's interface font, which message boxes use and forms
// are designed in: "MS Sans Serif", 11 pixels high at 96 pixels per inch.
inline constexpr const char* interfaceFontFamily = ClassicFace::family;
inline constexpr int interfaceFontHeight = 11;
inline constexpr int designPixelsPerInch = 96;

// The font a form description names, by family and character height in
// pixels. "MS Sans Serif" is the classic face that comes with the program,
// at the strike the classic font mapper picks; where the face has no such
// strike, and where it is missing, a free stand-in with the classic text
// height, so that what is sized to the text is sized as designed.
// Naming the stand-in directly spares Qt a fruitless search through the
// installed fonts.
QFont designFont(const QString& family, int pixelHeight);

// The interface font on a screen of the given density.
QFont interfaceFont(int pixelsPerInch);

} // namespace platform
