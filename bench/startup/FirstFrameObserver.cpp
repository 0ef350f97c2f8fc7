/*
 * Times a program's start from outside by listening to the X server. The constructor subscribes to
 * window creation on the root and notes which clients already have windows. measure() then spawns
 * the program and leans on waitForDamage(), which attaches a damage object to each new window of
 * other clients and returns at the first damage event. All runs share one connection, so
 * forgetWindows() has to clear it between programs, or late events of one would count as the next
 * one's first frame.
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
#include <memory>
#include <stdexcept>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A window that paints nothing for this long has finished its first paint.
constexpr std::chrono::milliseconds quietAfterPaint(150);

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
    // The server assigns extension event numbers at run time, so the number to compare with is
    // built from the base it reports.
    damageEvent_ = extension->first_event + XCB_DAMAGE_NOTIFY;
    // DAMAGE expects the version to be negotiated before its other requests; the reply itself is
    // not needed.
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
        // With a resource id mask of 0x001fffff, window 0x00400007 is stored as 0x00400000, which
        // matches every window of that client. Repeated entries do no harm to the search.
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

bool FirstFrameObserver::waitForDamage(std::chrono::milliseconds timeout)
{
    // The deadline is fixed once, so unrelated events can't prolong the wait.
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Empties the queue before sleeping: events that xcb has already read from the socket
        // would not wake poll().
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // The top bit only marks events sent by another client, so it is masked off before
            // comparing.
            const unsigned type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
                if (!isForeign(window)) {
                    const unsigned damage = xcb_generate_id(connection_);
                    xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    // The request would otherwise sit in the output buffer while poll() waits for
                    // damage the server was never asked to report.
                    xcb_flush(connection_);
                    damages_.push_back(damage);
                }
            }
            std::free(event);
            if (type == damageEvent_)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        // The result can be ignored, because the loop checks the queue and the time left again in
        // any case.
        poll(&descriptor, 1, int(left.count()));
    }
}

void FirstFrameObserver::forgetWindows()
{
    for (const unsigned damage : damages_)
        xcb_damage_destroy(connection_, damage);
    damages_.clear();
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
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        fail("cannot start " + program);
    const bool painted = waitForDamage(std::chrono::seconds(30));
    const auto firstFrame = Clock::now() - started;
    // The first paint ends where the window rests for a while.
    auto lastFrame = firstFrame;
    // Each damage event starts a new quiet period. The time is taken only after an event, so the
    // final 150 ms of silence are not part of lastFrame.
    while (painted && waitForDamage(quietAfterPaint))
        lastFrame = Clock::now() - started;

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    // Reaps the child even if it painted nothing, and yields the usage of this child alone, so
    // earlier runs don't affect the peak.
    wait4(child, &status, 0, &usage);
    forgetWindows();
    if (!painted)
        fail(program + " painted nothing within 30 s");
    return {firstFrame, lastFrame, usage.ru_maxrss};
}
