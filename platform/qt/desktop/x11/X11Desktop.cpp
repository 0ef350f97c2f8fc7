#include "desktop/x11/X11Desktop.h"

#include "desktop/plain/PlainPlacement.h"
#include "desktop/wayland/WaylandDesktop.h"
#include "desktop/x11/X11Connection.h"
#include "desktop/x11/X11Placement.h"
#include "desktop/x11/X11PluginPreload.h"

#include <QWidget>

#include <xcb/xcb.h>

namespace platform {

Desktop& Desktop::instance()
{
    static X11Desktop desktop;
    if (WaylandDesktop::running())
        return WaylandDesktop::instance();
    return desktop;
}

void X11Desktop::beforeApplication()
{
    // The plug-in first: each library mapped while a warm-up thread runs
    // stalls the main thread.
    X11PluginPreload::load();
    sessionBus_.emplace();
    fontConfig_.emplace();
}

void X11Desktop::afterApplication()
{
    fontConfig_.reset();
    sessionBus_.reset();
}

std::unique_ptr<WindowPlacement> X11Desktop::placement(QWidget& window, QPoint place, QSize outerSize)
{
    if (x11Connection() == nullptr)
        return std::make_unique<PlainPlacement>(window, place, outerSize);
    return std::make_unique<X11Placement>(window, place, outerSize);
}

void X11Desktop::reactivate(QWidget& window)
{
    // X11 lets the program hold the focus, on a box it is closing, hand it on.
    if (xcb_connection_t* connection = x11Connection()) {
        xcb_set_input_focus(
            connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    // The window manager, or the compositor, learns which window is active.
    window.activateWindow();
}

std::unique_ptr<QObject> X11Desktop::keepModal(QWidget& box)
{
    box.setWindowModality(Qt::ApplicationModal);
    return nullptr;
}

} // namespace platform
