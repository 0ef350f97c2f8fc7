/*
 * Fetches the connection from Qt's native interface on each call, keeping no copy.
 */
#include "desktop/x11/X11Connection.h"

#include <QGuiApplication>

namespace platform {

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace platform
