#include "platform/MessageFitting.h"

#include <QFontMetrics>

namespace platform {

QString fittedMessage(const QString& text, const QFontMetrics& metrics, int width, int lines)
{
    const qsizetype room = qsizetype(width) * lines;
    // Measuring a pasted novel takes long: keep only as much of each end as
    // could ever be shown, since no character is narrower than one pixel.
    QString candidate = text;
    if (candidate.size() > 2 * room + 1)
        candidate = text.left(room) + QChar(0x2026) + text.right(room);
    if (metrics.horizontalAdvance(candidate) <= room)
        return candidate; // never a cut one: it is wider than the room
    return metrics.elidedText(candidate, Qt::ElideMiddle, int(room));
}

} // namespace platform
