#include "startup/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {

// Enough for the window system's replies and the main thread to go first
// when processors are scarce, not so much that the main thread waits long.
constexpr int readerNicenessIncrement = 5;

void yieldToTheMainThread()
{
    // On Linux each thread has its own niceness; this lowers the reader's only.
    const auto reader = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, reader, getpriority(PRIO_PROCESS, reader) + readerNicenessIncrement);
}

} // namespace

FontConfigWarmUp::FontConfigWarmUp()
{
    // Qt takes a launcher's startup id out of the environment while
    // fontconfig would be reading it; with one set, Qt reads the
    // configuration itself, on the main thread.
    if (std::getenv("DESKTOP_STARTUP_ID") != nullptr)
        return;
    // Qt sets the process's locale meanwhile, and fontconfig parses
    // numbers through it: the reader keeps a locale of its own.
    cLocale_ = newlocale(LC_ALL_MASK, "C", nullptr);
    if (cLocale_ == nullptr)
        return;
    // With no thread to be had, Qt reads the configuration itself.
    reader_.emplace([locale = cLocale_] {
        yieldToTheMainThread();
        uselocale(locale);
        FcInit();
        uselocale(LC_GLOBAL_LOCALE);
    });
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
    if (cLocale_ != nullptr)
        freelocale(cLocale_);
}

void FontConfigWarmUp::wait()
{
    if (reader_)
        reader_->wait();
}

} // namespace platform
