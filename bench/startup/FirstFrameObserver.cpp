/*
 * Times how long a program takes from its launch to its first paint and to its last visible
 * change, as seen from the X server. The constructor has to subscribe to new top-level windows
 * before measure launches anything. From then on measure loops: takeEvents puts a damage watch on
 * each new window and passes the painted ones to capture, which files their pixels in the window's
 * own WindowSettling, and lastChange tells the loop when all have come to rest. The map of watched
 * windows is shared by these steps and emptied after each run, so one observer can measure several
 * programs in turn.
 */
#include "FirstFrameObserver.h"

#include <xcb/damage.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

// POSIX leaves this declaration to the program; the child gets the same environment, and with it
// the same display.
extern char** environ;

namespace {

using Clock = WindowSettling::Clock;

// Windows that have shown nothing new for this long rest: their first
// paint is over. Longer than a caret's blink, which changes too little to
// count, and than any pause in painting a window.
constexpr std::chrono::seconds restingTime(1);
// Counted from the launch. The failure messages in measure spell out the 30 s, so they change with
// it.
constexpr std::chrono::seconds longestStart(30);

[[noreturn]] void fail(const std::string& why)
{
    throw std::runtime_error(why);
}

} // namespace

FirstFrameObserver::FirstFrameObserver()
    : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_))
        fail("cannot connect to the X display");
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (extension == nullptr || !extension->present)
        fail("the X server has no DAMAGE extension");
    // The server assigns extension event numbers when it runs, so this one can't be a constant.
    damageEvent_ = extension->first_event + XCB_DAMAGE_NOTIFY;
    // DAMAGE expects the version to be negotiated before its other requests; the answer itself is
    // not used.
    std::free(xcb_damage_query_version_reply(connection_,
        xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));

    // Every top-level window is made on the root: watch each as it comes.
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);

    // The clients whose windows are already there (a window manager) paint
    // frames and panels that are not the program's.
    clientMask_ = ~setup->resource_id_mask;
    if (xcb_query_tree_reply_t* tree
        = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            foreignClients_.push_back(children[i] & clientMask_);
        std::free(tree);
    }
    xcb_flush(connection_);
}

bool FirstFrameObserver::isForeign(unsigned window) const
{
    return std::find(foreignClients_.begin(), foreignClients_.end(), window & clientMask_)
        != foreignClients_.end();
}

FirstFrameObserver::~FirstFrameObserver()
{
    forgetWindows();
    xcb_disconnect(connection_);
}

// Empties the queue before capturing, so a window reported several times is read once. The result
// is true when a watched window was painted, even if its pixels could not be read.
bool FirstFrameObserver::takeEvents(Clock::time_point now)
{
    std::vector<xcb_window_t> toCapture;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit only marks events sent by another client. Errors arrive here as type 0, for
        // instance for a window that vanished before its watch was made, and are dropped.
        const unsigned type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
            if (!isForeign(window)) {
                const unsigned damage = xcb_generate_id(connection_);
                // At this level the server reports once and then stays silent until the damage is
                // subtracted, which capture does.
                xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                windows_[window].damage = damage;
            }
        } else if (type == damageEvent_) {
            const xcb_window_t window = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
            if (windows_.contains(window)
                && std::find(toCapture.begin(), toCapture.end(), window) == toCapture.end())
                toCapture.push_back(window);
        }
        std::free(event);
    }
    capture(toCapture, now);
    xcb_flush(connection_);
    return !toCapture.empty();
}

// Requests for all windows go out before the first reply is awaited, so several windows don't each
// cost a full round trip.
void FirstFrameObserver::capture(const std::vector<xcb_window_t>& windows, Clock::time_point when)
{
    // The damage is taken back before the pixels are read: whatever is
    // painted after that is reported again, and captured then.
    std::vector<xcb_get_geometry_cookie_t> geometries;
    for (const xcb_window_t window : windows) {
        xcb_damage_subtract(connection_, windows_[window].damage, XCB_NONE, XCB_NONE);
        geometries.push_back(xcb_get_geometry(connection_, window));
    }
    std::vector<xcb_get_image_cookie_t> images;
    std::vector<WindowSettling::Image> shown(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (xcb_get_geometry_reply_t* geometry
            = xcb_get_geometry_reply(connection_, geometries[i], nullptr)) {
            shown[i].width = geometry->width;
            shown[i].height = geometry->height;
            std::free(geometry);
        }
        images.push_back(xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, windows[i], 0, 0,
            static_cast<std::uint16_t>(shown[i].width), static_cast<std::uint16_t>(shown[i].height),
            ~std::uint32_t{0}));
    }
    for (std::size_t i = 0; i < windows.size(); ++i) {
        xcb_get_image_reply_t* image = xcb_get_image_reply(connection_, images[i], nullptr);
        const auto bytes = image != nullptr ? static_cast<std::size_t>(xcb_get_image_data_length(image)) : 0;
        // A window no longer on the screen, or of no size, has nothing to show.
        if (image == nullptr || bytes == 0
            || bytes != std::size_t(shown[i].width) * std::size_t(shown[i].height) * sizeof(std::uint32_t)) {
            std::free(image);
            windows_[windows[i]].settling = WindowSettling();
            continue;
        }
        shown[i].pixels.resize(bytes / sizeof(std::uint32_t));
        std::memcpy(shown[i].pixels.data(), xcb_get_image_data(image), bytes);
        std::free(image);
        windows_[windows[i]].settling.capture(when, std::move(shown[i]));
    }
}

// False means the deadline had already passed on entry; a poll that times out still gives true,
// and the caller looks at the clock again. Rounding up keeps a remaining 0.4 ms from becoming no
// wait at all.
bool FirstFrameObserver::waitForEvents(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
        return false;
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    poll(&descriptor, 1, int(left.count()));
    return true;
}

bool FirstFrameObserver::anyCaptured() const
{
    return std::any_of(windows_.begin(), windows_.end(),
        [](const auto& window) { return window.second.settling.captured(); });
}

Clock::time_point FirstFrameObserver::lastChange() const
{
    // Stays at the clock's epoch when nothing is captured, so the loop in measure asks anyCaptured
    // first.
    Clock::time_point last{};
    for (const auto& [window, watched] : windows_)
        if (watched.settling.captured())
            last = std::max(last, watched.settling.settledSince());
    return last;
}

void FirstFrameObserver::forgetWindows()
{
    for (const auto& [window, watched] : windows_)
        xcb_damage_destroy(connection_, watched.damage);
    windows_.clear();
    xcb_flush(connection_);
    // Drop what the last program's windows still reported.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
}

FirstFrameObserver::Start FirstFrameObserver::measure(const std::string& program)
{
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    const auto started = Clock::now();
    // The path is used as given, without a search through PATH.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        fail("cannot start " + program);
    const auto givenUp = started + longestStart;

    bool painted = false;
    auto firstFrame = started;
    bool rested = false;
    for (;;) {
        const auto now = Clock::now();
        if (takeEvents(now) && !painted) {
            painted = true;
            firstFrame = now;
        }
        // A last change at 0.4 s ends the loop at about 1.4 s, but 0.4 s is what gets reported.
        if (anyCaptured() && now - lastChange() >= restingTime) {
            rested = true;
            break;
        }
        const auto deadline = anyCaptured() ? std::min(givenUp, lastChange() + restingTime) : givenUp;
        // Only the 30 s limit ends the loop here; when the resting deadline runs out, another
        // round lets the test above decide.
        if (!waitForEvents(deadline) && deadline == givenUp)
            break;
    }
    // Taken before forgetWindows clears the records it is read from.
    const auto complete = lastChange();

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    // Reaps the child and gives the peak memory of this one process. The failures below are raised
    // only afterwards, so they leave no program running and no old windows watched.
    wait4(child, &status, 0, &usage);
    forgetWindows();
    if (!painted)
        fail(program + " painted nothing within 30 s");
    if (!rested)
        fail(program + " did not rest within 30 s");
    return {firstFrame - started, complete - started, usage.ru_maxrss};
}
