#include "startup/FontConfigWarmUp.h"

#include "startup/ProgramFontConfig.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {

// Enough for the window system's replies and the main thread to go first
// when processors are scarce, not so much that the main thread waits long.
constexpr int readerNicenessIncrement = 5;

// Qt sets the process's locale while the application object is made, and
// fontconfig parses numbers through it: the configuration is read in a
// locale of its own.
void readInLocale(locale_t locale)
{
    const locale_t previous = uselocale(locale != nullptr ? locale : LC_GLOBAL_LOCALE);
    ProgramFontConfig::makeCurrent();
    uselocale(previous);
}

void yieldToTheMainThread()
{
    // On Linux each thread has its own niceness; this lowers the reader's only.
    const auto reader = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, reader, getpriority(PRIO_PROCESS, reader) + readerNicenessIncrement);
}

} // namespace

FontConfigWarmUp::FontConfigWarmUp()
{
    cLocale_ = newlocale(LC_ALL_MASK, "C", nullptr);
    // Qt takes a launcher's startup id out of the environment while
    // fontconfig would be reading it; with one set, the configuration is
    // read on the main thread once the application object is made.
    if (std::getenv("DESKTOP_STARTUP_ID") != nullptr || cLocale_ == nullptr)
        return;
    // With no thread to be had, it is read there too.
    reader_.emplace([locale = cLocale_] {
        yieldToTheMainThread();
        readInLocale(locale);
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
    if (read_)
        return;
    read_ = true;
    if (started())
        reader_->wait();
    else
        readInLocale(cLocale_);
}

} // namespace platform
