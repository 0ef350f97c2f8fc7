/*
 * Blocks the application's other windows for a box by filtering events at the application object.
 * The constructor notes which top-level windows are visible; the filter then drops their pointer
 * input, refuses to close them and sends their keys to the box. The box's first expose also
 * creates the modal dialog object for the compositor.
 */
#include "desktop/wayland/ApplicationModality.h"

#include "desktop/wayland/MutterModalDialog.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace platform {

ApplicationModality::ApplicationModality(QWidget& box)
    : box_(box)
{
    // Windows shown later are not in the list, so a box opened from this one still gets its input.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &box && window->isVisible() && !window->windowFlags().testFlag(Qt::ToolTip))
            blocked_.append(window);
    qApp->installEventFilter(this);
}

ApplicationModality::~ApplicationModality()
{
    qApp->removeEventFilter(this);
}

bool ApplicationModality::isBlocked(const QObject* object) const
{
    // Input comes to a window's native window first, then to its widgets.
    const auto* widget = qobject_cast<const QWidget*>(object);
    const auto* native = qobject_cast<const QWindow*>(object);
    for (const QPointer<QWidget>& window : blocked_)
        if (window != nullptr
            && ((widget != nullptr && widget->window() == window)
                || (native != nullptr && window->windowHandle() == native)))
            return true;
    return false;
}

bool ApplicationModality::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
        // The box's first frame follows: the compositor places it then.
        if (dialog_ == nullptr && box_.windowHandle() != nullptr && watched == box_.windowHandle())
            dialog_ = std::make_unique<MutterModalDialog>(*box_.windowHandle());
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (!isBlocked(watched))
            return false;
        // The resent event passes through this filter again, but its receiver is now in the box,
        // which is not blocked.
        QCoreApplication::sendEvent(box_.focusWidget() != nullptr ? box_.focusWidget() : &box_, event);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
        return isBlocked(watched);
    case QEvent::Close:
        if (!isBlocked(watched) || !watched->isWidgetType())
            return false;
        // A close event starts out accepted, so swallowing it alone would still let the window
        // close.
        event->ignore();
        return true;
    default:
        return false;
    }
}

} // namespace platform
