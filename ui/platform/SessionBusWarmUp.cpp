#include "platform/SessionBusWarmUp.h"

#include <QDBusConnection>
#include <QThread>

#include <cstdlib>
#include <system_error>

namespace platform {

SessionBusWarmUp::SessionBusWarmUp()
{
    // The toolkit takes a launcher's startup id out of the environment
    // while the bus library would be reading it: with one set, the bridge
    // connects by itself, on the main thread.
    if (std::getenv("DESKTOP_STARTUP_ID") != nullptr)
        return;
    // The toolkit takes the first thread it meets for the main one.
    QThread::currentThread();
    try {
        connector_ = std::thread([] { QDBusConnection::sessionBus(); });
        started_ = true;
    } catch (const std::system_error&) {
        // No thread to be had: the bridge connects by itself.
    }
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    wait();
}

void SessionBusWarmUp::wait()
{
    if (connector_.joinable())
        connector_.join();
}

} // namespace platform
