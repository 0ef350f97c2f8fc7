#include "platform/KeyboardFocus.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace platform {

void KeyboardFocus::giveTo(QWidget& window)
{
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* connection = x11->connection();
        xcb_set_input_focus(
            connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    // The window manager, or the compositor, learns which window is active.
    window.activateWindow();
}

} // namespace platform
