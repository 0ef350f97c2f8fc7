#include "startup/SessionBusWarmUp.h"

#include <QDBusConnection>
#include <QThread>

#include <cstdlib>

namespace platform {

SessionBusWarmUp::SessionBusWarmUp()
{
    // Qt takes a launcher's startup id out of the environment
    // while the bus library would be reading it: with one set, the bridge
    // connects by itself, on the main thread. So it does with no session
    // bus named: the bus library would then fork to start one, and a fork
    // beside Qt's own start is not safe in every allocator.
    const char* const address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (std::getenv("DESKTOP_STARTUP_ID") != nullptr || address == nullptr || *address == '\0')
        return;
    // Qt takes the first thread it meets for the main one.
    QThread::currentThread();
    // With no thread to be had, the bridge connects by itself.
    connector_.emplace([] { QDBusConnection::sessionBus(); });
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    wait();
}

void SessionBusWarmUp::wait()
{
    if (connector_)
        connector_->wait();
}

} // namespace platform
