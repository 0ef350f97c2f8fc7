// When the X11 platform plug-in is loaded ahead of Qt: only where
// the environment leaves Qt no other platform and no other folder
// to take it from, since a plug-in loaded for nothing costs time and memory.
#include "desktop/x11/X11PluginPreload.h"

#include <QTest>

#include <dlfcn.h>

namespace {

// A row's environment is built by clearing these names first, so a value from the session the test
// runs in, or from the row before, cannot change the result. A variable that a row sets but that
// is not listed here would stay set for the rows after it.
const char* const qtVariables[] = {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
    "QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH"};

// An environment with only the given variables of Qt's set. Through Qt's
// own calls, which hold its lock on the environment: the test library's
// watchdog thread reads the environment as each test function begins.
void useEnvironment(const QStringList& assignments)
{
    for (const char* name : qtVariables)
        qunsetenv(name);
    for (const QString& assignment : assignments)
        qputenv(assignment.section(QLatin1Char('='), 0, 0).toLocal8Bit().constData(),
            assignment.section(QLatin1Char('='), 1).toLocal8Bit());
}

bool pluginLoaded()
{
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so asking does
    // not itself load the plug-in and spoil the answer.
    return dlopen(platform::X11PluginPreload::pluginFile().toLocal8Bit().constData(), RTLD_LAZY | RTLD_NOLOAD)
        != nullptr;
}

} // namespace

class X11PluginPreloadTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this function first, then the test of the same name once for each row.
    void qtTakesX11_data();
    void qtTakesX11();
    // In this order: once loaded, the plug-in stays.
    void nothingIsLoadedWhereAnotherPlatformMayBeTaken();
    void thePluginIsLoadedWhereX11IsCertain();
};

void X11PluginPreloadTest::qtTakesX11_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("x11");
    QTest::newRow("an X display only") << QStringList{"DISPLAY=:5"} << true;
    QTest::newRow("no display") << QStringList{} << false;
    QTest::newRow("an empty display") << QStringList{"DISPLAY="} << false;
    QTest::newRow("xcb named") << QStringList{"DISPLAY=:5", "QT_QPA_PLATFORM=xcb"} << true;
    // Options after the colon do not change which platform is named.
    QTest::newRow("xcb with options") << QStringList{"DISPLAY=:5", "QT_QPA_PLATFORM=xcb:nograb"} << true;
    // In a list the first entry decides; the next row has the same two names the other way round.
    QTest::newRow("xcb first of two") << QStringList{"DISPLAY=:5", "QT_QPA_PLATFORM=xcb;wayland"} << true;
    QTest::newRow("wayland first") << QStringList{"DISPLAY=:5", "QT_QPA_PLATFORM=wayland;xcb"} << false;
    QTest::newRow("offscreen") << QStringList{"DISPLAY=:5", "QT_QPA_PLATFORM=offscreen"} << false;
    QTest::newRow("a name that only begins with xcb")
        << QStringList{"DISPLAY=:5", "QT_QPA_PLATFORM=xcbfoo"} << false;
    QTest::newRow("a Wayland display") << QStringList{"DISPLAY=:5", "WAYLAND_DISPLAY=wayland-0"} << false;
    // Naming xcb outweighs the Wayland display that alone turns the row above to false.
    QTest::newRow("a Wayland display, xcb named")
        << QStringList{"DISPLAY=:5", "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=xcb"} << true;
    QTest::newRow("a Wayland session") << QStringList{"DISPLAY=:5", "XDG_SESSION_TYPE=wayland"} << false;
    QTest::newRow("an X11 session") << QStringList{"DISPLAY=:5", "XDG_SESSION_TYPE=x11"} << true;
    QTest::newRow("a plug-in folder of the user's")
        << QStringList{"DISPLAY=:5", "QT_PLUGIN_PATH=/opt/plugins"} << false;
    // Even with xcb named, a platform folder from the environment means that Qt may take another
    // plug-in file.
    QTest::newRow("a platform plug-in folder of the user's")
        << QStringList{"DISPLAY=:5", "QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM_PLUGIN_PATH=/opt/platforms"}
        << false;
}

void X11PluginPreloadTest::qtTakesX11()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, x11);
    useEnvironment(environment);
    QCOMPARE(platform::X11PluginPreload::qtTakesX11(), x11);
}

void X11PluginPreloadTest::nothingIsLoadedWhereAnotherPlatformMayBeTaken()
{
    useEnvironment({"DISPLAY=:5", "WAYLAND_DISPLAY=wayland-0"});
    QVERIFY(!platform::X11PluginPreload::load());
    // The return value alone would not show a library loaded in spite of a refusal, so the process
    // is asked as well.
    QVERIFY(!pluginLoaded());
}

void X11PluginPreloadTest::thePluginIsLoadedWhereX11IsCertain()
{
    useEnvironment({"DISPLAY=:5"});
    QVERIFY(platform::X11PluginPreload::load());
    QVERIFY(pluginLoaded());
}

// Before any application object, as the program loads it.
QTEST_APPLESS_MAIN(X11PluginPreloadTest)
#include "X11PluginPreloadTest.moc"
