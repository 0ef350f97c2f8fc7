// The calculation through the window, its two message boxes, and the
// central display of errors that leave an event handler.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "application/TApplication.h"
#include "behaviour/CalculationCases.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TLabel.h"
#include "errors/EAbort.h"
#include "messages/ErrorDisplay.h"
#include "messages/MessageBoxes.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

namespace {

// Both tests that use this compare it whole with the box's text, so a change of a single character
// in the message fails them.
const QString zeroText = QStringLiteral("podane dane nie są odpowiednie. Podaj dane w centymetrach");

} // namespace

// Each test works on a form of its own. Where a box is expected, the click goes through
// whileMessageIsOpen, whose second callable looks at the box while the click is still waiting
// inside its handler; what follows that call sees the state after the handler has finished. A slot
// ending in _data fills the rows that Qt Test feeds one by one to the slot of the same name
// without the ending.
class MessageTest : public QObject {
    Q_OBJECT

private slots:
    void aClickCalculates();
    void aZeroSideShowsTheUnownedBoxThenTheErrorMark();
    void aClickWhileTheZeroBoxWaitsNests();
    void closingTheWindowWhileTheZeroBoxWaitsEndsTheProgram();
    void minimisingTheWindowDoesNotEndTheProgram();
    void aConversionFailureGoesToTheErrorDisplay();
    void theErrorDisplayReleasesTheMouseAndIgnoresSilentAborts();
    void aPastedMillionCharactersGiveAnErrorBoxWithinTheScreen();
    void aLongRefusedTextShowsItsEndInTheBox_data();
    void aLongRefusedTextShowsItsEndInTheBox();
    void invisibleCharactersShowInTheErrorBox_data();
    void invisibleCharactersShowInTheErrorBox();
    void longMessagesAreBrokenIntoLinesAndShortenedInTheMiddle_data();
    void longMessagesAreBrokenIntoLinesAndShortenedInTheMiddle();
};

void MessageTest::aClickCalculates()
{
    using Box = behaviour::CalculationCase::Box;
    // Expected results are built with the separator the application really uses, so the cases hold
    // whatever decimal mark is in force.
    const calc::DecimalSeparator separator = platform::TApplication::instance()->decimalSeparator();
    for (const behaviour::CalculationCase& each : behaviour::calculationCases()) {
        // A new form for each case keeps the result of one case from passing as that of the next.
        FormFixture fixture;
        fixture.type(QString::fromUtf8(each.sides[0]), QString::fromUtf8(each.sides[1]),
            QString::fromUtf8(each.sides[2]));
        const auto click = [&] { QTest::mouseClick(fixture.button(), Qt::LeftButton); };
        if (each.box == Box::None) {
            click();
        } else {
            // Copied out of the callback so that the checks run in the test function itself: a
            // failing QVERIFY2 returns only from the function it stands in, which inside the
            // lambda would leave the loop running on.
            QString text, caption;
            FormFixture::whileMessageIsOpen(click, [&](QMessageBox& box) {
                text = box.text();
                caption = box.windowTitle();
            });
            // Two kinds of box are told apart here: the zero box has a fixed text and a caption of
            // its own, while any other box shows the case's error text under the application's
            // title.
            const bool zero = each.box == Box::Zero;
            QVERIFY2(text == (zero ? zeroText : QString::fromUtf8(each.errorText)), each.name);
            QVERIFY2(
                caption == (zero ? QStringLiteral("BŁĄD!!") : platform::TApplication::instance()->title()),
                each.name);
        }
        QVERIFY2(
            fixture.result().toStdString() == behaviour::expectedResult(each, separator.text()), each.name);
    }
}

void MessageTest::aZeroSideShowsTheUnownedBoxThenTheErrorMark()
{
    FormFixture fixture;
    // A good calculation comes first so that the label holds a known value: 100 * 50 * 40 = 200000
    // is shown as 200. While the box is open that old value must still stand there, which shows
    // the order of the box and the mark.
    fixture.type(QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("40"));
    fixture.button()->click();
    fixture.edit(2)->setText(QStringLiteral("0"));
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox& box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("BŁĄD!!"));
            QCOMPARE(box.text(), zeroText);
            // QFontInfo reports the font actually found for the request, so this also fails when
            // the face is asked for but another one is substituted.
            QCOMPARE(QFontInfo(box.font()).family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(box.textFormat(), Qt::PlainText);
            QCOMPARE(box.icon(), QMessageBox::NoIcon);
            QCOMPARE(box.buttons().size(), 1);
            QVERIFY(box.button(QMessageBox::Ok) != nullptr);
            // No parent, no modality and no modal window anywhere: the main window keeps taking
            // input while this box is open. The two tests that follow, which click and close the
            // form behind the box, depend on that.
            QVERIFY(box.parentWidget() == nullptr);
            QCOMPARE(box.windowModality(), Qt::NonModal);
            QVERIFY(QGuiApplication::modalWindow() == nullptr);
            QCOMPARE(fixture.result(), QStringLiteral("200")); // the mark comes after the box
        });
    QCOMPARE(fixture.result(), QStringLiteral(" BŁĄD!"));

    // The error mark must not stick: 10 * 10 * 10 = 1000 is shown as 1 and replaces it.
    fixture.type(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"));
    fixture.button()->click();
    QCOMPARE(fixture.result(), QStringLiteral("1"));
}

void MessageTest::aClickWhileTheZeroBoxWaitsNests()
{
    FormFixture fixture;
    // Nothing is typed before this click, so the form's starting values are what lead to the zero
    // box.
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox&) {
            fixture.type(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"));
            // This second calculation runs from start to end inside the first one's click, so its
            // result is already on the label when the callback returns. Only then does the first
            // handler go on and write its mark over the 1.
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
    // A polling timer stands in for whileMessageIsOpen because the form has to be closed while the
    // box is still up. It ticks every 20 ms until a visible message box turns up.
    QTimer closeWhenTheBoxShows;
    closeWhenTheBoxShows.setInterval(20);
    connect(&closeWhenTheBoxShows, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(top) != nullptr && top->isVisible()) {
                boxWasOpen = true;
                // Stopped before the close, since the box may still be visible at the next tick
                // and the form would then be closed a second time.
                closeWhenTheBoxShows.stop();
                fixture.form().close();
            }
    });
    closeWhenTheBoxShows.start();
    // Queued rather than called: the click blocks while its box is open, so it has to start from
    // within the event loop that run() opens below.
    QTimer::singleShot(0, fixture.button(), &QPushButton::click);
    bool ended = true;
    QTimer::singleShot(10000, [&] {
        ended = false;
        QCoreApplication::quit();
    });
    // The click, the box and the closing of the form all happen inside this call. It has to return
    // although a handler is still waiting in the box's own loop.
    QCOMPARE(platform::TApplication::instance()->run(fixture.form()), 0);
    QVERIFY(boxWasOpen);
    QVERIFY2(ended, "the program went on after its main window closed");
    QCOMPARE(fixture.result(), QStringLiteral(" BŁĄD!")); // the calculation ran to its end
}

void MessageTest::minimisingTheWindowDoesNotEndTheProgram()
{
    FormFixture fixture;
    bool minimised = false;
    bool closedLater = false;
    QTimer::singleShot(0, &fixture.form(), [&] {
        // Asked again while the window stays: on a loaded machine the window
        // manager can drop the request while it is still sizing the window
        // (a plain build sizes it once it is framed).
        for (int attempt = 0; attempt < 10 && !fixture.form().isMinimized(); ++attempt) {
            // Up to ten attempts, each followed by 300 ms of event handling, give the window
            // manager about three seconds. The loop ends as soon as the window reports itself
            // minimised.
            fixture.form().showMinimized();
            QTest::qWait(300);
        }
        // The window stays minimised for a full second before it is closed. If minimising ended
        // the program, run() would return within that second and closedLater would still be false.
        QTimer::singleShot(1000, [&] {
            minimised = fixture.form().isMinimized();
            closedLater = true;
            fixture.form().close();
        });
    });
    QCOMPARE(platform::TApplication::instance()->run(fixture.form()), 0);
    // Checked before minimised, which would be false as well if the program had ended early; this
    // way the failure names the real cause.
    QVERIFY2(closedLater, "the program ended when its window was minimised");
    QVERIFY(minimised);
}

void MessageTest::aConversionFailureGoesToTheErrorDisplay()
{
    FormFixture fixture;
    // The first side is a zero and the third is no number, and the conversion error is the one
    // expected: all sides are converted before any is tested for zero. The tags and the %s must
    // come through literally, neither read as markup nor used as a format.
    fixture.type(QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("<b>abc</b> %s"));
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox& box) {
            QCOMPARE(box.text(), QStringLiteral("'<b>abc</b> %s' is not a valid integer value."));
            QCOMPARE(box.textFormat(), Qt::PlainText);
            QCOMPARE(box.windowTitle(), platform::TApplication::instance()->title());
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(QFontInfo(box.font()).family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(box.buttons().size(), 1);
            // Unlike the zero box, this one blocks the whole application until it is answered.
            QCOMPARE(box.windowModality(), Qt::ApplicationModal);
            QVERIFY(QApplication::activeModalWidget() == &box);
        });
    // The label shows neither a number nor the mark of the zero case, because the exception left
    // the handler before either was written.
    QCOMPARE(fixture.result(), QStringLiteral("?"));
    QVERIFY(fixture.form().isEnabled() && fixture.form().isVisible());
}

void MessageTest::theErrorDisplayReleasesTheMouseAndIgnoresSilentAborts()
{
    FormFixture fixture;
    // While a widget holds the mouse grab, it receives all mouse events and the box could not be
    // clicked. The display therefore has to release the grab by the time its box is open.
    fixture.edit(1)->grabMouse();
    FormFixture::whileMessageIsOpen(
        [&] { platform::ErrorDisplay::guard([] { throw std::runtime_error("broken"); }); },
        [&](QMessageBox& box) {
            // The exception says "broken" without a full stop; the display adds one.
            QCOMPARE(box.text(), QStringLiteral("broken."));
            QVERIFY(QWidget::mouseGrabber() == nullptr);
        });

    // Shows that guard really called the function. Without it, the absence of a box below would
    // prove nothing.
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
    // Makes sure that no length limit cut the paste, as QLineEdit's default of 32767 characters
    // would; the box below has to cope with the full million.
    QCOMPARE(fixture.edit(2)->text().size(), 1'000'000);

    const QString tail = QStringLiteral("' is not a valid integer value.");
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox& box) {
            const QRect screen = box.screen()->availableGeometry();
            // Retried, because the window manager places and frames the window some time after it
            // is shown.
            QTRY_VERIFY(screen.contains(box.frameGeometry()));
            const QAbstractButton* ok = box.button(QMessageBox::Ok);
            QVERIFY(ok->isVisible());
            QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
            // The line breaks were put in to fit the box and are taken out again, so the checks
            // see the message as one string. It must have exactly one ellipsis, with both
            // quotation marks and the closing words kept.
            const QString unbroken = QString(box.text()).remove(QLatin1Char('\n'));
            QCOMPARE(unbroken.count(QChar(0x2026)), 1);
            QVERIFY(unbroken.startsWith(QStringLiteral("'999")));
            QVERIFY(unbroken.endsWith(QStringLiteral("9") + tail));
            QCOMPARE(unbroken.count(QLatin1Char('\'')), 2);
        });
    fixture.type(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"));
    fixture.button()->click();
    QCOMPARE(fixture.result(), QStringLiteral("1"));
}

// The column "whole" says whether every character has to be shown: 300 characters must fit, 5000
// must be shortened. Each length comes once without spaces, where lines have to break inside a
// word, and once with them.
void MessageTest::aLongRefusedTextShowsItsEndInTheBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("whole");
    QTest::newRow("300 digits") << QString(300, QLatin1Char('7')) << true;
    QTest::newRow("300 characters with spaces") << QStringLiteral("12 ").repeated(100) << true;
    QTest::newRow("5000 digits") << QString(5000, QLatin1Char('7')) << false;
    QTest::newRow("5000 characters with spaces") << QStringLiteral("1234 ").repeated(1000) << false;
}

void MessageTest::aLongRefusedTextShowsItsEndInTheBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, whole);
    FormFixture fixture;
    fixture.type(typed, QStringLiteral("1"), QStringLiteral("1"));
    const QString message = QLatin1Char('\'') + typed + QStringLiteral("' is not a valid integer value.");
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox& box) {
            // qt_msgbox_label is the object name QMessageBox gives to the label holding its text.
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QTRY_VERIFY(box.windowHandle() != nullptr && box.windowHandle()->isExposed());
            QVERIFY(box.screen()->availableGeometry().contains(box.frameGeometry()));
            QVERIFY(box.rect().contains(QRect(label->mapTo(&box, QPoint(0, 0)), label->size())));
            // Every line as broken fits the label: none runs past its edge.
            const QFontMetrics metrics(label->font());
            // Spaces at the end of a line are left out of the measurement, since they may hang
            // over the edge without anything visible being cut.
            for (QString line : box.text().split(QLatin1Char('\n')))
                QVERIFY2(metrics.horizontalAdvance(line.remove(QRegularExpression(QStringLiteral(" +$"))))
                        <= label->contentsRect().width(),
                    qPrintable(line));
            const QString unbroken = QString(box.text()).remove(QLatin1Char('\n'));
            // The accessible name carries the message without the line breaks, so a screen reader
            // does not stop in the middle of a word.
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), unbroken);
            if (whole) {
                QCOMPARE(unbroken, message);
                return;
            }
            // What stands before the ellipsis must be a beginning of the message and what follows
            // it an end, so text is dropped only at the cut and nothing is altered.
            const qsizetype cut = unbroken.indexOf(QChar(0x2026));
            QVERIFY(cut > 0);
            QVERIFY(message.startsWith(unbroken.left(cut)));
            QVERIFY(message.endsWith(unbroken.mid(cut + 1)));
            // The last eight typed characters stay readable, spaces included: for the repeated
            // "1234 " they are "34 1234 ".
            QVERIFY(unbroken.endsWith(typed.right(8) + QStringLiteral("' is not a valid integer value.")));
        });
}

void MessageTest::invisibleCharactersShowInTheErrorBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The escape takes exactly four hex digits, so the expected text is 1, the symbol U+2400, and
    // then 2.
    QTest::newRow("NUL") << QStringLiteral("1") + QChar(0) + QStringLiteral("2")
                         << QStringLiteral("1\u24002");
    QTest::newRow("tab and newline") << "3\t4\n5"
                                     << "3\u24094\u240a5";
    // Control characters are shown by the symbol at U+2400 plus their code, so escape, 0x1b,
    // becomes U+241B. DEL, 0x7f, lies outside that run and has its own symbol, U+2421.
    QTest::newRow("escape and DEL") << "\x1b[0m\x7f"
                                    << "\u241b[0m\u2421";
    QTest::newRow("line separator") << QStringLiteral("6\u20287") << QStringLiteral("6\u24247");
}

void MessageTest::invisibleCharactersShowInTheErrorBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FormFixture fixture;
    fixture.type(QStringLiteral("1"), typed, QStringLiteral("1"));
    QCOMPARE(fixture.edit(2)->text(), typed); // the box keeps what was typed
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox& box) {
            const QString expected
                = QLatin1Char('\'') + shown + QStringLiteral("' is not a valid integer value.");
            QCOMPARE(box.text(), expected);
            // A screen reader gets it all: a NUL on the bus would end the text there.
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), expected);
        });
}

void MessageTest::longMessagesAreBrokenIntoLinesAndShortenedInTheMiddle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("short") << "'abc' is not a valid integer value." << false;
    // A word without spaces that is wider than one line is broken inside the word, and nothing is
    // dropped.
    QTest::newRow("one word over several lines") << QString(300, QLatin1Char('x')) << false;
    QTest::newRow("one long word") << "'" + QString(5000, QLatin1Char('7'))
            + "' is not a valid integer value."
                                   << true;
    QTest::newRow("many words") << QString("ab ").repeated(3000) << true;
    QTest::newRow("wide characters") << QString(3000, QChar(0x0174)) << true;
    // Three million characters, of which only a few lines can be kept.
    QTest::newRow("a pasted novel") << QString("ab ").repeated(1'000'000) << true;
}

void MessageTest::longMessagesAreBrokenIntoLinesAndShortenedInTheMiddle()
{
    QFETCH(QString, text);
    QFETCH(bool, shortened);
    const QFont font = QApplication::font();
    // Measured with the same font that is handed to fittedText; with any other, the widths checked
    // here would not be those the lines were broken by.
    const QFontMetrics metrics(font);
    const int width = 400, lines = 10;
    const QString fitted = platform::MessageBoxes::fittedText(text, font, width, lines);
    const QStringList broken = fitted.split(QLatin1Char('\n'));
    QVERIFY(broken.size() <= lines);
    for (const QString& line : broken)
        QVERIFY(metrics.horizontalAdvance(line.trimmed()) <= width);
    const QString unbroken = QString(fitted).remove(QLatin1Char('\n'));
    if (!shortened) {
        QVERIFY(broken.size() > 1 || metrics.horizontalAdvance(text) <= width);
        QCOMPARE(unbroken, text);
        return;
    }
    QCOMPARE(broken.size(), lines);
    // The ellipsis has a line to itself. With 10 lines the index is 5 - 1 + 0 = 4, the fifth line,
    // leaving four above and five below; with 9 it would be 4 - 1 + 1 = 4, the exact middle.
    QCOMPARE(broken.at(lines / 2 - 1 + lines % 2), QString(QChar(0x2026)));
    const qsizetype cut = unbroken.indexOf(QChar(0x2026));
    QVERIFY(text.startsWith(unbroken.left(cut)));
    QVERIFY(text.endsWith(unbroken.mid(cut + 1)));
    // It fills the room rather than leaving a stub: at least half of each line.
    QVERIFY(metrics.horizontalAdvance(unbroken) >= (lines - 1) * width / 2);
}

TIRELON_TEST_MAIN(MessageTest)
#include "MessageTest.moc"
