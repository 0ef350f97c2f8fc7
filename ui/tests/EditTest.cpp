// A box of the real window as a person edits it: keys, mouse, an input
// method, and texts far longer than the box, of any length.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "components/TEdit.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>

#include <algorithm>
#include <vector>

namespace {

// The anchor is where a selection began and the caret its moving end. Equal, they mean a caret
// without a selection; the anchor is the greater when the selection was made backwards.
struct Selection {
    int anchor;
    int caret;
};

// The median of `runs` timings of `work`, in nanoseconds.
qint64 medianTime(const std::function<void()>& work, int runs)
{
    std::vector<qint64> times;
    for (int i = 0; i < runs; ++i) {
        // One clock a run, so each entry is the time of a single call of `work`.
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    // The middle one, the eighth of 15, so a few slow runs, such as a first one that fills caches,
    // do not count. With an even number it is the upper of the two in the middle. `runs` must be
    // at least 1, or there is no entry to return.
    return times[times.size() / 2];
}

// How many pixels inside the box's frame are not its background.
int drawnPixels(platform::TEdit& box)
{
    // grab() has the box paint itself into a picture, so a window lying over it on the screen
    // makes no difference. The loops leave out 3 pixels on each side for the frame.
    const QImage image = box.grab().toImage();
    const QColor background = box.palette().color(QPalette::Base);
    int count = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            count += image.pixelColor(x, y) != background ? 1 : 0;
    return count;
}

} // namespace

// The data columns carry their values by meta type, and this declares Selection as one. The macro
// specialises a template of Qt's, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Selection)

class EditTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is a text, the selection before, the keys to press, and the text and selection to
    // be found after.
    void editingKeys_data();
    void editingKeys();
    void aDragSelectsAndADoubleClickSelectsAWord();
    void theMiddleButtonPastesThePrimarySelection();
    void anInputMethodComposesThenCommits();
    void theCaretStaysInViewAsTheTextGrowsPastTheBox();
    void controlCharactersShowAsTheirPictures();
    void aTextOfMillionsIsKeptWholeAndItsEndsShow();
    void aHugeTextCostsNoMoreToPaintOrTypeInThanAShortOne();
};

void EditTest::editingKeys_data()
{
    // The rows must stream their values in this order and with these types. Selections are offsets
    // into the text; keys are spelt as QKeySequence reads them.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Selection>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<Selection>("after");
    const QStringList typeX{QStringLiteral("X")};
    // The caret at 2 stands behind the 2, which goes; the caret moves back to 1. Delete in the
    // next row takes the 3 in front of it and the caret stays.
    QTest::newRow("Backspace") << "1234" << Selection{2, 2} << QStringList{"Backspace"} << "134"
                               << Selection{1, 1};
    QTest::newRow("Delete") << "1234" << Selection{2, 2} << QStringList{"Del"} << "124" << Selection{2, 2};
    // The accent is a character of its own after the e, so the caret at 3 stands behind both. One
    // Backspace removes the two and leaves the caret at 1.
    QTest::newRow("Backspace over a letter and its accent")
        << QStringLiteral("ae\u0301b") << Selection{3, 3} << QStringList{"Backspace"} << "ab"
        << Selection{1, 1};
    QTest::newRow("Ctrl+A, then a digit")
        << "1234" << Selection{1, 1} << QStringList{"Ctrl+A", "7"} << "7" << Selection{1, 1};
    // The two steps select 2 to 4, and the digit replaces "34".
    QTest::newRow("Shift+Left twice, then a digit")
        << "1234" << Selection{4, 4} << QStringList{"Shift+Left", "Shift+Left", "9"} << "129"
        << Selection{3, 3};
    QTest::newRow("Home and End") << "1234" << Selection{2, 2} << QStringList{"Home", "5", "End", "6"}
                                  << "512346" << Selection{6, 6};
    QTest::newRow("Shift+End") << "1234" << Selection{1, 1} << QStringList{"Shift+End"} << "1234"
                               << Selection{1, 4};
    // Up moves the caret from 2 to 1, and 5 makes "15234" with the caret at 2. Down moves it to 3,
    // and 6 makes "152634" with the caret at 4.
    QTest::newRow("Up and Down step back and on")
        << "1234" << Selection{2, 2} << QStringList{"Up", "5", "Down", "6"} << "152634" << Selection{4, 4};
    // Selected backwards from 3 to 1. Left drops the selection and stays at its start, 1, without
    // a further step to 0.
    QTest::newRow("Left with a selection lands on its start")
        << "1234" << Selection{3, 1} << QStringList{"Left"} << "1234" << Selection{1, 1};
    QTest::newRow("Ctrl+Right to the next word")
        << "12 34 56" << Selection{0, 0} << QStringList{"Ctrl+Right", "Ctrl+Right"} << "12 34 56"
        << Selection{6, 6};
    // The anchor stays at 5 and the caret goes back to 3, the start of the word, so the expected
    // selection is a backward one.
    QTest::newRow("Ctrl+Shift+Left selects a word")
        << "12 34" << Selection{5, 5} << QStringList{"Ctrl+Shift+Left"} << "12 34" << Selection{5, 3};
    QTest::newRow("Ctrl+Backspace erases a word")
        << "12 34" << Selection{5, 5} << QStringList{"Ctrl+Backspace"} << "12 " << Selection{3, 3};
    // The 4 replaces the selected "100" and the 2 follows it. One undo takes back both keys and
    // restores the selection as well as the text.
    QTest::newRow("Ctrl+Z undoes the keys typed")
        << "100" << Selection{0, 3} << QStringList{"4", "2", "Ctrl+Z"} << "100" << Selection{0, 3};
    QTest::newRow("Ctrl+X, End, Ctrl+V")
        << "1234" << Selection{0, 2} << QStringList{"Ctrl+X", "End", "Ctrl+V"} << "3412" << Selection{4, 4};
    // Right drops the selection and leaves the caret at its end, 2, so the paste adds to the text
    // and does not replace it.
    QTest::newRow("Ctrl+C, Right, Ctrl+V")
        << "12" << Selection{0, 2} << QStringList{"Ctrl+C", "Right", "Ctrl+V"} << "1212" << Selection{4, 4};
    QTest::newRow("Enter and Escape type nothing")
        << "12" << Selection{1, 1} << QStringList{"Return", "Escape"} << "12" << Selection{1, 1};
}

void EditTest::editingKeys()
{
    QFETCH(QString, text);
    QFETCH(Selection, before);
    QFETCH(QStringList, keys);
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(2);
    // The focus comes first, so that whatever its arrival does to the selection is overwritten by
    // the row's own below.
    box->setFocus(Qt::MouseFocusReason);
    box->setText(text);
    // The second argument is a length with a sign: {3, 1} becomes 3 and -2, a selection made
    // backwards with the caret at 1, and {2, 2} a length of 0, which just places the caret.
    box->setSelection(before.anchor, before.caret - before.anchor);
    for (const QString& key : keys) {
        // Each entry of a row is one key with its modifiers, so the first combination of the
        // sequence is the whole of it.
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(box, combination.key(), combination.keyboardModifiers());
    }
    QTEST(box->text(), "result");
    QFETCH(Selection, after);
    QCOMPARE(box->cursorPosition(), after.caret);
    // The box tells the start, the end and the caret but not the anchor. The caret is at one of
    // the two ends, so their sum less the caret is the other: for 3 to 5 with the caret at 3, the
    // anchor is 5.
    QCOMPARE(box->hasSelectedText() ? box->selectionEnd() + box->selectionStart() - box->cursorPosition()
                                    : box->cursorPosition(),
        after.anchor);
}

void EditTest::aDragSelectsAndADoubleClickSelectsAWord()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(3);
    box->setText(QStringLiteral("12 45"));
    // These rectangles are in the box's own coordinates, as the mouse events need, and not in the
    // screen's as the accessible interface gives them.
    const QRect first = box->characterRect(0);
    const QRect fourth = box->characterRect(3);
    // From the left edge of the first character to the right edge of the fourth, so that both ends
    // are taken in: "12 4" out of "12 45".
    QTest::mousePress(box, Qt::LeftButton, {}, first.center() - QPoint(first.width() / 2, 0));
    QTest::mouseMove(box, fourth.center() + QPoint(fourth.width() / 2, 0));
    QTest::mouseRelease(box, Qt::LeftButton, {}, fourth.center() + QPoint(fourth.width() / 2, 0));
    QCOMPARE(box->selectedText(), QStringLiteral("12 4"));
    // Where the platform has a primary selection, as X11 does, selecting with the mouse is enough
    // to fill it, without a copy.
    if (QGuiApplication::clipboard()->supportsSelection())
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("12 4"));

    // On the 5; the word reaches back to the space, so "45" is selected and the 12 is not.
    QTest::mouseDClick(box, Qt::LeftButton, {}, box->characterRect(4).center());
    QCOMPARE(box->selectedText(), QStringLiteral("45"));
}

void EditTest::theMiddleButtonPastesThePrimarySelection()
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("no primary selection here");
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1);
    box->setText(QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("34"), QClipboard::Selection);
    // Three pixels right of the middle of the 2 is nearer to its end, so the paste goes in at 2.
    // On the other half it would go in at 1 and give "1342".
    QTest::mouseClick(box, Qt::MiddleButton, {}, box->characterRect(1).center() + QPoint(3, 0));
    QCOMPARE(box->text(), QStringLiteral("1234"));
}

void EditTest::anInputMethodComposesThenCommits()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1);
    box->setText(QStringLiteral("12"));
    box->setCursorPosition(1);
    // Text being composed arrives as a preedit string: the box may show it at the caret, but it is
    // not part of text() yet.
    QInputMethodEvent composing(QStringLiteral("ą"), {});
    QApplication::sendEvent(box, &composing);
    QCOMPARE(box->text(), QStringLiteral("12")); // not typed until committed
    // Its preedit string is empty, so this event ends the composition as well as committing the
    // letter.
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("ą"));
    QApplication::sendEvent(box, &committed);
    QCOMPARE(box->text(), QStringLiteral("1ą2"));
    QCOMPARE(box->cursorPosition(), 2);
    QInputMethodEvent replacing;
    // The start is counted from the caret: at 2, -1 and 1 name the character at 1, the ą just
    // committed. One letter replaces one, so the caret is at 2 again.
    replacing.setCommitString(QStringLiteral("ę"), -1, 1); // the character before the caret
    QApplication::sendEvent(box, &replacing);
    QCOMPARE(box->text(), QStringLiteral("1ę2"));
    // What an input method asks for to see the text round the caret; it has to agree with the box
    // after the replacement.
    QCOMPARE(box->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("1ę2"));
    QCOMPARE(box->inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
}

void EditTest::theCaretStaysInViewAsTheTextGrowsPastTheBox()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1); // 50 pixels wide
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, QStringLiteral("123456789012345678901234567890"));
    // The part of the box inside its border, 2 pixels on each side, where text can be seen.
    const QRect inside = box->rect().adjusted(2, 2, -2, -2);
    // 29 is the last of the thirty digits typed, and the caret stands behind it.
    QVERIFY(inside.contains(box->characterRect(29)));
    QVERIFY(!inside.intersects(box->characterRect(0))); // scrolled out on the left
    QTest::keyClick(box, Qt::Key_Home);
    QVERIFY(inside.contains(box->characterRect(0)));
    QVERIFY(!inside.intersects(box->characterRect(29)));
    QTest::keyClick(box, Qt::Key_End);
    // This leaves a handful of digits, which fit in the box. If it kept its scroll position, the
    // start of the text would stay out of sight.
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    // Once the rest fits, what scrolled out on the left comes back.
    QVERIFY(inside.contains(box->characterRect(0)));
}

void EditTest::controlCharactersShowAsTheirPictures()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(3); // without the focus, so without a caret
    box->setText(QString());
    // An empty box must count nothing, or the pixels counted below could not be put down to the
    // character.
    QCOMPARE(drawnPixels(*box), 0);
    // NUL, tab, escape and delete, which a font would as a rule draw as nothing or as a gap.
    for (const QChar control : {QChar(0), QChar(0x09), QChar(0x1b), QChar(0x7f)}) {
        box->setText(QString(control));
        // The code is the message of a failure, in hex, since the character itself could not be
        // read there: "1b" for escape.
        QVERIFY2(drawnPixels(*box) > 0, qPrintable(QString::number(control.unicode(), 16)));
        QCOMPARE(box->text(), QString(control));
    }
}

void EditTest::aTextOfMillionsIsKeptWholeAndItsEndsShow()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(2);
    // 5,000,003 characters. The different ending tells the true end of the text from any other
    // stretch of nines.
    const QString huge = QString(5'000'000, QLatin1Char('9')) + QStringLiteral("end");
    QApplication::clipboard()->setText(huge);
    // The box opens with "0", which the paste has to replace for the comparison below to hold; the
    // test counts on the arrival by Tab selecting it.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), huge);
    const QRect inside = box->rect().adjusted(2, 2, -2, -2);
    // After the paste the caret is at the end, so the last character must be in view; Home then
    // has to bring the first one back.
    QVERIFY(inside.contains(box->characterRect(int(huge.size()) - 1)));
    QTest::keyClick(box, Qt::Key_Home);
    QVERIFY(inside.contains(box->characterRect(0)));
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(box)->textInterface();
    QCOMPARE(read->characterCount(), int(huge.size()));
    // The last four characters, one nine and the ending, read through the interface without asking
    // for the whole text.
    QCOMPARE(read->text(int(huge.size()) - 4, int(huge.size())), QStringLiteral("9end"));
    // The clipboard outlives the window, so the millions of characters are not left there for the
    // next test.
    QApplication::clipboard()->clear();
}

void EditTest::aHugeTextCostsNoMoreToPaintOrTypeInThanAShortOne()
{
    FormFixture fixture;
    platform::TEdit* shortBox = fixture.edit(1);
    platform::TEdit* hugeBox = fixture.edit(2);
    shortBox->setText(QStringLiteral("0"));
    hugeBox->setText(QString(3'000'000, QLatin1Char('9')));
    // repaint() paints before it returns, where update() would only ask for it, so the painting
    // falls inside the time measured.
    const auto paint = [](platform::TEdit* box) { return [box] { box->repaint(); }; };
    const auto typeAndErase = [](platform::TEdit* box) {
        return [box] {
            // The digit typed is erased again, so each run starts from the same text and the
            // length checked at the end is unchanged.
            QTest::keyClick(box, Qt::Key_5);
            QTest::keyClick(box, Qt::Key_Backspace);
            box->repaint();
        };
    };
    // Side by side, in one run: only the ratio counts.
    const double painting = double(medianTime(paint(hugeBox), 15)) / double(medianTime(paint(shortBox), 15));
    // By the mouse and not by Tab: the text must not be selected here, or the first 5 would
    // replace all of it.
    hugeBox->setFocus(Qt::MouseFocusReason);
    // Timed before the focus moves on, so each box is measured while it has the focus and draws
    // its caret.
    const qint64 typingHuge = medianTime(typeAndErase(hugeBox), 15);
    shortBox->setFocus(Qt::MouseFocusReason);
    const double typing = double(typingHuge) / double(medianTime(typeAndErase(shortBox), 15));
    qInfo("a text of 3,000,000 against \"0\": painting %.1f times, typing %.1f times", painting, typing);
    // The text is 3,000,000 times as long, so work that grew with its length would go far past 10;
    // the margin is there for the noise of timing.
    QVERIFY2(painting < 10, qPrintable(QString::number(painting)));
    QVERIFY2(typing < 10, qPrintable(QString::number(typing)));
    QCOMPARE(hugeBox->text().size(), 3'000'000);
}

TIRELON_TEST_MAIN(EditTest)
#include "EditTest.moc"
