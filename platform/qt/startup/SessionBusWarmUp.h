#pragma once

#include "startup/WarmUpThread.h"

#include <optional>

namespace platform {

// Connects to the session bus on a second thread while Qt starts,
// so that its accessibility bridge, which connects on the main thread
// while the application object is made, finds the connection made. Made
// before the application object, waited for after it.
class SessionBusWarmUp {
public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

    // Whether the second thread was started; with a launcher's startup id
    // set, with no session bus named, or with no thread to be had, it is not.
    bool started() const { return connector_ && connector_->started(); }
    void wait();

private:
    std::optional<WarmUpThread> connector_;
};

} // namespace platform
