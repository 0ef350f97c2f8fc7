/*
 * Meets the window-system needs through Qt alone, and picks the integration the program gets.
 */
#include "desktop/plain/PlainDesktop.h"

#include "desktop/plain/PlainPlacement.h"
#include "desktop/wayland/WaylandDesktop.h"

#include <QWidget>

namespace platform {

Desktop& Desktop::instance()
{
    static PlainDesktop desktop;
    // Asked at each call: before the application object stands the answer is the plain one, and
    // later it may change.
    if (WaylandDesktop::running())
        return WaylandDesktop::instance();
    return desktop;
}

std::unique_ptr<WindowPlacement> PlainDesktop::placement(QWidget& window, QPoint place, QSize outerSize)
{
    return std::make_unique<PlainPlacement>(window, place, outerSize);
}

void PlainDesktop::reactivate(QWidget& window)
{
    window.activateWindow();
}

std::unique_ptr<QObject> PlainDesktop::keepModal(QWidget& box)
{
    box.setWindowModality(Qt::ApplicationModal);
    // Qt blocks by itself, so there is nothing to keep alive.
    return nullptr;
}

} // namespace platform
