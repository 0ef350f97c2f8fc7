// Where a warm-up thread starts: away from the processor of the thread that
// starts it, which it would otherwise take turns with, and free to use all
// the starter's processors once it runs; and that under a limit on the
// address space it starts only with room for all it needs.
#include "startup/WarmUpThread.h"

#include <QTest>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <thread>

namespace {

struct Placement {
    int processor = -1;
    cpu_set_t allowed{};
};

// Keeps the processor busy for a while, as a starting program's main thread
// does before and after it starts a warm-up.
void work(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) { }
}

// Runs the work on a warm-up thread started by a new, busy thread, as a
// starting program's main thread is, and tells where the work ran once the
// starter stayed on one processor throughout (the start is measured against
// it). The scheduler keeps such a thread's child on its processor more often
// than not.
Placement placementOfWork(int& starterProcessor)
{
    for (;;) {
        Placement seen;
        int before = -1, after = -1;
        std::thread starter([&] {
            work(std::chrono::milliseconds(1));
            before = sched_getcpu();
            platform::WarmUpThread thread([&seen] {
                seen.processor = sched_getcpu();
                sched_getaffinity(0, sizeof seen.allowed, &seen.allowed);
            });
            work(std::chrono::milliseconds(2));
            after = sched_getcpu();
        }); // the warm-up thread is waited for as it goes
        starter.join();
        if (before == after) {
            starterProcessor = before;
            return seen;
        }
    }
}

// Keeps the calling thread to the given processors for as long as it lives.
class Pinned {
public:
    explicit Pinned(const cpu_set_t& processors)
    {
        sched_getaffinity(0, sizeof previous_, &previous_);
        sched_setaffinity(0, sizeof processors, &processors);
    }
    ~Pinned() { sched_setaffinity(0, sizeof previous_, &previous_); }
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

private:
    cpu_set_t previous_{};
};

// The first processors the calling thread may use, as many as asked for; an
// empty set if there are fewer.
cpu_set_t firstProcessors(int count)
{
    cpu_set_t allowed, chosen;
    CPU_ZERO(&chosen);
    sched_getaffinity(0, sizeof allowed, &allowed);
    for (std::size_t processor = 0; processor < CPU_SETSIZE && CPU_COUNT(&chosen) < count; ++processor)
        if (CPU_ISSET(processor, &allowed))
            CPU_SET(processor, &chosen);
    if (CPU_COUNT(&chosen) < count)
        CPU_ZERO(&chosen);
    return chosen;
}

// The address space the process has mapped, in bytes.
rlim_t mappedBytes()
{
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * rlim_t(sysconf(_SC_PAGESIZE));
}

// Keeps the process's address space to what it has mapped and `more`, for
// as long as it lives.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(rlim_t more)
    {
        getrlimit(RLIMIT_AS, &previous_);
        const rlimit limited{mappedBytes() + more, previous_.rlim_max};
        setrlimit(RLIMIT_AS, &limited);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &previous_); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    rlimit previous_{};
};

constexpr rlim_t mebibyte = rlim_t{1024} * 1024;

} // namespace

class WarmUpThreadTest : public QObject {
    Q_OBJECT

private slots:
    void theWorkIsDoneOnceWaitReturns();
    void startsAwayFromItsStarterThenUsesAllItsProcessors();
    void withOneProcessorItSharesIt();
    void underAnAddressSpaceLimitItStartsOnlyWithRoomForItsHeap_data();
    void underAnAddressSpaceLimitItStartsOnlyWithRoomForItsHeap();
};

void WarmUpThreadTest::theWorkIsDoneOnceWaitReturns()
{
    std::atomic<int> runs = 0;
    platform::WarmUpThread thread([&runs] { ++runs; });
    QVERIFY(thread.started());
    thread.wait();
    QCOMPARE(runs.load(), 1);
    thread.wait(); // a second wait returns at once
    QCOMPARE(runs.load(), 1);
}

void WarmUpThreadTest::startsAwayFromItsStarterThenUsesAllItsProcessors()
{
    const cpu_set_t two = firstProcessors(2);
    if (CPU_COUNT(&two) == 0)
        QSKIP("needs two processors");
    const Pinned pinned(two);
    for (int run = 0; run < 20; ++run) {
        int starter = -1;
        const Placement placement = placementOfWork(starter);
        QVERIFY2(placement.processor != starter,
            qPrintable(QStringLiteral("run %1: both on %2").arg(run).arg(starter)));
        QVERIFY(CPU_EQUAL(&placement.allowed, &two));
    }
}

void WarmUpThreadTest::withOneProcessorItSharesIt()
{
    const cpu_set_t one = firstProcessors(1);
    const Pinned pinned(one);
    int starter = -1;
    const Placement placement = placementOfWork(starter);
    QCOMPARE(placement.processor, starter);
    QVERIFY(CPU_EQUAL(&placement.allowed, &one));
}

void WarmUpThreadTest::underAnAddressSpaceLimitItStartsOnlyWithRoomForItsHeap_data()
{
    QTest::addColumn<int>("mebibytesLeft");
    QTest::addColumn<bool>("started");
    // Enough for the thread's stack, not for its allocator's heap as well.
    QTest::newRow("room for the stack alone") << 16 << false;
    QTest::newRow("just short of the heap") << 128 << false;
    QTest::newRow("room for both") << 512 << true;
}

void WarmUpThreadTest::underAnAddressSpaceLimitItStartsOnlyWithRoomForItsHeap()
{
    QFETCH(int, mebibytesLeft);
    std::atomic<int> runs = 0;
    bool started = false;
    {
        const AddressSpaceLimit limit(rlim_t(mebibytesLeft) * mebibyte);
        platform::WarmUpThread thread([&runs] { ++runs; });
        started = thread.started();
        thread.wait();
    }
    QTEST(started, "started");
    QCOMPARE(runs.load(), started ? 1 : 0);
}

QTEST_APPLESS_MAIN(WarmUpThreadTest)
#include "WarmUpThreadTest.moc"
