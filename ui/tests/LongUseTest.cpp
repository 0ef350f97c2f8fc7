// Long use through the real window: thousands of calculations keyed in,
// refusals and error boxes, and a text of millions of characters typed
// over, must leave the memory where it was.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "components/TBitBtn.h"
#include "components/TEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TIRELON_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIRELON_ADDRESS_SANITIZER
#endif
#endif
#ifdef TIRELON_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// What calculations may add to the memory held once it has settled.
constexpr long allowedGrowthKilobytes = 512;

long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/statm");
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// The memory the program holds. Under AddressSanitizer the resident memory
// also holds the sanitizer's own records (the shadow of the heap, the stack
// of every allocation made from a new place), which grow by themselves by
// two megabytes and more over the calculations; there the blocks the
// program has allocated and not freed are counted instead.
long heldKilobytes()
{
#ifdef TIRELON_ADDRESS_SANITIZER
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return residentKilobytes();
#endif
}

} // namespace

class LongUseTest : public QObject {
    Q_OBJECT

private slots:
    void memoryStaysFlat();
    void aHugeTextTypedOverLeavesNoMemoryBehind();
};

namespace {

// Typed in as a person would: the box entered, its text selected from the
// keyboard, and the keys typed over it.
void keyIn(platform::TEdit& box, const QString& text)
{
    box.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, text);
}

} // namespace

void LongUseTest::memoryStaysFlat()
{
    FormFixture fixture;
    // Answers every box as soon as it shows, from inside its event loop.
    QTimer dismiss;
    dismiss.setInterval(0);
    connect(&dismiss, &QTimer::timeout, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible())
                box->button(QMessageBox::Ok)->click();
    });
    dismiss.start();

    int volumes = 0;
    const auto round = [&] {
        for (int i = 1; i <= 1000; ++i) {
            keyIn(*fixture.edit(1), QString::number(i));
            keyIn(*fixture.edit(2), QString::number(37 + i % 13));
            keyIn(*fixture.edit(3), QString::number(-12 - i % 7));
            fixture.button()->click();
            volumes += fixture.result().startsWith(QLatin1Char('-'));
            if (i % 10 == 0) {
                keyIn(*fixture.edit(1), QStringLiteral("abc"));
                fixture.button()->click(); // the central error display
                keyIn(*fixture.edit(1), QStringLiteral("0"));
                fixture.button()->click(); // the zero message
            }
        }
    };
    round(); // caches, fonts and pools settle
    const long settled = heldKilobytes();
    for (int i = 0; i < 3; ++i)
        round();
    const long after = heldKilobytes();
    QCOMPARE(volumes, 4000);
    QCOMPARE(fixture.result(), QStringLiteral(" BŁĄD!"));
    qInfo("held: %ld kB settled, %ld kB after 3000 more calculations and 600 boxes", settled, after);
    QVERIFY2(after - settled < allowedGrowthKilobytes,
        qPrintable(QStringLiteral("grew by %1 kB").arg(after - settled)));
}

void LongUseTest::aHugeTextTypedOverLeavesNoMemoryBehind()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(2);
    const auto calculate
        = [&] { FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); }, [](QMessageBox&) {}); };
    keyIn(*box, QStringLiteral("x"));
    calculate(); // what a calculation and its error box load is loaded
    keyIn(*box, QStringLiteral("1"));
    const long before = residentKilobytes();
    for (const int length : {1'000'000, 10'000'000}) {
        QApplication::clipboard()->setText(QString(length, QLatin1Char('9')));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text().size(), length);
        calculate();
        QApplication::clipboard()->clear(); // a pasted text lives on in the program it came from
        // Typed over, the text is kept for Ctrl+Z; typed over once more,
        // nothing can bring it back.
        keyIn(*box, QStringLiteral("2"));
        keyIn(*box, QStringLiteral("1"));
        QCOMPARE(box->text(), QStringLiteral("1"));
    }
    const long after = residentKilobytes();
    qInfo("resident: %ld kB before the pastes, %ld kB once the text is typed over", before, after);
    QVERIFY2(after < before + before / 10, qPrintable(QStringLiteral("grew by %1 kB").arg(after - before)));
}

TIRELON_TEST_MAIN(LongUseTest)
#include "LongUseTest.moc"
