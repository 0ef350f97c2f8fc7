// Texts of growing length pasted into a box of the real window, one after
// the other as a person pasting ever more would: how long the paste takes
// from another program, how long a key typed at its start takes to show,
// what the window costs while it waits with the text in view, how soon a
// calculation shows its error box, and what memory is left once the text is
// typed over.
//
//   LargeTextSoak [LENGTH...]   (on an X display; default 100000 1000000 3000000 10000000)
//
// The text is offered on the clipboard by a second process of this program
// (`LargeTextSoak --offer LENGTH`), as a text pasted from an editor comes.
#include "ProcessUsage.h"
#include "ui/Uni.h"

#include "application/TApplication.h"
#include "components/TEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int idleMilliseconds = 5000;

// The other program: it puts the text on the clipboard, says so, and keeps
// it there until it is ended.
int offer(int argc, char** argv, long length)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::clipboard()->setText(QString(length, QLatin1Char('9')));
    // Said once the event loop runs, which sends the claim to the X server.
    QTimer::singleShot(200, [] {
        std::printf("offered\n");
        std::fflush(stdout);
    });
    return QGuiApplication::exec();
}

// Runs `trigger`, which opens a message box and waits in it, and gives the
// milliseconds until the box is on the screen; then dismisses it.
double millisecondsUntilABoxShows(const std::function<void()>& trigger)
{
    QElapsedTimer clock;
    double shown = -1;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->windowHandle() == nullptr || !box->windowHandle()->isExposed())
            return;
        shown = double(clock.nsecsElapsed()) / 1e6;
        poll.stop();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    clock.start();
    trigger();
    return shown;
}

// The median time of a key typed at the start of the box's text until it
// shows, each taken back again.
double millisecondsToTypeAtTheStart(platform::TEdit& box)
{
    QTest::keyClick(&box, Qt::Key_Home);
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&box, Qt::Key_5);
        box.repaint();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        QTest::keyClick(&box, Qt::Key_Backspace);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double mebibytes(long kilobytes)
{
    return double(kilobytes) / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--offer") == 0)
        return offer(argc, argv, std::atol(argv[2]));
    std::vector<long> lengths;
    for (int i = 1; i < argc; ++i)
        lengths.push_back(std::atol(argv[i]));
    if (lengths.empty())
        lengths = {100'000, 1'000'000, 3'000'000, 10'000'000};

    const auto application = platform::TApplication::create(argv[0]);
    TForm1 form(*application);
    form.showDesigned();
    if (!QTest::qWaitForWindowActive(&form, 10000)) {
        std::fprintf(stderr, "%s: the window never became active\n", argv[0]);
        return 1;
    }
    auto* box = form.findChild<platform::TEdit*>(QStringLiteral("Edit2"));
    box->setFocus(Qt::TabFocusReason);
    const auto selectAll = [box] { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); };
    const auto typeOver = [&](const QString& text) {
        selectAll();
        QTest::keyClicks(box, text);
        QTest::qWait(100);
    };
    const auto calculate = [box] { QTest::keyClick(box, Qt::Key_O, Qt::AltModifier); };

    // Everything a calculation and its error box load is loaded before the baseline.
    typeOver(QStringLiteral("x"));
    millisecondsUntilABoxShows(calculate);
    typeOver(QStringLiteral("1"));
    QTest::qWait(500);
    const ProcessUsage before = ProcessUsage::now();
    std::printf("before the first paste: %.1f MiB resident, %.1f MiB heap\n",
        mebibytes(before.residentKilobytes), mebibytes(before.heapKilobytes));
    std::printf("%10s  %8s  %12s  %14s  %12s  %12s  %24s  %8s\n", "characters", "paste ms", "key at 0 ms",
        "idle CPU-s/5 s", "error box ms", "resident MiB", "resident MiB typed over", "heap MiB");
    for (const long length : lengths) {
        QProcess owner;
        owner.start(
            QCoreApplication::applicationFilePath(), {QStringLiteral("--offer"), QString::number(length)});
        if (!owner.waitForReadyRead(60000)) {
            std::fprintf(stderr, "%s: the clipboard's owner did not start\n", argv[0]);
            return 1;
        }
        selectAll();
        // Pressed on the X server, as a person presses it: the owner answers
        // only a request as recent as its claim, and the key's time is the
        // request's.
        QElapsedTimer clock;
        clock.start();
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+v")});
        while (box->text().size() != length && clock.elapsed() < 600'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::processEvents(); // the paint that shows it
        const double pasted = double(clock.nsecsElapsed()) / 1e6;
        owner.kill(); // a pasted text lives on in its own program, until that ends
        owner.waitForFinished();
        if (box->text().size() != length) {
            std::fprintf(stderr, "%s: the box holds %lld characters, not %ld\n", argv[0],
                static_cast<long long>(box->text().size()), length);
            return 1;
        }
        const double keyed = millisecondsToTypeAtTheStart(*box);
        const ProcessUsage holding = ProcessUsage::now();
        QTest::qWait(idleMilliseconds); // the caret blinks meanwhile
        const double idle = ProcessUsage::now().cpuSeconds - holding.cpuSeconds;
        const double boxShown = millisecondsUntilABoxShows(calculate);
        typeOver(QStringLiteral("1"));
        const ProcessUsage after = ProcessUsage::now();
        std::printf("%10ld  %8.0f  %12.2f  %14.2f  %12.0f  %12.1f  %15.1f (%+4.0f%%)  %8.1f\n", length,
            pasted, keyed, idle, boxShown, mebibytes(holding.residentKilobytes),
            mebibytes(after.residentKilobytes),
            100.0 * double(after.residentKilobytes - before.residentKilobytes)
                / double(before.residentKilobytes),
            mebibytes(after.heapKilobytes));
        std::fflush(stdout);
    }
    return 0;
}
