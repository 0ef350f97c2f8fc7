/*
 * Keeps a frame's contents inside fixed sides and leaves other elements to the proxied style.
 */
#include "desktop/wayland/FrameSidesStyle.h"

#include <QStyleOption>

namespace platform {

FrameSidesStyle::FrameSidesStyle(QMargins sides, QObject* parent)
    : sides_(sides)
{
    // QWidget::setStyle() takes no ownership, so the parent is what deletes the style.
    setParent(parent);
}

QRect FrameSidesStyle::subElementRect(
    SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_ShapedFrameContents)
        return option->rect.marginsRemoved(sides_);
    return QProxyStyle::subElementRect(element, option, widget);
}

} // namespace platform
