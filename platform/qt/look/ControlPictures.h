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

} // namespace platform
