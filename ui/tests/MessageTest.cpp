// The calculation through the window, its two message boxes, and the
// central display of errors that leave an event handler.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TLabel.h"
#include "messages/EAbort.h"
#include "messages/ErrorDisplay.h"
#include "messages/MessageBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <stdexcept>

namespace {

const QString zeroText = QStringLiteral("podane dane nie są odpowiednie. Podaj dane w centymetrach");

} // namespace

class MessageTest : public QObject {
    Q_OBJECT

private slots:
    void aClickShowsTheVolume_data();
    void aClickShowsTheVolume();
    void aZeroSideShowsTheUnownedBoxThenTheErrorMark();
    void aClickWhileTheZeroBoxWaitsNests();
    void closingTheWindowWhileTheZeroBoxWaitsEndsTheProgram();
    void minimisingTheWindowDoesNotEndTheProgram();
    void aConversionFailureGoesToTheErrorDisplay();
    void theErrorDisplayReleasesTheMouseAndIgnoresSilentAborts();
    void aPastedMillionCharactersGiveAnErrorBoxWithinTheScreen();
    void longMessagesAreShortenedInTheMiddleOnly_data();
    void longMessagesAreShortenedInTheMiddleOnly();
};

void MessageTest::aClickShowsTheVolume_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("shown");
    const QString separator(QLatin1Char(platform::TApplication::instance()->decimalSeparator()));
    QTest::newRow("100 x 50 x 40") << "100"
                                   << "50"
                                   << "40"
                                   << "200";
    QTest::newRow("1 x 1 x 1") << "1"
                               << "1"
                               << "1" << QString("0" + separator + "001");
    QTest::newRow("negative") << "-10"
                              << "20"
                              << "30"
                              << "-6";
    QTest::newRow("wide") << "1300"
                          << "1300"
                          << "1300"
                          << "2197000";
}

void MessageTest::aClickShowsTheVolume()
{
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, height);
    FormFixture fixture;
    fixture.type(length, width, height);
    QTest::mouseClick(fixture.button(), Qt::LeftButton);
    QTEST(fixture.result(), "shown");
}

void MessageTest::aZeroSideShowsTheUnownedBoxThenTheErrorMark()
{
    FormFixture fixture;
    fixture.type(QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("40"));
    fixture.button()->click();
    fixture.edit(2)->setText(QStringLiteral("0"));
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox& box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("BŁĄD!!"));
            QCOMPARE(box.text(), zeroText);
            QCOMPARE(QFontInfo(box.font()).family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(box.textFormat(), Qt::PlainText);
            QCOMPARE(box.icon(), QMessageBox::NoIcon);
            QCOMPARE(box.buttons().size(), 1);
            QVERIFY(box.button(QMessageBox::Ok) != nullptr);
            QVERIFY(box.parentWidget() == nullptr);
            QCOMPARE(box.windowModality(), Qt::NonModal);
            QVERIFY(QGuiApplication::modalWindow() == nullptr);
            QCOMPARE(fixture.result(), QStringLiteral("200")); // the mark comes after the box
        });
    QCOMPARE(fixture.result(), QStringLiteral(" BŁĄD!"));

    fixture.type(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"));
    fixture.button()->click();
    QCOMPARE(fixture.result(), QStringLiteral("1"));
}

void MessageTest::aClickWhileTheZeroBoxWaitsNests()
{
    FormFixture fixture;
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox&) {
            fixture.type(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"));
            QTest::mouseClick(fixture.button(), Qt::LeftButton);
            QCOMPARE(fixture.result(), QStringLiteral("1"));
        });
    // The first calculation finishes last and decides.
    QCOMPARE(fixture.result(), QStringLiteral(" BŁĄD!"));
}

void MessageTest::closingTheWindowWhileTheZeroBoxWaitsEndsTheProgram()
{
    FormFixture fixture;
    // Only the main window is closed: the box is never dismissed.
    bool boxWasOpen = false;
    QTimer closeWhenTheBoxShows;
    closeWhenTheBoxShows.setInterval(20);
    connect(&closeWhenTheBoxShows, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(top) != nullptr && top->isVisible()) {
                boxWasOpen = true;
                closeWhenTheBoxShows.stop();
                fixture.form().close();
            }
    });
    closeWhenTheBoxShows.start();
    QTimer::singleShot(0, fixture.button(), &QPushButton::click);
    bool ended = true;
    QTimer::singleShot(10000, [&] {
        ended = false;
        QCoreApplication::quit();
    });
    QCOMPARE(platform::TApplication::instance()->run(fixture.form()), 0);
    QVERIFY(boxWasOpen);
    QVERIFY2(ended, "the program went on after its main window closed");
    QCOMPARE(fixture.result(), QStringLiteral(" BŁĄD!")); // the calculation ran to its end
}

void MessageTest::minimisingTheWindowDoesNotEndTheProgram()
{
    FormFixture fixture;
    QTimer::singleShot(0, &fixture.form(), &QWidget::showMinimized);
    bool minimised = false;
    bool closedLater = false;
    QTimer::singleShot(1000, [&] {
        minimised = fixture.form().isMinimized();
        closedLater = true;
        fixture.form().close();
    });
    QCOMPARE(platform::TApplication::instance()->run(fixture.form()), 0);
    QVERIFY2(closedLater, "the program ended when its window was minimised");
    QVERIFY(minimised);
}

void MessageTest::aConversionFailureGoesToTheErrorDisplay()
{
    FormFixture fixture;
    fixture.type(QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("<b>abc</b> %s"));
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox& box) {
            QCOMPARE(box.text(), QStringLiteral("'<b>abc</b> %s' is not a valid integer value."));
            QCOMPARE(box.textFormat(), Qt::PlainText);
            QCOMPARE(box.windowTitle(), platform::TApplication::instance()->title());
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(QFontInfo(box.font()).family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(box.buttons().size(), 1);
            QCOMPARE(box.windowModality(), Qt::ApplicationModal);
            QVERIFY(QApplication::activeModalWidget() == &box);
        });
    QCOMPARE(fixture.result(), QStringLiteral("?"));
    QVERIFY(fixture.form().isEnabled() && fixture.form().isVisible());
}

void MessageTest::theErrorDisplayReleasesTheMouseAndIgnoresSilentAborts()
{
    FormFixture fixture;
    fixture.edit(1)->grabMouse();
    FormFixture::whileMessageIsOpen(
        [&] { platform::ErrorDisplay::guard([] { throw std::runtime_error("broken"); }); },
        [&](QMessageBox& box) {
            QCOMPARE(box.text(), QStringLiteral("broken."));
            QVERIFY(QWidget::mouseGrabber() == nullptr);
        });

    bool ran = false;
    platform::ErrorDisplay::guard([&] {
        ran = true;
        throw platform::EAbort();
    });
    QVERIFY(ran);
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(qobject_cast<QMessageBox*>(top) == nullptr || !top->isVisible());
}

void MessageTest::aPastedMillionCharactersGiveAnErrorBoxWithinTheScreen()
{
    FormFixture fixture;
    QApplication::clipboard()->setText(QString(1'000'000, QLatin1Char('9')));
    fixture.edit(2)->selectAll();
    fixture.edit(2)->paste();
    QCOMPARE(fixture.edit(2)->text().size(), 1'000'000);

    const QString tail = QStringLiteral("' is not a valid integer value.");
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox& box) {
            const QRect screen = box.screen()->availableGeometry();
            QTRY_VERIFY(screen.contains(box.frameGeometry()));
            const QAbstractButton* ok = box.button(QMessageBox::Ok);
            QVERIFY(ok->isVisible());
            QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
            QCOMPARE(box.text().count(QChar(0x2026)), 1);
            QVERIFY(box.text().startsWith(QStringLiteral("'999")));
            QVERIFY(box.text().endsWith(QStringLiteral("9") + tail));
            QCOMPARE(box.text().count(QLatin1Char('\'')), 2);
        });
    fixture.type(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"));
    fixture.button()->click();
    QCOMPARE(fixture.result(), QStringLiteral("1"));
}

void MessageTest::longMessagesAreShortenedInTheMiddleOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("short") << "'abc' is not a valid integer value." << false;
    QTest::newRow("fits the lines") << QString(300, QLatin1Char('x')) << false;
    QTest::newRow("one long word") << "'" + QString(5000, QLatin1Char('7'))
            + "' is not a valid integer value."
                                   << true;
    QTest::newRow("many words") << QString("ab ").repeated(3000) << true;
    QTest::newRow("wide characters") << QString(3000, QChar(0x0174)) << true;
}

void MessageTest::longMessagesAreShortenedInTheMiddleOnly()
{
    QFETCH(QString, text);
    QFETCH(bool, shortened);
    const QFontMetrics metrics(QApplication::font());
    const int width = 400, lines = 10;
    const QString fitted = platform::MessageBoxes::fittedText(text, metrics, width, lines);
    if (!shortened) {
        QCOMPARE(fitted, text);
        return;
    }
    QVERIFY(metrics.horizontalAdvance(fitted) <= width * lines);
    const qsizetype cut = fitted.indexOf(QChar(0x2026));
    QVERIFY(cut > 0);
    QVERIFY(text.startsWith(fitted.left(cut)));
    QVERIFY(text.endsWith(fitted.mid(cut + 1)));
    QVERIFY(fitted.size() > text.size() / 20); // it fills the room rather than leaving a stub
}

TIRELON_TEST_MAIN(MessageTest)
#include "MessageTest.moc"
