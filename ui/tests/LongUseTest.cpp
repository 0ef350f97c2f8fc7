// Long use through the real window: thousands of calculations, refusals and
// error boxes must leave the memory where it was.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "components/TBitBtn.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>

namespace {

long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/statm");
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

class LongUseTest : public QObject {
    Q_OBJECT

private slots:
    void memoryStaysFlat();
};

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
            fixture.type(QString::number(i), QStringLiteral("37"), QStringLiteral("-12"));
            fixture.button()->click();
            volumes += fixture.result().startsWith(QLatin1Char('-'));
            if (i % 10 == 0) {
                fixture.type(QStringLiteral("abc"), QStringLiteral("1"), QStringLiteral("1"));
                fixture.button()->click(); // the central error display
                fixture.type(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"));
                fixture.button()->click(); // the zero message
            }
        }
    };
    round(); // caches, fonts and pools settle
    const long settled = residentKilobytes();
    for (int i = 0; i < 3; ++i)
        round();
    const long after = residentKilobytes();
    QCOMPARE(volumes, 4000);
    QCOMPARE(fixture.result(), QStringLiteral(" BŁĄD!"));
    qInfo("resident: %ld kB settled, %ld kB after 3000 more calculations and 600 boxes", settled, after);
    QVERIFY2(after - settled < 2048, qPrintable(QStringLiteral("grew by %1 kB").arg(after - settled)));
}

TIRELON_TEST_MAIN(LongUseTest)
#include "LongUseTest.moc"
