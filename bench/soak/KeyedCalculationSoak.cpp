// Memory over many calculations keyed into the real window, as a person
// would make them: each box entered from the keyboard, which selects its
// text, the sides typed over it, and Alt+O.
//
//   KeyedCalculationSoak CALCULATIONS varying|repeating   (on an X display)
#include "ProcessUsage.h"
#include "ui/Uni.h"

#include "application/TApplication.h"
#include "components/TEdit.h"

#include <QTest>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void keyIn(platform::TEdit& box, const QString& text)
{
    // Focus arriving by Tab selects the whole text, so the first key replaces it; with another
    // focus reason the digits could join those of the previous calculation.
    box.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&box, text);
}

} // namespace

int main(int argc, char** argv)
{
    // The count is tested first, so a missing mode is never compared.
    if (argc != 3 || (std::strcmp(argv[2], "varying") != 0 && std::strcmp(argv[2], "repeating") != 0)) {
        std::fprintf(stderr, "usage: %s CALCULATIONS varying|repeating\n", argv[0]);
        return 2;
    }
    const int calculations = std::atoi(argv[1]);
    const bool varying = std::strcmp(argv[2], "varying") == 0;
    const auto application = platform::TApplication::create(argv[0]);
    TForm1 form(*application);
    form.showDesigned();
    // Focus takes effect only in an active window, and the selection in keyIn depends on it.
    if (!QTest::qWaitForWindowActive(&form, 10000)) {
        std::fprintf(stderr, "%s: the window never became active\n", argv[0]);
        return 1;
    }
    const std::array boxes{form.findChild<platform::TEdit*>(QStringLiteral("Edit1")),
        form.findChild<platform::TEdit*>(QStringLiteral("Edit2")),
        form.findChild<platform::TEdit*>(QStringLiteral("Edit3"))};
    // With varying, i = 200 enters 201, 12 (7 + 200 % 13) and 29 (3 + 200 % 29). The first side
    // grows with i, so no set of three comes twice; with repeating, each round enters 100, 50 and
    // 40.
    const auto calculate = [&](int i) {
        keyIn(*boxes[0], QString::number(varying ? 1 + i : 100));
        keyIn(*boxes[1], QString::number(varying ? 7 + i % 13 : 50));
        keyIn(*boxes[2], QString::number(varying ? 3 + i % 29 : 40));
        QTest::keyClick(boxes[2], Qt::Key_O, Qt::AltModifier);
        QCoreApplication::processEvents(); // paints, as between a person's keys
    };
    for (int i = 0; i < 200; ++i)
        calculate(i); // fonts, caches and pools settle
    const ProcessUsage start = ProcessUsage::now();
    std::printf("%s values, %d calculations after 200 to settle\n", argv[2], calculations);
    std::printf("calculations  resident MiB  heap MiB\n");
    std::printf("%12d  %12.1f  %8.1f\n", 0, double(start.residentKilobytes) / 1024,
        double(start.heapKilobytes) / 1024);
    for (int i = 1; i <= calculations; ++i) {
        calculate(200 + i);
        // 2500 calculations give rows at 1000, 2000 and 2500; a count that is a multiple of 1000
        // gets no second last row.
        if (i % 1000 == 0 || i == calculations) {
            const ProcessUsage usage = ProcessUsage::now();
            std::printf("%12d  %12.1f  %8.1f\n", i, double(usage.residentKilobytes) / 1024,
                double(usage.heapKilobytes) / 1024);
        }
    }
    // Measured from the settled start, not from the launch: 500 KiB more after 10000 calculations
    // is 512000 / 10000, printed as +51 bytes.
    const ProcessUsage end = ProcessUsage::now();
    std::printf("growth: %+.0f bytes resident and %+.0f bytes of heap per calculation\n",
        double(end.residentKilobytes - start.residentKilobytes) * 1024 / calculations,
        double(end.heapKilobytes - start.heapKilobytes) * 1024 / calculations);
    return 0;
}
