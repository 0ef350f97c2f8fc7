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
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A box above a stock line edit of the same width, on a window shown, for
// what the box should do as the line edit does.
struct BoxAboveALineEdit {
    // The two boxes are stacked without overlapping: the first covers the rows from 0 to 20 and
    // the line edit starts at row 30, so a point inside one cannot hit the other. Showing the
    // window comes last, once both children exist and have their places. The constructor does not
    // wait for the window to appear; a test that sends input waits for that itself.
    explicit BoxAboveALineEdit(int width)
    {
        box.setGeometry(0, 0, width, 21);
        reference.setGeometry(0, 30, width, 21);
        window.show();
    }

    // Declared before the two children because members are constructed in this order and both
    // children take its address. On the way out the children go first, so the window does not try
    // to delete members it does not own. The tests unpack the struct by position, as window, box
    // and reference, so a new or moved member changes those bindings as well.
    QWidget window;
    platform::TEdit box{&window};
    QLineEdit reference{&window};
};

// The anchor is the end that stays put and the caret the end that moves, so the direction is kept:
// {5, 3} is a selection made leftwards over the characters 3 and 4. Equal values mean that nothing
// is selected and give the caret's place.
struct Selection {
    int anchor;
    int caret;
};

// The median of `runs` timings of `work`, in nanoseconds.
qint64 medianTime(const std::function<void()>& work, int runs)
{
    std::vector<qint64> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed());
    }
    // With 15 runs this takes index 7, the eighth smallest time, so a few runs slowed by other
    // work on the machine do not shift the result. An even count gives the upper of the two middle
    // times. There must be at least one run, as the middle of an empty list does not exist.
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// How many pixels inside the box's frame are not its background.
int drawnPixels(platform::TEdit& box)
{
    const QImage image = box.grab().toImage();
    const QColor background = box.palette().color(QPalette::Base);
    int count = 0;
    // Three pixels are left out along each side so that the frame does not count as drawing. Any
    // other pixel that differs from the palette's Base colour counts, smoothed edges of letters
    // included, and so would a caret.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            count += image.pixelColor(x, y) != background ? 1 : 0;
    return count;
}

// The box's selection as (anchor, caret).
Selection selectionOf(const platform::TEdit& box)
{
    const int caret = box.cursorPosition();
    // The caret stands at one end of the selection, so start plus end minus caret gives the other
    // end. With the characters 1 to 4 selected and the caret at 1, that is 1 + 4 - 1 = 4, the
    // anchor. Without a selection the start and end are not asked for, and the caret serves as
    // both.
    return {box.hasSelectedText() ? box.selectionStart() + box.selectionEnd() - caret : caret, caret};
}

// QCOMPARE needs this to compare two selections. Both ends must agree, so the same characters
// selected in the other direction count as different.
bool operator==(const Selection& a, const Selection& b)
{
    return a.anchor == b.anchor && a.caret == b.caret;
}

// A point in the box at a fraction of its width, on its text's line.
QPoint atFraction(const platform::TEdit& box, double fraction)
{
    // The fraction is cut down to a whole pixel: in a box 50 pixels wide, 0.1 gives x = 5 and 0.5
    // gives x = 25. Half the height keeps the point on the single line of text.
    return {int(box.width() * fraction), box.height() / 2};
}

// One entry of a menu: its text, or "-" for a separator, and whether it can be chosen.
struct MenuEntry {
    QString text;
    bool enabled;
    bool operator==(const MenuEntry&) const = default;
};

// A context menu as `open` opens it, closed again unused.
QList<MenuEntry> contextMenuOf(const std::function<void()>& open)
{
    QList<MenuEntry> entries;
    // The timer is queued before the menu is opened, because `open` is expected to stay inside the
    // menu's own event loop until the menu closes. The timer then fires within that loop, reads
    // the entries and closes the menu, which lets `open` return. The callback writes to a local
    // list, so it must have run by then. If no popup is up when it fires, the list stays empty.
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (const QAction* action : menu->actions())
            entries.append(
                {action->isSeparator() ? QStringLiteral("-") : action->text(), action->isEnabled()});
        menu->close();
    });
    open();
    return entries;
}

// The box's context menu as a click of the right button opens it.
QList<MenuEntry> contextMenuOf(platform::TEdit& box)
{
    // The event is built and sent directly, at the centre of the box in both local and global
    // coordinates, so no real mouse press comes before it and the caret and selection stay as the
    // test set them up.
    return contextMenuOf([&box] {
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, box.rect().center(), box.mapToGlobal(box.rect().center()));
        QApplication::sendEvent(&box, &event);
    });
}

// How a box of either kind finds words in its text: where Ctrl+Right stops
// from the start and Ctrl+Left from the end, what Ctrl+Backspace from the
// end and Ctrl+Del from the start leave, one word at a time, and what a
// double click selects at each caret place, for a text that fits in view.
struct WordSteps {
    QList<int> right;
    QList<int> left;
    QStringList backspaced;
    QStringList deleted;
    QList<QPair<int, int>> doubleClicked;
    // The comparison covers the five lists together, so one differing stop, remaining text or
    // clicked word makes two boxes unequal. The toString below then prints the lists of both.
    bool operator==(const WordSteps&) const = default;
};

// Presses the key until the caret no longer moves. Starting from -1, which is no caret place,
// guarantees at least one press, and the last place is recorded twice because the press that
// changes nothing is appended too. For "12 34" from 0 with Ctrl+Right the stops are 3, 5, 5; an
// empty text gives a single 0.
template <typename Box> QList<int> caretStops(Box& box, int from, Qt::Key key)
{
    QList<int> stops;
    box.setCursorPosition(from);
    for (int last = -1; box.cursorPosition() != last;) {
        last = box.cursorPosition();
        QTest::keyClick(&box, key, Qt::ControlModifier);
        stops.append(box.cursorPosition());
    }
    return stops;
}

// Records the text left after each press and stops when it is empty or a press changes nothing, so
// a key that erases nothing cannot loop for ever. An empty text gives an empty list without a
// press. The text is put back at the end because the next steps of wordStepsOf start from it
// whole.
template <typename Box> QStringList wordsErased(Box& box, const QString& text, int from, Qt::Key key)
{
    QStringList left;
    box.setText(text);
    box.setCursorPosition(from);
    for (QString last; !box.text().isEmpty() && box.text() != last;) {
        last = box.text();
        QTest::keyClick(&box, key, Qt::ControlModifier);
        left.append(box.text());
    }
    box.setText(text);
    return left;
}

// Runs the same steps on either kind of box, which is why it is a template: it needs just the
// calls that TEdit and QLineEdit have in common. The results of two boxes can then be compared as
// a whole, without writing down where words begin and end.
template <typename Box> WordSteps wordStepsOf(Box& box, const QString& text, bool inView)
{
    box.setText(text);
    // The four calls share one box and change its caret and text, so their order matters. Braces
    // guarantee that they run from left to right, which the arguments of an ordinary function call
    // would not. The last list starts empty and is filled by the double clicks below.
    WordSteps steps{caretStops(box, 0, Qt::Key_Right), caretStops(box, int(text.size()), Qt::Key_Left),
        wordsErased(box, text, int(text.size()), Qt::Key_Backspace),
        wordsErased(box, text, 0, Qt::Key_Delete), {}};
    // Puts the start of the text back in view before points are looked up. The loop runs up to and
    // including text.size(), the place after the last character. With inView false it does not run
    // at all, as a place scrolled out of the box has no point to click.
    box.setCursorPosition(0);
    for (int position = 0; inView && position <= text.size(); ++position) {
        // A point whose nearest caret place is this one, if there is one.
        QPoint at(-1, box.height() / 2);
        // Tries the columns from the left and keeps the first whose nearest caret place is the
        // wanted one; x stays at -1 when there is none. That happens between a letter and its
        // combining accent, or between the two halves of a character outside the basic plane.
        for (int x = 0; x < box.width() && at.x() < 0; ++x)
            if (box.cursorPositionAt(QPoint(x, at.y())) == position)
                at.setX(x);
        if (at.x() < 0)
            continue; // inside a character
        // Double clicks alone: a press soon after one would be a triple click.
        QMouseEvent click(
            QEvent::MouseButtonDblClick, at, box.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&box, &click);
        // A double click that selects nothing is recorded as an empty range at the caret, 3-3 for
        // instance, so the two kinds of box must also agree on where the caret lands then.
        steps.doubleClicked.append(box.hasSelectedText()
                ? QPair<int, int>(box.selectionStart(), box.selectionEnd())
                : QPair<int, int>(box.cursorPosition(), box.cursorPosition()));
    }
    return steps;
}

} // namespace

// Lets these types be columns of test data, which travel as QVariant. The macro has to stand at
// global scope, outside the unnamed namespace that holds the types.
Q_DECLARE_METATYPE(Selection)
Q_DECLARE_METATYPE(MenuEntry)

namespace QTest {
// QCOMPARE calls this to print the two values when they differ, as "anchor,caret". Qt Test
// releases the string with delete[], so it has to come from qstrdup or new[]. The specialisations
// stand before the tests that use them, as a specialisation must be declared before its first use.
template <> char* toString(const Selection& selection)
{
    return qstrdup(QByteArray::number(selection.anchor) + "," + QByteArray::number(selection.caret));
}
template <> char* toString(const WordSteps& steps)
{
    QStringList clicked;
    for (const auto& [start, end] : steps.doubleClicked)
        clicked.append(QStringLiteral("%1-%2").arg(start).arg(end));
    const auto numbers = [](const QList<int>& list) {
        QStringList texts;
        for (const int number : list)
            texts.append(QString::number(number));
        return texts.join(QLatin1Char(','));
    };
    // The five texts go into one call of arg, which fills the places in a single pass. Chained
    // calls would search the text already filled in, and a sample with a percent sign and a digit
    // in it could then be taken for a place.
    return qstrdup(
        QStringLiteral("right %1; left %2; backspaced %3; deleted %4; double clicks %5")
            .arg(numbers(steps.right), numbers(steps.left), steps.backspaced.join(QLatin1Char('|')),
                steps.deleted.join(QLatin1Char('|')), clicked.join(QLatin1Char(' ')))
            .toUtf8());
}
template <> char* toString(const MenuEntry& entry)
{
    return qstrdup(
        (entry.text + (entry.enabled ? QStringLiteral(" (on)") : QStringLiteral(" (off)"))).toUtf8());
}
} // namespace QTest

// The boxes are tested in two ways: against results written in the tables, mostly on the boxes of
// the real form, and against a QLineEdit put through the same steps, where the line edit's answer
// is the expected one. A slot builds its own window, so text, caret and undo history do not carry
// over from row to row. The clipboard and the primary selection belong to the whole application
// and do carry over, which is why tests put a known text there before they rely on it.
class EditTest : public QObject {
    Q_OBJECT

private slots:
    void editingKeys_data();
    void editingKeys();
    void wordsAreThoseALineEditFinds_data();
    void wordsAreThoseALineEditFinds();
    void theBoxClaimsExactlyTheKeysItHandles_data();
    void theBoxClaimsExactlyTheKeysItHandles();
    void aDragSelectsAndADoubleClickSelectsAWord();
    void aTripleClickSelectsTheLine_data();
    void aTripleClickSelectsTheLine();
    void aDragEndsWhereTheClicksWouldAnchor_data();
    void aDragEndsWhereTheClicksWouldAnchor();
    void aDragHeldPastAnEdgeScrollsOnToTheEnd();
    void theMiddleButtonPastesThePrimarySelection();
    void aSelectionMadeWithKeysIsThePrimarySelection_data();
    void aSelectionMadeWithKeysIsThePrimarySelection();
    void aSelectionGivenUpByAMoveStaysThePrimarySelection_data();
    void aSelectionGivenUpByAMoveStaysThePrimarySelection();
    void thePrimarySelectionLastsUntilTheSelectionIsEdited();
    void theContextMenuIsTheClassicBoxs_data();
    void theContextMenuIsTheClassicBoxs();
    void shiftF10OpensTheMenu();
    void aTextDroppedFromAnotherProgramGoesWhereItIsDropped_data();
    void aTextDroppedFromAnotherProgramGoesWhereItIsDropped();
    void anInputMethodComposesThenCommits();
    void anInputMethodsPlacesAreInTheTextItWasShown();
    void theCaretStaysInViewAsTheTextGrowsPastTheBox();
    void controlCharactersShowAsTheirPictures();
    void aTextOfMillionsIsKeptWholeAndItsEndsShow();
    void aHugeTextCostsNoMoreToPaintTypeInOrSelectThanAShortOne();
};

void EditTest::editingKeys_data()
{
    // The keys are sent one after another and the result is checked once, after the last of them.
    // Selections are given as anchor and caret, so {3, 1} starts with the caret at 1, left of the
    // anchor.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Selection>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<Selection>("after");
    const QStringList typeX{QStringLiteral("X")};
    QTest::newRow("Backspace") << "1234" << Selection{2, 2} << QStringList{"Backspace"} << "134"
                               << Selection{1, 1};
    QTest::newRow("Delete") << "1234" << Selection{2, 2} << QStringList{"Del"} << "124" << Selection{2, 2};
    // The accent is a character of its own after the "e", so the caret at 3 stands behind both.
    // One Backspace has to take the two together: four characters become two and the caret goes
    // from 3 to 1.
    QTest::newRow("Backspace over a letter and its accent")
        << QStringLiteral("ae\u0301b") << Selection{3, 3} << QStringList{"Backspace"} << "ab"
        << Selection{1, 1};
    QTest::newRow("Ctrl+A, then a digit")
        << "1234" << Selection{1, 1} << QStringList{"Ctrl+A", "7"} << "7" << Selection{1, 1};
    QTest::newRow("Shift+Left twice, then a digit")
        << "1234" << Selection{4, 4} << QStringList{"Shift+Left", "Shift+Left", "9"} << "129"
        << Selection{3, 3};
    QTest::newRow("Home and End") << "1234" << Selection{2, 2} << QStringList{"Home", "5", "End", "6"}
                                  << "512346" << Selection{6, 6};
    QTest::newRow("Shift+End") << "1234" << Selection{1, 1} << QStringList{"Shift+End"} << "1234"
                               << Selection{1, 4};
    // In a single line, Up acts as Left and Down as Right. From 2, Up goes to 1 and "5" gives
    // "15234" with the caret at 2; Down goes to 3 and "6" gives "152634" with the caret at 4.
    QTest::newRow("Up and Down step back and on")
        << "1234" << Selection{2, 2} << QStringList{"Up", "5", "Down", "6"} << "152634" << Selection{4, 4};
    // The caret is already at 1, the start of the selection, and must stay there. Dropping the
    // selection is the whole effect of the key; a further step would end at 0.
    QTest::newRow("Left with a selection lands on its start")
        << "1234" << Selection{3, 1} << QStringList{"Left"} << "1234" << Selection{1, 1};
    QTest::newRow("Ctrl+Right to the next word")
        << "12 34 56" << Selection{0, 0} << QStringList{"Ctrl+Right", "Ctrl+Right"} << "12 34 56"
        << Selection{6, 6};
    QTest::newRow("Ctrl+Shift+Left selects a word")
        << "12 34" << Selection{5, 5} << QStringList{"Ctrl+Shift+Left"} << "12 34" << Selection{5, 3};
    QTest::newRow("Ctrl+Backspace erases a word")
        << "12 34" << Selection{5, 5} << QStringList{"Ctrl+Backspace"} << "12 " << Selection{3, 3};
    // The first digit replaces the selected text and the second is added to it, yet one Ctrl+Z
    // takes back both: digits typed in a row are a single step. The old selection comes back with
    // the old text.
    QTest::newRow("Ctrl+Z undoes the keys typed")
        << "100" << Selection{0, 3} << QStringList{"4", "2", "Ctrl+Z"} << "100" << Selection{0, 3};
    // Given back as undo gives back: selected.
    QTest::newRow("Ctrl+Shift+Z redoes what Ctrl+Z undid")
        << "100" << Selection{0, 3} << QStringList{"4", "2", "Ctrl+Z", "Ctrl+Shift+Z"} << "42"
        << Selection{0, 2};
    QTest::newRow("Ctrl+A, a letter, Ctrl+Z on a long text")
        << QString(100'000, QLatin1Char('9')) << Selection{0, 0} << QStringList{"Ctrl+A", "X", "Ctrl+Z"}
        << QString(100'000, QLatin1Char('9')) << Selection{0, 100'000};
    QTest::newRow("Ctrl+X, End, Ctrl+V")
        << "1234" << Selection{0, 2} << QStringList{"Ctrl+X", "End", "Ctrl+V"} << "3412" << Selection{4, 4};
    // Right drops the selection and lands on its end, 2, so the copy goes in behind the text and
    // not over it. A paste with the selection still there would leave "12".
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
    box->setFocus(Qt::MouseFocusReason);
    box->setText(text);
    // setSelection takes a start and a signed length. {3, 1} becomes a start of 3 and a length of
    // -2, which leaves the caret at 1; {2, 2} becomes a length of 0, which just places the caret.
    box->setSelection(before.anchor, before.caret - before.anchor);
    for (const QString& key : keys) {
        // The key is parsed from its written name, and the first combination of the sequence is
        // used. A row that needs several keys lists them as separate strings.
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(box, combination.key(), combination.keyboardModifiers());
    }
    // QTEST fetches the column named "result" itself. The text is checked before the caret, so a
    // failure shows first whether the edit went wrong.
    QTEST(box->text(), "result");
    QFETCH(Selection, after);
    QCOMPARE(box->cursorPosition(), after.caret);
    QCOMPARE(box->hasSelectedText() ? box->selectionEnd() + box->selectionStart() - box->cursorPosition()
                                    : box->cursorPosition(),
        after.anchor);
}

void EditTest::wordsAreThoseALineEditFinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inView");
    // The samples mix spaces, punctuation, an apostrophe, a no-break space, a tab and a script
    // written without spaces. Those with a combining accent or a character outside the basic plane
    // hold places that no click reaches, and the empty text checks what both kinds of box do with
    // no word at all.
    for (const QString& text :
        {QStringLiteral("ab cd-ef  gh"), QStringLiteral("12,5 cm  x"), QStringLiteral("don't stop"),
            QStringLiteral("x  -- y.z"), QStringLiteral("zażółć gęślą jaźń"), QStringLiteral("a\u00a0b\tc"),
            QStringLiteral("日本語のテキスト"), QStringLiteral("  $100 + 5%  "),
            QStringLiteral("e\u0301e\u0301 x"), QString::fromUcs4(U"a\U0001F600b c"), QString()})
        QTest::newRow(qPrintable(text)) << text << true;
    // Words and runs of punctuation far longer than the box: its keys.
    QString longText;
    // Gives 300 nines, 300 commas and a space, then 1000 nines, 1000 commas and a space, 2602
    // characters together. Far more than the box can show, so the row turns the double clicks off
    // and compares the keys alone.
    for (const int length : {300, 1000})
        longText
            += QString(length, QLatin1Char('9')) + QString(length, QLatin1Char(',')) + QStringLiteral(" ");
    QTest::newRow("long words") << longText << false;
}

void EditTest::wordsAreThoseALineEditFinds()
{
    QFETCH(QString, text);
    QFETCH(bool, inView);
    BoxAboveALineEdit pair(400);
    auto& [window, box, reference] = pair;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The line edit supplies the expected value, so the test holds the box to the word rules of
    // the Qt it runs with and not to a list kept here.
    QCOMPARE(wordStepsOf(box, text, inView), wordStepsOf(reference, text, inView));
}

void EditTest::theBoxClaimsExactlyTheKeysItHandles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("claimed");
    // The test starts with "12 34" and one character selected, so there is text on both sides for
    // a key to move over or erase. The list takes in movement with and without Shift, erasing, the
    // clipboard keys, undo and plain typing.
    for (const char* key : {"Left", "Shift+Right", "Up", "Shift+Down", "Home", "Shift+End", "Ctrl+Left",
             "Ctrl+Shift+Right", "Backspace", "Shift+Backspace", "Del", "Ctrl+Backspace", "Ctrl+A", "Ctrl+C",
             "Ctrl+V", "Ctrl+X", "Ctrl+Z", "5", "Shift+A"})
        QTest::newRow(key) << key << true;
    // Keys the box does nothing with are left to the window's shortcuts.
    for (const char* key : {"Return", "Escape", "F1", "Ctrl+Up", "Alt+Down", "Ctrl+Shift+Up", "Alt+Backspace",
             "Ctrl+Alt+Backspace", "Ctrl+O"})
        QTest::newRow(key) << key << false;
    // Whatever the platform's keys for the line's and the block's ends are.
    for (const QKeySequence::StandardKey block :
        {QKeySequence::MoveToStartOfBlock, QKeySequence::MoveToEndOfBlock, QKeySequence::SelectStartOfBlock,
            QKeySequence::SelectEndOfBlock})
        for (const QKeySequence& sequence : QKeySequence::keyBindings(block))
            QTest::newRow(qPrintable(sequence.toString())) << sequence.toString() << true;
}

void EditTest::theBoxClaimsExactlyTheKeysItHandles()
{
    QFETCH(QString, key);
    QFETCH(bool, claimed);
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(2);
    box->setFocus(Qt::MouseFocusReason);
    box->setText(QStringLiteral("12 34"));
    box->setSelection(2, 1);
    const QKeyCombination combination = QKeySequence(key)[0];
    QString text;
    // An event built by hand carries just the text given to it. Printable ASCII keys get one, and
    // only with no modifier or with Shift: "5" gives "5", "Shift+A" gives "A", while "Ctrl+A"
    // stays without text. Qt's codes for letter keys are those of the capitals, hence toLower
    // without Shift.
    if (combination.key() >= Qt::Key_Space && combination.key() <= Qt::Key_AsciiTilde
        && !(combination.keyboardModifiers() & ~Qt::ShiftModifier))
        text = combination.keyboardModifiers().testFlag(Qt::ShiftModifier)
            ? QChar(combination.key())
            : QChar(combination.key()).toLower();
    QKeyEvent shortcut(QEvent::ShortcutOverride, combination.key(), combination.keyboardModifiers(), text);
    // Marked as not accepted before it is sent, so an accepted event afterwards means that
    // something on the way accepted it.
    shortcut.ignore();
    QApplication::sendEvent(box, &shortcut);
    QCOMPARE(shortcut.isAccepted(), claimed);
    // What it claims it handles, and nothing else.
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), text);
    QApplication::sendEvent(box, &press);
    // The two answers have to agree. A key claimed in the ShortcutOverride but then not handled
    // would be lost to the window's shortcuts for nothing, and a key handled without being claimed
    // could be taken by a shortcut first.
    QCOMPARE(press.isAccepted(), claimed);
}

void EditTest::aDragSelectsAndADoubleClickSelectsAWord()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(3);
    box->setText(QStringLiteral("12 45"));
    const QRect first = box->characterRect(0);
    const QRect fourth = box->characterRect(3);
    // Pressed on the left edge of the first character and released on the right edge of the
    // fourth, so the nearest caret places are 0 and 4 and the selection is "12 4". Points in the
    // middle of a character could round to either side.
    QTest::mousePress(box, Qt::LeftButton, {}, first.center() - QPoint(first.width() / 2, 0));
    QTest::mouseMove(box, fourth.center() + QPoint(fourth.width() / 2, 0));
    QTest::mouseRelease(box, Qt::LeftButton, {}, fourth.center() + QPoint(fourth.width() / 2, 0));
    QCOMPARE(box->selectedText(), QStringLiteral("12 4"));
    if (QGuiApplication::clipboard()->supportsSelection())
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("12 4"));

    QTest::mouseDClick(box, Qt::LeftButton, {}, box->characterRect(4).center());
    QCOMPARE(box->selectedText(), QStringLiteral("45"));
}

void EditTest::aTripleClickSelectsTheLine_data()
{
    QTest::addColumn<int>("pause"); // before the third click, in milliseconds
    QTest::addColumn<int>("away"); // from the double click, in pixels
    QTest::newRow("at once, at the same point") << 0 << 0;
    QTest::newRow("at once, a pixel away") << 0 << 1;
    // Both limits are read from Qt, so this row and the next stay past them whatever the desktop's
    // settings are. Neither row names an expected selection; the line edit gives it.
    QTest::newRow("too late") << QApplication::doubleClickInterval() + 200 << 0;
    QTest::newRow("too far") << 0 << QApplication::startDragDistance() + 10;
}

void EditTest::aTripleClickSelectsTheLine()
{
    QFETCH(int, pause);
    QFETCH(int, away);
    BoxAboveALineEdit pair(200);
    auto& [window, box, reference] = pair;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each in turn: leaving a box for the other drops its selection.
    const auto clickThreeTimes = [&](QWidget& edit) {
        const QPoint at(20, 10);
        QTest::mouseDClick(&edit, Qt::LeftButton, {}, at);
        // With a pause of 0 this still handles the events that are waiting. Otherwise the pause
        // lets the time for a third click run out before the click is sent.
        QTest::qWait(pause);
        QTest::mouseClick(&edit, Qt::LeftButton, {}, at + QPoint(away, 0));
    };
    box.setText(QStringLiteral("ab cd ef"));
    clickThreeTimes(box);
    const QString selected = box.selectedText();
    // Just the plain case has a result fixed here, the whole line, which is offered as the primary
    // selection as well. It makes sure that the comparison below cannot pass with both boxes
    // selecting nothing.
    if (pause == 0 && away == 0) {
        QCOMPARE(selected, box.text());
        if (QGuiApplication::clipboard()->supportsSelection())
            QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), box.text());
    }
    reference.setText(box.text());
    clickThreeTimes(reference);
    QCOMPARE(selected, reference.selectedText());
}

void EditTest::aDragEndsWhereTheClicksWouldAnchor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("toward"); // of the box's width, from a tenth
    for (const QString& text :
        {QStringLiteral("1234567890"), QStringLiteral("0"), QStringLiteral("Łódź 12345")})
        for (const double toward : {0.5, 0.7, 0.9})
            QTest::addRow("%s to %.1f", qPrintable(text), toward) << text << toward;
}

void EditTest::aDragEndsWhereTheClicksWouldAnchor()
{
    QFETCH(QString, text);
    QFETCH(double, toward);
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1); // 50 pixels wide
    box->setFocus(Qt::MouseFocusReason);
    box->setText(text);
    const QPoint from = atFraction(*box, 0.1);
    const QPoint to = atFraction(*box, toward);
    // A click at one point, a Shift+click at the other: where each anchors.
    box->setCursorPosition(0); // the start in view
    QTest::mouseClick(box, Qt::LeftButton, {}, from);
    QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, to);
    // The box's own clicks give the expected ends, so the test needs no widths of letters and
    // holds for whatever font the form uses.
    const Selection clicked = selectionOf(*box);
    // A pixel at a time, as a hand drags: where a character only partly in
    // view would scroll the box, the same point must stay on the same place.
    box->setCursorPosition(0);
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    // In the box 50 pixels wide, a drag to 0.9 of it goes from x = 5 to x = 45 in 41 moves. The
    // events name no button as their cause and the left one as held, which is how Qt describes a
    // move during a drag.
    for (QPoint at = from; at.x() <= to.x(); ++at.rx()) {
        QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(box, &move);
    }
    QTest::mouseRelease(box, Qt::LeftButton, {}, to);
    QCOMPARE(selectionOf(*box), clicked);
}

void EditTest::aDragHeldPastAnEdgeScrollsOnToTheEnd()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1); // 50 pixels wide
    box->setFocus(Qt::MouseFocusReason);
    const QString text = QStringLiteral("1234567890123456789012345");
    box->setText(text);
    box->setCursorPosition(0);
    QTest::mousePress(box, Qt::LeftButton, {}, atFraction(*box, 0.1));
    const int pressed = box->cursorPosition();
    const QPoint pastTheRight(box->width() + 10, box->height() / 2);
    QMouseEvent out(
        QEvent::MouseMove, pastTheRight, box->mapToGlobal(pastTheRight), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(box, &out);
    // One move past the edge must not jump straight to the end. The rest of the way has to come
    // with time, while no further event is sent.
    const int firstStep = box->cursorPosition();
    QVERIFY(firstStep < text.size());
    // Held still there, it goes on to the end, and no further.
    QTRY_COMPARE_WITH_TIMEOUT(box->cursorPosition(), int(text.size()), 10000);
    const QRect inside = box->rect().adjusted(2, 2, -2, -2);
    QVERIFY(inside.contains(box->characterRect(int(text.size()) - 1)));
    // And back past the left edge, to the start.
    const QPoint pastTheLeft(-10, box->height() / 2);
    QMouseEvent back(
        QEvent::MouseMove, pastTheLeft, box->mapToGlobal(pastTheLeft), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(box, &back);
    QTRY_COMPARE_WITH_TIMEOUT(box->cursorPosition(), 0, 10000);
    QVERIFY(inside.contains(box->characterRect(0)));
    QTest::mouseRelease(box, Qt::LeftButton, {}, pastTheLeft);
    const int released = box->cursorPosition();
    QTest::qWait(300);
    QCOMPARE(box->cursorPosition(), released); // no scrolling once the button is up
    // The anchor is still where the button went down, although the drag ran to the end of the text
    // first and then back past it to the start.
    QCOMPARE(selectionOf(*box), (Selection{pressed, 0}));
}

void EditTest::theMiddleButtonPastesThePrimarySelection()
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("no primary selection here");
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1);
    box->setText(QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("34"), QClipboard::Selection);
    // Three pixels right of the second character's centre, the nearest caret place is the one
    // behind it, so the pasted text lands at the end and not between the two digits.
    QTest::mouseClick(box, Qt::MiddleButton, {}, box->characterRect(1).center() + QPoint(3, 0));
    QCOMPARE(box->text(), QStringLiteral("1234"));
}

void EditTest::aSelectionMadeWithKeysIsThePrimarySelection_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Shift+Home") << QStringList{"Shift+Home"} << "12 34";
    QTest::newRow("Shift+Left twice") << QStringList{"Shift+Left", "Shift+Left"} << "34";
    QTest::newRow("Ctrl+Shift+Left") << QStringList{"Ctrl+Shift+Left"} << "34";
    QTest::newRow("Ctrl+A") << QStringList{"Home", "Ctrl+A"} << "12 34";
    // Up goes on from the selection as Left would: the first key selects "4" and the second makes
    // it "34".
    QTest::newRow("Shift+Left, then on with Shift+Up") << QStringList{"Shift+Left", "Shift+Up"} << "34";
}

void EditTest::aSelectionMadeWithKeysIsThePrimarySelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("no primary selection here");
    QFETCH(QStringList, keys);
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1);
    box->setFocus(Qt::MouseFocusReason);
    box->setText(QStringLiteral("12 34"));
    // A known text is put there first, so that the check below cannot pass on something an earlier
    // row left behind. The rows count on the caret being at the end after setText.
    clipboard->setText(QStringLiteral("before"), QClipboard::Selection);
    for (const QString& key : keys) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(box, combination.key(), combination.keyboardModifiers());
    }
    QFETCH(QString, selected);
    QCOMPARE(box->selectedText(), selected);
    QCOMPARE(clipboard->text(QClipboard::Selection), selected);
    // A middle click in another box pastes it there.
    platform::TEdit* other = fixture.edit(3);
    other->setText(QStringLiteral("0"));
    QTest::mouseClick(other, Qt::MiddleButton, {}, other->rect().center());
    QCOMPARE(other->text(), QStringLiteral("0") + selected);
}

void EditTest::aSelectionGivenUpByAMoveStaysThePrimarySelection_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("Shift+Home, then Right") << QStringList{"Shift+Home", "Right"};
    QTest::newRow("Shift+Left twice, then Left") << QStringList{"Shift+Left", "Shift+Left", "Left"};
    QTest::newRow("Shift+Left, then Shift+Right back") << QStringList{"Shift+Left", "Shift+Right"};
    QTest::newRow("Ctrl+A, then Home") << QStringList{"Ctrl+A", "Home"};
    QTest::newRow("Ctrl+Shift+Left, then Ctrl+Right") << QStringList{"Ctrl+Shift+Left", "Ctrl+Right"};
}

void EditTest::aSelectionGivenUpByAMoveStaysThePrimarySelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("no primary selection here");
    QFETCH(QStringList, keys);
    QWidget window;
    platform::TEdit box(&window);
    QLineEdit reference(&window);
    reference.move(0, 30);
    window.show();
    // Waits until the window is active, as a child gets the keyboard focus only in the active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto primaryAfterKeys = [&](auto& edit) {
        edit.setText(QStringLiteral("12 34"));
        edit.setFocus(Qt::MouseFocusReason);
        clipboard->setText(QStringLiteral("before"), QClipboard::Selection);
        for (const QString& key : keys) {
            const QKeyCombination combination = QKeySequence(key)[0];
            QTest::keyClick(&edit, combination.key(), combination.keyboardModifiers());
        }
        return clipboard->text(QClipboard::Selection);
    };
    // Read out as a string before the line edit has its turn, because that run overwrites the
    // primary selection with "before" and then with its own.
    const QString kept = primaryAfterKeys(box);
    QVERIFY(!box.hasSelectedText());
    QCOMPARE(kept, primaryAfterKeys(reference));
    // If neither box had offered anything, both would have left "before" and the comparison would
    // still hold. This rules that out.
    QVERIFY(kept != QLatin1String("before"));
}

void EditTest::thePrimarySelectionLastsUntilTheSelectionIsEdited()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("no primary selection here");
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1);
    box->setFocus(Qt::MouseFocusReason);
    box->setText(QStringLiteral("12 34"));
    // What the box's own code selects is not the person's selection.
    clipboard->setText(QStringLiteral("before"), QClipboard::Selection);
    // Selected through a call and then left by moving the focus: neither may touch the primary
    // selection, so "before" has to survive both.
    box->setSelection(0, 2);
    fixture.edit(2)->setFocus(Qt::TabFocusReason);
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("before"));
    // The person's selection is read when it is asked for: as it is then.
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    // Checked after each of the two keys, first "4" and then "34", so the offer has to follow a
    // selection that is still growing and not keep the text of its first moment.
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("4"));
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("34"));
    // Leaving the box drops the selection, but not what it held.
    fixture.edit(2)->setFocus(Qt::TabFocusReason);
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("34"));
    // Typed over, it is gone, and so is the box's offer.
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("12 34"));
    QTest::keyClick(box, Qt::Key_9);
    QCOMPARE(box->text(), QStringLiteral("9"));
    QVERIFY(clipboard->text(QClipboard::Selection).isEmpty());
    // Another box's selection takes its place.
    box->setText(QStringLiteral("56"));
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    platform::TEdit* other = fixture.edit(2);
    other->setFocus(Qt::MouseFocusReason);
    other->setText(QStringLiteral("78"));
    QTest::keyClick(other, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("78"));
}

void EditTest::theContextMenuIsTheClassicBoxs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QList<bool>>("enabled"); // undo, cut, copy, paste, delete, select all
    // The rows fix what each entry depends on. Undo needs something typed; cut, copy and delete
    // need a selection; paste needs text on the clipboard; select all needs a text that is not yet
    // wholly selected, so it is off both for an empty box and for a full selection.
    QTest::newRow("empty, nothing to paste")
        << "" << Selection{0, 0} << "" << false << QList<bool>{false, false, false, false, false, false};
    QTest::newRow("empty, with text to paste")
        << "" << Selection{0, 0} << "5" << false << QList<bool>{false, false, false, true, false, false};
    QTest::newRow("the caret in the text")
        << "12" << Selection{1, 1} << "" << false << QList<bool>{false, false, false, false, false, true};
    QTest::newRow("part selected") << "12" << Selection{0, 1} << "5" << false
                                   << QList<bool>{false, true, true, true, true, true};
    QTest::newRow("everything selected")
        << "12" << Selection{2, 0} << "" << false << QList<bool>{false, true, true, false, true, false};
    QTest::newRow("after typing") << "12" << Selection{2, 2} << "" << true
                                  << QList<bool>{true, false, false, false, false, true};
}

void EditTest::theContextMenuIsTheClassicBoxs()
{
    QFETCH(QString, text);
    QFETCH(Selection, selection);
    QFETCH(QString, clipboard);
    QFETCH(bool, typed);
    QFETCH(QList<bool>, enabled);
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(2);
    box->setFocus(Qt::MouseFocusReason);
    box->setText(text);
    // Typed before the selection is set: "12" becomes "123", and the row's selection then replaces
    // whatever caret the typing left. Undo must remain available through that.
    if (typed)
        QTest::keyClick(box, Qt::Key_3);
    box->setSelection(selection.anchor, selection.caret - selection.anchor);
    if (clipboard.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(clipboard);
    // Entries are compared with their order, their separators and the "&" that marks the access
    // key. A separator counts as enabled because a QAction is so unless told otherwise.
    const QList<MenuEntry> expected{{QStringLiteral("&Cofnij"), enabled[0]}, {QStringLiteral("-"), true},
        {QStringLiteral("Wy&tnij"), enabled[1]}, {QStringLiteral("&Kopiuj"), enabled[2]},
        {QStringLiteral("Wk&lej"), enabled[3]}, {QStringLiteral("&Usuń"), enabled[4]},
        {QStringLiteral("-"), true}, {QStringLiteral("Zaznacz &wszystko"), enabled[5]}};
    QCOMPARE(contextMenuOf(*box), expected);
    QGuiApplication::clipboard()->clear();
}

void EditTest::shiftF10OpensTheMenu()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(2);
    box->setFocus(Qt::MouseFocusReason);
    const QList<MenuEntry> entries
        = contextMenuOf([box] { QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier); });
    QCOMPARE(entries, contextMenuOf(*box));
    // Two menus that failed to open would both give empty lists and compare as equal, so the list
    // is also required to hold something.
    QVERIFY(!entries.isEmpty());
}

void EditTest::aTextDroppedFromAnotherProgramGoesWhereItIsDropped_data()
{
    QTest::addColumn<int>("place"); // where it is dropped
    QTest::addColumn<bool>("plain"); // dragged as plain text, or only as a picture
    QTest::newRow("at the start") << 0 << true;
    QTest::newRow("inside the selection") << 2 << true;
    QTest::newRow("at the end") << 5 << true;
    QTest::newRow("a picture, not a text") << 2 << false;
}

void EditTest::aTextDroppedFromAnotherProgramGoesWhereItIsDropped()
{
    QFETCH(int, place);
    QFETCH(bool, plain);
    BoxAboveALineEdit pair(200);
    auto& [window, box, reference] = pair;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMimeData dragged;
    if (plain)
        dragged.setText(QStringLiteral("xy"));
    else
        dragged.setImageData(QImage(2, 2, QImage::Format_RGB32));
    // Entered, moved over and dropped on, as a drag from elsewhere comes: the
    // drop's text, caret and selection, and what undo leaves.
    const auto dropOn = [&](auto& edit) {
        edit.setText(QStringLiteral("12345"));
        edit.setSelection(1, 3);
        QPoint at(0, edit.height() / 2);
        // Walks right from the left edge to the first point that belongs to the wanted place. It
        // ends because "12345" fits in the 200 pixels, so the places the rows ask for, 0, 2 and 5,
        // can all be reached.
        while (edit.cursorPositionAt(at) != place)
            at.rx()++;
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(&edit, &enter);
        QStringList seen{QString::number(enter.isAccepted())};
        // A widget that refuses the drag's entry gets no move and no drop from Qt, so they are not
        // sent here either. The list of results is then shorter, and a box that accepts where the
        // line edit refuses shows up as a difference.
        if (enter.isAccepted()) {
            QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(&edit, &move);
            QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(&edit, &drop);
            seen << QString::number(drop.isAccepted()) << QString::number(drop.dropAction());
        }
        seen << edit.text() << QString::number(edit.cursorPosition()) << edit.selectedText();
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        return seen << edit.text();
    };
    const QStringList dropped = dropOn(box);
    QCOMPARE(dropped, dropOn(reference));
    // Agreement with the line edit alone would also hold if both had refused the text. "xy" must
    // turn up in the results when plain text was dragged and must not when it was a picture.
    QCOMPARE(dropped.join(QLatin1Char('|')).contains(QStringLiteral("xy")), plain);
}

void EditTest::anInputMethodComposesThenCommits()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1);
    box->setText(QStringLiteral("12"));
    box->setCursorPosition(1);
    QInputMethodEvent composing(QStringLiteral("ą"), {});
    QApplication::sendEvent(box, &composing);
    QCOMPARE(box->text(), QStringLiteral("12")); // not typed until committed
    // An event without composing text ends the composition, and the commit string is what goes
    // into the text: "12" with the caret at 1 becomes "1ą2" with the caret at 2.
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("ą"));
    QApplication::sendEvent(box, &committed);
    QCOMPARE(box->text(), QStringLiteral("1ą2"));
    QCOMPARE(box->cursorPosition(), 2);
    QInputMethodEvent replacing;
    replacing.setCommitString(QStringLiteral("ę"), -1, 1); // the character before the caret
    // The start of the replacement counts from the caret: at 2, a start of -1 and a length of 1
    // name the character at 1. "1ą2" becomes "1ę2", and the caret ends behind the new letter, at 2
    // again.
    QApplication::sendEvent(box, &replacing);
    QCOMPARE(box->text(), QStringLiteral("1ę2"));
    QCOMPARE(box->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("1ę2"));
    QCOMPARE(box->inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
}

void EditTest::anInputMethodsPlacesAreInTheTextItWasShown()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1);
    box->setFocus(Qt::MouseFocusReason);
    box->setText(QString(2000, QLatin1Char('1')));
    box->setCursorPosition(1000);
    const QString shown = box->inputMethodQuery(Qt::ImSurroundingText).toString();
    const int caret = box->inputMethodQuery(Qt::ImCursorPosition).toInt();
    QCOMPARE(shown.size(), 512); // a window round the caret, not the whole text
    QCOMPARE(caret, 256);
    // The text shown begins at 1000 - 256 = 744, so a place in it is 744 less than the same place
    // in the box's text. An input method that counts in what it was shown is off by that much
    // unless the box adds it back.
    QCOMPARE(box->inputMethodQuery(Qt::ImAbsolutePosition).toInt(), 1000);
    // The character before the caret, selected by its place in what was shown.
    QInputMethodEvent selecting(QString(), {{QInputMethodEvent::Selection, caret - 1, 1, {}}});
    // Place 255 in the text shown is 744 + 255 = 999 in the box, and the length of 1 puts the
    // caret at 1000.
    QApplication::sendEvent(box, &selecting);
    QCOMPARE(selectionOf(*box), (Selection{999, 1000}));
    // Replaced by a commit: the places are those before the commit.
    box->setCursorPosition(1000);
    QInputMethodEvent committing(QString(), {{QInputMethodEvent::Selection, caret + 1, 0, {}}});
    committing.setCommitString(QStringLiteral("ą"), -1, 1);
    QApplication::sendEvent(box, &committing);
    QCOMPARE(box->text().mid(998, 3), QStringLiteral("1ą1"));
    // The commit puts "ą" at 999, and by itself would leave the caret behind it, at 1000. The
    // event asks for place 257 of the text shown, which is 744 + 257 = 1001, so this result proves
    // that the attribute was applied and was counted from the start of the old window.
    QCOMPARE(selectionOf(*box), (Selection{1001, 1001}));
}

void EditTest::theCaretStaysInViewAsTheTextGrowsPastTheBox()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1); // 50 pixels wide
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, QStringLiteral("123456789012345678901234567890"));
    const QRect inside = box->rect().adjusted(2, 2, -2, -2);
    // The inner rectangle leaves out two pixels for the frame. Character 29 is the last of the
    // thirty typed, so the box must have scrolled along with the typing.
    QVERIFY(inside.contains(box->characterRect(29)));
    QVERIFY(!inside.intersects(box->characterRect(0))); // scrolled out on the left
    QTest::keyClick(box, Qt::Key_Home);
    QVERIFY(inside.contains(box->characterRect(0)));
    QVERIFY(!inside.intersects(box->characterRect(29)));
    QTest::keyClick(box, Qt::Key_End);
    // Twenty-five of the thirty characters go, which leaves "12345", short enough for the box.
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
    // The empty box sets the measure: it draws nothing inside its frame, so a count above zero
    // below comes from the control character.
    QCOMPARE(drawnPixels(*box), 0);
    for (const QChar control : {QChar(0), QChar(0x09), QChar(0x1b), QChar(0x7f)}) {
        box->setText(QString(control));
        QVERIFY2(drawnPixels(*box) > 0, qPrintable(QString::number(control.unicode(), 16)));
        QCOMPARE(box->text(), QString(control));
    }
}

void EditTest::aTextOfMillionsIsKeptWholeAndItsEndsShow()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(2);
    const QString huge = QString(5'000'000, QLatin1Char('9')) + QStringLiteral("end");
    QApplication::clipboard()->setText(huge);
    box->setFocus(Qt::TabFocusReason);
    // Pasted with the key and not set through a call, so the whole way from the clipboard into the
    // box has to carry 5,000,003 characters without cutting them.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), huge);
    const QRect inside = box->rect().adjusted(2, 2, -2, -2);
    QVERIFY(inside.contains(box->characterRect(int(huge.size()) - 1)));
    QTest::keyClick(box, Qt::Key_Home);
    QVERIFY(inside.contains(box->characterRect(0)));
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(box)->textInterface();
    QCOMPARE(read->characterCount(), int(huge.size()));
    // The last four characters span the seam between the nines and "end", so a reader that is off
    // by one at the end of a huge text would show.
    QCOMPARE(read->text(int(huge.size()) - 4, int(huge.size())), QStringLiteral("9end"));
    // Leaves no text of millions on the clipboard for the tests that follow.
    QApplication::clipboard()->clear();
}

void EditTest::aHugeTextCostsNoMoreToPaintTypeInOrSelectThanAShortOne()
{
    FormFixture fixture;
    platform::TEdit* shortBox = fixture.edit(1);
    platform::TEdit* hugeBox = fixture.edit(2);
    shortBox->setText(QStringLiteral("0"));
    hugeBox->setText(QString(3'000'000, QLatin1Char('9')));
    const auto paint = [](platform::TEdit* box) { return [box] { box->repaint(); }; };
    const auto typeAndErase = [](platform::TEdit* box) {
        return [box] {
            // The digit is erased again, so a run leaves the text as it found it and the fifteen
            // runs measure the same work.
            QTest::keyClick(box, Qt::Key_5);
            QTest::keyClick(box, Qt::Key_Backspace);
            box->repaint();
        };
    };
    // Selected whole, then not: offered as the primary selection, and
    // kept as it was, the text never copied.
    const auto selectAndLeave = [](platform::TEdit* box) {
        return [box] {
            // Selects the whole text if the caret is at the end, where setText and the typing runs
            // leave it; End then drops the selection and brings the caret back for the next run.
            QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClick(box, Qt::Key_End);
            box->repaint();
        };
    };
    // Side by side, in one run: only the ratio counts.
    const double painting = double(medianTime(paint(hugeBox), 15)) / double(medianTime(paint(shortBox), 15));
    hugeBox->setFocus(Qt::MouseFocusReason);
    const qint64 typingHuge = medianTime(typeAndErase(hugeBox), 15);
    shortBox->setFocus(Qt::MouseFocusReason);
    const double typing = double(typingHuge) / double(medianTime(typeAndErase(shortBox), 15));
    // Measured while the short box still has the focus from the typing runs; the huge box gets it
    // back afterwards. Focus moves between the measurements and stays outside the timed work.
    const qint64 selectingShort = medianTime(selectAndLeave(shortBox), 15);
    hugeBox->setFocus(Qt::MouseFocusReason);
    const double selecting = double(medianTime(selectAndLeave(hugeBox), 15)) / double(selectingShort);
    qInfo("a text of 3,000,000 against \"0\": painting %.1f times, typing %.1f times, selecting %.1f times",
        painting, typing, selecting);
    // Ten times leaves room for noise between two short timings. One text is three million times
    // as long as the other, so work that grew with the length would be expected to go far beyond
    // it.
    QVERIFY2(painting < 10, qPrintable(QString::number(painting)));
    QVERIFY2(typing < 10, qPrintable(QString::number(typing)));
    QVERIFY2(selecting < 10, qPrintable(QString::number(selecting)));
    // After all the runs the huge text must have its full length again, so speed was not gained by
    // dropping part of it.
    QCOMPARE(hugeBox->text().size(), 3'000'000);
}

TIRELON_TEST_MAIN(EditTest)
#include "EditTest.moc"
