// The boxes' hint: when it shows, for how long, and where it does not.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "platform/TBitBtn.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"

#include <QCursor>
#include <QTimer>
#include <QToolTip>

namespace {

QTimer* hintTimer(const char* name)
{
    return qApp->findChild<QTimer*>(QLatin1String(name));
}

// Moves the real pointer, so that the window system reports the crossings.
void pointAt(QWidget* widget, QPoint at = QPoint(10, 10))
{
    QCursor::setPos(widget->mapToGlobal(at));
    QTest::qWait(30);
}

} // namespace

class HintTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void showsAfterThePointerRestsOverABox();
    void movingWithinTheBoxRestartsThePause();
    void movingStraightToAnotherBoxWhileShowingTakesTheShortPause();
    void hidesAfterItsTimeAndWhenThePointerLeaves();
    void nothingElseShowsAHint_data();
    void nothingElseShowsAHint();
};

void HintTest::cleanup()
{
    QToolTip::hideText();
    QCursor::setPos(0, 0);
    QTest::qWait(30);
}

void HintTest::showsAfterThePointerRestsOverABox()
{
    FormFixture fixture;
    pointAt(fixture.edit(1));
    QTimer* pause = hintTimer("hintShowTimer");
    QVERIFY(pause->isActive());
    QCOMPARE(pause->interval(), 500);
    QVERIFY(!QToolTip::isVisible());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("TYLKO CYFRY!"));
}

void HintTest::movingWithinTheBoxRestartsThePause()
{
    FormFixture fixture;
    pointAt(fixture.edit(2), QPoint(5, 5));
    QTimer* pause = hintTimer("hintShowTimer");
    QTest::qWait(100); // well inside the pause, even on a loaded machine
    const int leftBefore = pause->remainingTime();
    pointAt(fixture.edit(2), QPoint(20, 8));
    QVERIFY(pause->isActive());
    QVERIFY(pause->remainingTime() > leftBefore);
}

void HintTest::movingStraightToAnotherBoxWhileShowingTakesTheShortPause()
{
    FormFixture fixture;
    pointAt(fixture.edit(1));
    QTRY_VERIFY(QToolTip::isVisible());
    pointAt(fixture.edit(3));
    QTimer* pause = hintTimer("hintShowTimer");
    QVERIFY(pause->isActive());
    QCOMPARE(pause->interval(), 50);
    QTRY_VERIFY(QToolTip::isVisible());
}

void HintTest::hidesAfterItsTimeAndWhenThePointerLeaves()
{
    FormFixture fixture;
    pointAt(fixture.edit(1));
    QTRY_VERIFY(QToolTip::isVisible());
    QTimer* hide = hintTimer("hintHideTimer");
    QVERIFY(hide->isActive());
    QCOMPARE(hide->interval(), 2500);
    // The pointer rests on the label beside the box: the hint goes at once.
    pointAt(fixture.label(11), QPoint(2, 2));
    QTRY_VERIFY(!QToolTip::isVisible());
    QVERIFY(!hintTimer("hintShowTimer")->isActive());
}

void HintTest::nothingElseShowsAHint_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("button") << QStringLiteral("BitBtn1");
    QTest::newRow("result field") << QStringLiteral("Label4");
    QTest::newRow("unit label") << QStringLiteral("Label12");
}

void HintTest::nothingElseShowsAHint()
{
    QFETCH(QString, name);
    FormFixture fixture;
    pointAt(fixture.form().findChild<QWidget*>(name), QPoint(3, 3));
    QVERIFY(!hintTimer("hintShowTimer")->isActive());
    QTest::qWait(500 + 200);
    QVERIFY(!QToolTip::isVisible());
}

TIRELON_TEST_MAIN(HintTest)
#include "HintTest.moc"
