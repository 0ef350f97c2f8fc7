#include "startup/WarmUpThread.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>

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

// The address space a new thread's allocator reserves for its own heap:
// glibc's largest heap (twice its largest mmap threshold of 4 MiB per byte
// of a long, 64 MiB here), and as much again while it looks for an aligned
// place for it.
constexpr rlim_t largestMmapThreshold = rlim_t{4} * 1024 * 1024 * sizeof(long);
constexpr rlim_t allocatorReservation = 2 * (2 * largestMmapThreshold);

// The address space the process has mapped, in bytes, or nothing if unknown.
std::optional<rlim_t> mappedBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "re");
    if (statm == nullptr)
        return std::nullopt;
    unsigned long pages = 0;
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    if (!read)
        return std::nullopt;
    return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
}

// Whether a thread with this stack can be had in full. Under a limit on the
// address space a thread can start and yet find no room for its
// allocator's heap: glibc then maps every allocation of the thread on its
// own page, and the work, reading the font configuration with thousands of
// small allocations, runs the process out of address space (fontconfig
// then crashes in its parser).
bool roomForThread(std::size_t stackBytes)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    const std::optional<rlim_t> mapped = mappedBytes();
    return mapped && *mapped + stackBytes + allocatorReservation <= limit.rlim_cur;
}

} // namespace

WarmUpThread::WarmUpThread(std::function<void()> work)
{
    auto start = std::make_unique<Start>();
    start->work = std::move(work);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    std::size_t stackBytes = 0;
    if (pthread_attr_getstacksize(&attributes, &stackBytes) != 0 || !roomForThread(stackBytes)) {
        pthread_attr_destroy(&attributes);
        return;
    }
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
