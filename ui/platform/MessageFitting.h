#pragma once

#include <QString>

class QFontMetrics;

namespace platform {

// The text of a message box that must stay within the screen: unchanged
// when it fits in `lines` lines of `width` pixels, otherwise shortened in
// the middle with "…", so that its beginning and end still show.
QString fittedMessage(const QString& text, const QFontMetrics& metrics, int width, int lines);

} // namespace platform
