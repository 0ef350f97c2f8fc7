/*
 * Gives the hint window's own text as its accessible name, and leaves other kinds of text to Qt's
 * widget default.
 */
#include "accessibility/HintAccessible.h"

#include "hints/HintWindow.h"

namespace platform {

HintAccessible::HintAccessible(HintWindow* window)
    : QAccessibleWidget(window, QAccessible::ToolTip)
{
}

QString HintAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name)
        return static_cast<const HintWindow*>(widget())->text();
    return QAccessibleWidget::text(type);
}

} // namespace platform
