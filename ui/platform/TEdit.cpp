#include "TEdit.h"

#include <QFocusEvent>

#include <limits>

namespace platform {

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

bool TEdit::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange)
        setAccessibleDescription(property("Hint").toString());
    return QLineEdit::event(event);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    bool select = false;
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    case Qt::ActiveWindowFocusReason:
        // Coming back to a window keeps the selection; only the very first
        // focus, when the window opens, selects.
        select = !hadFocus_;
        break;
    default:
        select = true;
        break;
    }
    hadFocus_ = true;
    if (select)
        selectAll();
}

} // namespace platform
