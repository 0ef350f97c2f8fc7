#include "desktop/x11/X11Desktop.h"

#include "desktop/plain/PlainPlacement.h"
#include "desktop/wayland/WaylandDesktop.h"
#include "desktop/x11/X11Connection.h"
#include "desktop/x11/X11Placement.h"
#include "desktop/x11/X11PluginPreload.h"

#include <QWidget>

#include <sys/resource.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The warm-ups hold files open beside Qt while it starts. Under a low limit
// on open files (the usual one is 1024) they would take those Qt needs, and
// the program would not start where a bare Qt window does.
bool roomForWarmUps()
{
    constexpr rlim_t fewestFiles = 64;
    rlimit limit{};
    return getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
        || limit.rlim_cur >= fewestFiles;
}

} // namespace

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
    if (!roomForWarmUps())
        return;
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

void X11Desktop::prepareBox(QWidget& box, QWidget* /*owner*/)
{
    // Qt puts the application's name in the place of an empty title, in
    // _NET_WM_NAME, which window managers show: an empty caption (the title
    // of a program file named ".hidden") is written back over it, once the
    // native window is made.
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || !box.windowTitle().isEmpty())
        return;
    const auto native = static_cast<xcb_window_t>(box.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, atomNamed(connection, "_NET_WM_NAME"),
        atomNamed(connection, "UTF8_STRING"), 8, 0, nullptr);
    xcb_flush(connection);
}

} // namespace platform
