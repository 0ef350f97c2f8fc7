// When the start-up warm-ups run: beside Qt's own start, unless a
// launcher's startup id is set, which Qt takes out of the
// environment while a warm-up would be reading it; the session bus one only
// where a session bus is named, since with none the bus library forks.
#include "startup/FontConfigWarmUp.h"
#include "startup/SessionBusWarmUp.h"

#include <QTest>

#include <cstdlib>
#include <initializer_list>

class WarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void bothRunBesideQtsStart();
    void withNoSessionBusOnlyTheFontsAreRead();
    void neitherRunsWithALaunchersStartupId();
};

void WarmUpTest::init()
{
    unsetenv("DESKTOP_STARTUP_ID");
    // A bus that answers at once that it is not there.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tirelon-test-bus", 1);
}

void WarmUpTest::bothRunBesideQtsStart()
{
    platform::SessionBusWarmUp sessionBus;
    platform::FontConfigWarmUp fontConfig;
    QVERIFY(sessionBus.started());
    QVERIFY(fontConfig.started());
    fontConfig.wait();
    sessionBus.wait();
}

void WarmUpTest::withNoSessionBusOnlyTheFontsAreRead()
{
    for (const char* address : std::initializer_list<const char*>{"", nullptr}) {
        if (address != nullptr)
            setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        platform::SessionBusWarmUp sessionBus;
        platform::FontConfigWarmUp fontConfig;
        QVERIFY(!sessionBus.started());
        QVERIFY(fontConfig.started());
    }
}

void WarmUpTest::neitherRunsWithALaunchersStartupId()
{
    setenv("DESKTOP_STARTUP_ID", "launcher-1234_TIME5678", 1);
    platform::SessionBusWarmUp sessionBus;
    platform::FontConfigWarmUp fontConfig;
    QVERIFY(!sessionBus.started());
    QVERIFY(!fontConfig.started());
}

// Before any application object, as the program makes them.
QTEST_APPLESS_MAIN(WarmUpTest)
#include "WarmUpTest.moc"
