#include "startup/WarmUpThread.h"

#include <sched.h>

#include <cstddef>
#include <memory>

namespace platform {

namespace {

struct Start {
    std::function<void()> work;
    // The processors the thread may use once it runs: its starter's.
    cpu_set_t allowed;
    bool placed = false;
};

void* runWork(void* start)
{
    const std::unique_ptr<Start> owned(static_cast<Start*>(start));
    // Placed away from the caller to start; from here on the scheduler
    // chooses among all its starter's processors again.
    if (owned->placed)
        sched_setaffinity(0, sizeof owned->allowed, &owned->allowed);
    owned->work();
    return nullptr;
}

} // namespace

WarmUpThread::WarmUpThread(std::function<void()> work)
{
    auto start = std::make_unique<Start>();
    start->work = std::move(work);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    const int current = sched_getcpu();
    if (current >= 0 && sched_getaffinity(0, sizeof start->allowed, &start->allowed) == 0) {
        cpu_set_t others = start->allowed;
        CPU_CLR(static_cast<std::size_t>(current), &others);
        // With one processor to be had, the thread shares it.
        start->placed
            = CPU_COUNT(&others) > 0 && pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0;
    }
    started_ = pthread_create(&thread_, &attributes, runWork, start.get()) == 0;
    pthread_attr_destroy(&attributes);
    if (started_)
        static_cast<void>(start.release()); // the thread owns it now
}

WarmUpThread::~WarmUpThread()
{
    wait();
}

void WarmUpThread::wait()
{
    if (started_ && !joined_) {
        pthread_join(thread_, nullptr);
        joined_ = true;
    }
}

} // namespace platform
