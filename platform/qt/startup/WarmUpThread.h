#pragma once

#include <pthread.h>

#include <functional>

namespace platform {

// A thread for start-up work done beside the main thread, started on another
// processor than the caller's. The scheduler would otherwise queue a new
// thread on its parent's processor, where it takes turns with the main
// thread for milliseconds before an idle processor takes it over.
class WarmUpThread {
public:
    // Starts the work; with no thread to be had, nothing runs. Under a limit
    // on the address space, a thread is had only with room for its stack and
    // its allocator's own heap as well.
    explicit WarmUpThread(std::function<void()> work);
    ~WarmUpThread();
    WarmUpThread(const WarmUpThread&) = delete;
    WarmUpThread& operator=(const WarmUpThread&) = delete;

    bool started() const { return started_; }
    // Returns once the work is done.
    void wait();

private:
    pthread_t thread_{};
    bool started_ = false;
    bool joined_ = false;
};

} // namespace platform
