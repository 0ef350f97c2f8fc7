// The boxes' hint: when it shows, for how long, and where it does not.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "behaviour/FormDesign.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TLabel.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>

namespace {

QTimer* hintTimer(const char* name)
{
    return qApp->findChild<QTimer*>(QLatin1String(name));
}

QLabel* hintWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("hintWindow"))
            return qobject_cast<QLabel*>(top);
    return nullptr;
}

bool hintShows()
{
    const QLabel* window = hintWindow();
    return window != nullptr && window->isVisible();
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
    void goesTheMomentItsTimeIsUp();
    void goesTheMomentThePointerLeaves();
    void crossingTheGapBetweenBoxesTakesTheFullPause();
    void nothingElseShowsAHint_data();
    void nothingElseShowsAHint();
};

void HintTest::cleanup()
{
    // A pause begun over a box of the window just closed runs out unseen.
    QCursor::setPos(0, 0);
    QTRY_VERIFY(!hintShows() && !hintTimer("hintShowTimer")->isActive());
}

void HintTest::showsAfterThePointerRestsOverABox()
{
    FormFixture fixture;
    pointAt(fixture.edit(1));
    QTimer* pause = hintTimer("hintShowTimer");
    QVERIFY(pause->isActive());
    QCOMPARE(pause->interval(), 500);
    QCOMPARE(pause->timerType(), Qt::PreciseTimer);
    QVERIFY(!hintShows());
    QTRY_VERIFY(hintShows());
    const QLabel* window = hintWindow();
    QCOMPARE(window->text().toStdString(), behaviour::designOf("Edit1").hint);
    QCOMPARE(window->textFormat(), Qt::PlainText);
    // Just below the pointer, on the tooltip colour.
    QVERIFY(window->geometry().top() > QCursor::pos().y());
    QCOMPARE(
        window->palette().color(QPalette::ToolTipBase), QToolTip::palette().color(QPalette::ToolTipBase));
    QVERIFY(QApplication::focusWidget() == fixture.edit(1));
}

void HintTest::movingWithinTheBoxRestartsThePause()
{
    FormFixture fixture;
    QTimer* pause = hintTimer("hintShowTimer");
    // Some way into the pause, with enough of it left to see the move
    // restart it; a loaded machine can sleep through most of it, and the
    // pointer then comes again.
    for (int tries = 0; tries < 10; ++tries) {
        pointAt(fixture.button());
        pointAt(fixture.edit(2), QPoint(5, 5));
        QTest::qWait(100);
        if (pause->isActive() && pause->remainingTime() > 200)
            break;
    }
    const int leftBefore = pause->remainingTime();
    QVERIFY(leftBefore > 200);
    pointAt(fixture.edit(2), QPoint(20, 8));
    QVERIFY(pause->isActive());
    QVERIFY(pause->remainingTime() > leftBefore);
}

void HintTest::movingStraightToAnotherBoxWhileShowingTakesTheShortPause()
{
    FormFixture fixture;
    pointAt(fixture.edit(1));
    QTRY_VERIFY(hintShows());
    // A jump of the pointer: it leaves one box straight for the other.
    pointAt(fixture.edit(3));
    // The short pause may have run out already on a loaded machine; it was
    // the one started.
    QTimer* pause = hintTimer("hintShowTimer");
    QCOMPARE(pause->interval(), 50);
    QTRY_VERIFY(hintShows());
}

void HintTest::goesTheMomentItsTimeIsUp()
{
    FormFixture fixture;
    pointAt(fixture.edit(1));
    QTRY_VERIFY(hintShows());
    QTimer* hide = hintTimer("hintHideTimer");
    QVERIFY(hide->isActive());
    QCOMPARE(hide->interval(), 2500);
    QCOMPARE(hide->timerType(), Qt::PreciseTimer);
    QSignalSpy expired(hide, &QTimer::timeout);
    QVERIFY(expired.wait(10000));
    QVERIFY2(!hintShows(), "the hint outlived its time");
}

void HintTest::goesTheMomentThePointerLeaves()
{
    FormFixture fixture;
    pointAt(fixture.edit(1));
    QTRY_VERIFY(hintShows());
    // The pointer rests on the label beside the box: the hint is gone by
    // the time the crossing is handled, with no fading delay after it.
    pointAt(fixture.label(11), QPoint(2, 2));
    QVERIFY2(!hintShows(), "the hint lingered after the pointer left");
    QVERIFY(!hintTimer("hintShowTimer")->isActive());
    QVERIFY(!hintTimer("hintHideTimer")->isActive());
}

void HintTest::crossingTheGapBetweenBoxesTakesTheFullPause()
{
    FormFixture fixture;
    pointAt(fixture.edit(1));
    QTRY_VERIFY(hintShows());
    // The window between the boxes shows no hint, however quickly it is crossed.
    const QPoint gap = fixture.edit(2)->mapTo(fixture.form().client(), QPoint(-20, -6));
    pointAt(fixture.form().client(), gap);
    QVERIFY(!hintShows());
    pointAt(fixture.edit(2));
    QTimer* pause = hintTimer("hintShowTimer");
    QVERIFY(pause->isActive());
    QCOMPARE(pause->interval(), 500);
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
    QVERIFY(!hintShows());
}

TIRELON_TEST_MAIN(HintTest)
#include "HintTest.moc"
