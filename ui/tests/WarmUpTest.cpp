// When the start-up warm-ups run: beside the toolkit's own start, unless a
// launcher's startup id is set, which the toolkit takes out of the
// environment while a warm-up would be reading it.
#include "platform/FontConfigWarmUp.h"
#include "platform/SessionBusWarmUp.h"

#include <QTest>

#include <cstdlib>

class WarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void bothRunBesideTheToolkitsStart();
    void neitherRunsWithALaunchersStartupId();
};

void WarmUpTest::init()
{
    unsetenv("DESKTOP_STARTUP_ID");
}

void WarmUpTest::bothRunBesideTheToolkitsStart()
{
    platform::SessionBusWarmUp sessionBus;
    platform::FontConfigWarmUp fontConfig;
    QVERIFY(sessionBus.started());
    QVERIFY(fontConfig.started());
    fontConfig.wait();
    sessionBus.wait();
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
