#pragma once

#include <QString>

namespace platform {

// A text as it is shown to the eye and to a screen reader, where characters
// that would draw as nothing, or break the line they are on, must still be
// seen: each control character becomes its picture from Unicode's Control
// Pictures (NUL is "␀", DEL "␡"), and a line or paragraph separator the
// newline symbol "␤". One character stands for one, so places in the text
// stay where they were. What the text is, as typed, does not change.
QString withControlPictures(const QString& text);

// A text as a screen reader is told it: every character as it is, but for
// NUL, which would end the text on its way over the accessibility bus and
// shift every place after it, and so goes as its picture "␀".
QString withNulPictures(const QString& text);

} // namespace platform
