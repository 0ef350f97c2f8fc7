/*
 * Talks to the X server and the window manager over Qt's own connection to learn a window's frame
 * and to place the window. Requests to the window manager go out as client messages to the root
 * window; placing an unmapped window and editing its size hints go to the server directly.
 * askForExtents only sends its question, and the answer arrives as a property on the window, which
 * answeredExtents polls for later, so the ask must come first. The methods keep no state but the
 * atoms, fetched once, and do nothing or return an empty result when there is no X11 connection.
 */
#include "desktop/x11/WindowManagerFrame.h"

#include "desktop/x11/X11Connection.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace platform {

namespace {

// How long a window manager may take to tell the frame's sides; most answer
// within a millisecond.
constexpr std::chrono::milliseconds answerTime(200);

template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb allocates replies with malloc and leaves them to the caller to free. A failed request gives
// a null reply, which the pointer holds without calling free, so callers test for null.
template <class Reply> ReplyPointer<Reply> owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

// The names this speaks in, asked of the server together, once: each
// question is a wait for the server while the program starts.
struct Atoms {
    xcb_atom_t supportingWmCheck, requestFrameExtents, frameExtents, moveResizeWindow;
};

const Atoms& atoms(xcb_connection_t* connection)
{
    static const Atoms known = [connection] {
        // The order must match the members of Atoms, which are filled by position below.
        const char* const names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS",
            "_NET_FRAME_EXTENTS", "_NET_MOVERESIZE_WINDOW"};
        std::array<xcb_intern_atom_cookie_t, std::size(names)> asked{};
        // All the requests go out before the first reply is read, so four names cost about one
        // round trip, not four.
        for (std::size_t i = 0; i < asked.size(); ++i)
            asked[i]
                = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(names[i])), names[i]);
        std::array<xcb_atom_t, std::size(names)> found{};
        for (std::size_t i = 0; i < asked.size(); ++i) {
            const auto reply = owned(xcb_intern_atom_reply(connection, asked[i], nullptr));
            found[i] = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return Atoms{found[0], found[1], found[2], found[3]};
    }();
    return known;
}

xcb_window_t rootOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool windowManagerRuns(xcb_connection_t* connection)
{
    // The property holds one window id, so a set one is exactly 4 bytes long; a missing one, or
    // one of another type, gives a length of 0.
    const auto reply = owned(xcb_get_property_reply(connection,
        xcb_get_property(
            connection, 0, rootOf(connection), atoms(connection).supportingWmCheck, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    return reply != nullptr && xcb_get_property_value_length(reply.get()) == 4;
}

std::optional<QMargins> reportedExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (reply == nullptr || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // This points into the reply's memory, so the margins are copied out while the reply lives.
    // QMargins takes left, top, right, bottom: sides told as 1, 2, 30, 4 become QMargins(1, 30, 2,
    // 4).
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
    const std::array<std::uint32_t, 5>& data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The event is sent to the root, where the window manager listens; this field tells it which
    // window is meant.
    message.window = window;
    message.type = type;
    for (std::size_t i = 0; i < data.size(); ++i)
        message.data.data32[i] = data[i];
    xcb_send_event(connection, 0, rootOf(connection),
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace

bool WindowManagerFrame::askForExtents(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || !windowManagerRuns(connection))
        return false;
    // winId() makes the native window if there is none yet, which happens only once a window
    // manager is known to run.
    sendToWindowManager(
        connection, static_cast<xcb_window_t>(window.winId()), atoms(connection).requestFrameExtents, {});
    return true;
}

std::optional<QMargins> WindowManagerFrame::answeredExtents(const QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return std::nullopt;
    const auto native = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = atoms(connection).frameExtents;
    const auto deadline = std::chrono::steady_clock::now() + answerTime;
    // Looks at least once, so an answer already there costs no sleep. Otherwise this blocks the
    // calling thread, reading the property again after each pause until the deadline passes.
    do {
        if (const auto sides = reportedExtents(connection, native, extents))
            return sides;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

void WindowManagerFrame::moveFrameTo(const QWidget& window, QPoint place, QSize clientSize)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return;
    // North-west gravity puts the frame's corner at x, y; source 2 is a pager.
    constexpr std::uint32_t northWestGravity = 1, setX = 1u << 8, setY = 1u << 9, setWidth = 1u << 10,
                            setHeight = 1u << 11, fromPager = 2u << 12;
    // The flags say which of the following words count: place alone gives 1 + 256 + 512 + 8192 =
    // 8961, and a size adds 1024 + 2048. Without a size, the width and height of -1 are still
    // sent, but unmarked.
    std::uint32_t flags = northWestGravity | setX | setY | fromPager;
    if (clientSize.isValid())
        flags |= setWidth | setHeight;
    sendToWindowManager(connection, static_cast<xcb_window_t>(window.winId()),
        atoms(connection).moveResizeWindow,
        {flags, std::uint32_t(place.x()), std::uint32_t(place.y()), std::uint32_t(clientSize.width()),
            std::uint32_t(clientSize.height())});
}

void WindowManagerFrame::placeUnmapped(const QWidget& window, QRect client)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return;
    // The server reads the values in the order of the mask's bits: x, y, width, height. X11
    // refuses a width or height of zero.
    const std::array<std::uint32_t, 4> values{std::uint32_t(client.x()), std::uint32_t(client.y()),
        std::uint32_t(client.width()), std::uint32_t(client.height())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()),
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
        values.data());
    xcb_flush(connection);
}

void WindowManagerFrame::allowEverySize(const QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return;
    const auto native = static_cast<xcb_window_t>(window.winId());
    const auto reply = owned(xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, native, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18),
        nullptr));
    constexpr int hintWords = 18;
    if (reply == nullptr || xcb_get_property_value_length(reply.get()) != hintWords * 4)
        return;
    // The whole property is replaced below, so all 18 words are copied and written back, or the
    // other hints would be lost.
    std::array<std::uint32_t, hintWords> hints{};
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof hints);
    constexpr std::uint32_t resizeSteps = 1u << 6, baseSize = 1u << 8;
    if ((hints[0] & (resizeSteps | baseSize)) == 0)
        return;
    // Clearing the flags is enough, as the step and base values left behind then no longer count:
    // flags of 0x150 become 0x10.
    hints[0] &= ~(resizeSteps | baseSize);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, XCB_ATOM_WM_NORMAL_HINTS,
        XCB_ATOM_WM_SIZE_HINTS, 32, hintWords, hints.data());
    xcb_flush(connection);
}

std::optional<QPoint> WindowManagerFrame::clientCorner(const QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return std::nullopt;
    // Translates the window's own 0, 0 to the root's coordinates. This is the corner inside the
    // frame, so a caller after the frame's corner takes off the left and top sides.
    const auto reply = owned(xcb_translate_coordinates_reply(connection,
        xcb_translate_coordinates(
            connection, static_cast<xcb_window_t>(window.winId()), rootOf(connection), 0, 0),
        nullptr));
    if (reply == nullptr)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

} // namespace platform
