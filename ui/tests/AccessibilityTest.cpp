// What a screen reader is told of the window: each box whole, with its
// label and hint, each result as a notification with the words round it,
// the component under a point as the eye sees it, and the hint as a tool tip.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "components/TBevel.h"
#include "components/TEdit.h"
#include "components/TLabel.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QCursor>

namespace {

// Gives null both when the widget has no accessible interface and when that interface carries no
// text part, so an object without text is no special case for the caller.
QAccessibleTextInterface* textOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->textInterface() : nullptr;
}

// Found by object name anywhere below the form; null when no widget bears that name, which the
// result test checks before it goes on.
QWidget* notice(const TForm1& form)
{
    return form.findChild<QWidget*>(QStringLiteral("screenReaderNotice"));
}

// The look-up a screen reader makes at a point on the screen: from the
// window down, as far as a child is found there.
QAccessibleInterface* deepestAt(QAccessibleInterface* window, QPoint point)
{
    // Starting from the window itself means that a point with no child under it gives the window
    // back, not null. The point stays in screen coordinates at each step down, as childAt expects.
    QAccessibleInterface* found = window;
    while (QAccessibleInterface* child = found->childAt(point.x(), point.y()))
        found = child;
    return found;
}

// A hint window that exists but is hidden does not count. Null therefore means "not shown yet",
// which lets the tool tip test poll this until the window appears.
QWidget* shownHintWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("hintWindow") && top->isVisible())
            return top;
    return nullptr;
}

// Counts the times a widget is shown.
class ShowCounter : public QObject {
public:
    // Starts at nought and grows only through the filter, so shows that came before the filter was
    // installed are left out.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Show ? 1 : 0;
        // The event is passed on: the watched widget still handles its own show while it is
        // counted.
        return false;
    }
};

// What the boxes tell a screen reader while it lives: where the caret went
// and the text each change removed and inserted, taken before the bridge.
class CaretEvents {
public:
    // The update handler is a plain function with no object of its own, so it reaches this
    // recorder through current_. That allows one recorder at a time: a second would take over the
    // first one's events. Accessibility is switched on here and stays on after the recorder is
    // gone.
    CaretEvents()
    {
        current_ = this;
        QAccessible::setActive(true);
        QAccessible::installUpdateHandler(record);
    }
    ~CaretEvents()
    {
        // The handler goes before the pointer is cleared, so that record() cannot run with
        // current_ null.
        QAccessible::installUpdateHandler(nullptr);
        current_ = nullptr;
    }
    // Not copyable: the end of a copy would take the handler away while the first recorder still
    // lives.
    CaretEvents(const CaretEvents&) = delete;
    CaretEvents& operator=(const CaretEvents&) = delete;

    // Caret positions in the order they were told, one entry an event. A key that moves nothing
    // should leave no entry, so the tests compare the whole list.
    QList<int> moves;
    // Filled by insertions alone. A removal or an update adds nothing here, so its indexes need
    // not match those of the two text lists.
    QList<int> changedAt;
    QStringList removed;
    QStringList inserted;

private:
    static void record(QAccessibleEvent* event)
    {
        // The handler hears of every object in the program; labels, buttons and the notice are
        // dropped here. An event without an object fails the cast and is dropped too.
        if (qobject_cast<platform::TEdit*>(event->object()) == nullptr)
            return;
        switch (event->type()) {
        case QAccessible::TextCaretMoved:
            // The event's type tells its class, which is what makes these static casts valid. A
            // new case must cast to the class that belongs to its type.
            current_->moves.append(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
            break;
        case QAccessible::TextInserted:
            current_->inserted.append(static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
            current_->changedAt.append(static_cast<QAccessibleTextInsertEvent*>(event)->changePosition());
            break;
        case QAccessible::TextRemoved:
            current_->removed.append(static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved());
            break;
        // Text replaced in one step comes as a single event with both halves, and is recorded as a
        // removal and an insertion. Typing over a selection thus reads the same whether it is told
        // as one event or two.
        case QAccessible::TextUpdated: {
            const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            current_->removed.append(update->textRemoved());
            current_->inserted.append(update->textInserted());
            break;
        }
        default:
            break;
        }
    }

    static inline CaretEvents* current_ = nullptr;
};

} // namespace

// Each test builds its own FormFixture, so text, focus and announcements do not pass from one test
// or data row to the next. A slot whose name ends in _data supplies the rows for the slot of the
// same name without it.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void aBoxIsNamedByItsLabelAndDescribedByItsHint();
    void aBoxReportsOneAttributeRunOverItsWholeText_data();
    void aBoxReportsOneAttributeRunOverItsWholeText();
    void aBoxTellsTheCharactersItHolds();
    void aBoxTellsEveryMoveOfItsCaret_data();
    void aBoxTellsEveryMoveOfItsCaret();
    void aClickThatMovesTheCaretTellsItToo();
    void aBoxTellsItsCaretSelectionAndCharacters();
    void aBoxCanBeEditedThroughItsInterface();
    void aBoxCountsInCharactersNotCodeUnits();
    void eachResultIsANotificationThatComesIntoView_data();
    void eachResultIsANotificationThatComesIntoView();
    void aConversionFailureAnnouncesNothing();
    void aLookUpAtAPointFindsTheComponentOnTop();
    void theHintWindowIsAToolTipNamedByItsHint();
};

void AccessibilityTest::aBoxIsNamedByItsLabelAndDescribedByItsHint()
{
    FormFixture fixture;
    const char* const names[] = {"dłogość", "szerokość", "wysokość"};
    for (int i = 0; i < 3; ++i) {
        // Boxes are numbered from 1 and the names from 0: names[0] belongs to edit(1).
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(fixture.edit(i + 1));
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), QString::fromUtf8(names[i]));
        QCOMPARE(box->text(QAccessible::Description), QStringLiteral("TYLKO CYFRY!"));
        // The text a box holds on a fresh form, before anything is typed.
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("0"));
        QVERIFY(box->state().editable && box->state().focusable);
        QVERIFY(box->editableTextInterface() != nullptr);
    }
}

void AccessibilityTest::aBoxReportsOneAttributeRunOverItsWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("digits") << "100";
    QTest::newRow("one digit") << "0";
    QTest::newRow("letters") << "abc";
    // The spaces at both ends must belong to the run as well.
    QTest::newRow("Polish letters and spaces") << "  zażółć gęślą jaźń ";
    // Here the count is 0: the loop over offsets still runs once, for offset 0, and expects the
    // run from 0 to 0.
    QTest::newRow("empty") << "";
}

void AccessibilityTest::aBoxReportsOneAttributeRunOverItsWholeText()
{
    QFETCH(QString, text);
    FormFixture fixture;
    fixture.edit(2)->setText(text);
    QAccessibleTextInterface* box = textOf(fixture.edit(2));
    const int count = int(text.size());
    QCOMPARE(box->characterCount(), count);
    QCOMPARE(box->text(0, count), text);
    // From anywhere in the text, and at its end, the run is the whole text.
    for (int offset = 0; offset <= count; ++offset) {
        // Seeded with a value that is no valid answer, so a call that leaves start or end
        // untouched fails the comparison.
        int start = -2, end = -2;
        box->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, count);
    }
    int start = 0, end = 0;
    // One past the end is outside the text, and -1 says there is no run. The end is not compared.
    box->attributes(count + 1, &start, &end);
    QCOMPARE(start, -1);
}

void AccessibilityTest::aBoxTellsTheCharactersItHolds()
{
    // Not the pictures it shows for control characters; but a NUL would end
    // the text on its way over the bus, and goes as its picture, in its place.
    FormFixture fixture;
    // Nine characters: 1, NUL, 2, tab, 3, delete, 4, line feed, 5. Each NUL is replaced by one
    // character, so offsets in the told text match those in the box: 2 to 4 is "2" and the tab in
    // both.
    const QString typed
        = QStringLiteral("1") + QChar(0) + QStringLiteral("2\t3") + QChar(0x7f) + QStringLiteral("4\n5");
    const QString told = QStringLiteral("1\u24002\t3") + QChar(0x7f) + QStringLiteral("4\n5");
    platform::TEdit* edit = fixture.edit(2);
    edit->setText(typed);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(edit);
    QCOMPARE(box->text(QAccessible::Value), told);
    QCOMPARE(box->textInterface()->characterCount(), int(typed.size()));
    QCOMPARE(box->textInterface()->text(0, int(typed.size())), told);
    QCOMPARE(box->textInterface()->text(2, 4), QStringLiteral("2\t"));
    // The picture is made for the telling alone; the box keeps its NUL.
    QCOMPARE(edit->text(), typed);
    // What a change removes and inserts is told the same way.
    CaretEvents events;
    edit->setFocus(Qt::MouseFocusReason);
    // Selects "1", NUL and "2". The insertion replaces these three with a tab and a NUL, so the
    // third character checked below is the tab that already followed them.
    edit->setSelection(0, 3);
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier); // types nothing
    edit->insert(QStringLiteral("\t") + QChar(0));
    QCOMPARE(edit->text().left(3), QStringLiteral("\t") + QChar(0) + QStringLiteral("\t"));
    // Whole lists are compared, so this also shows that Ctrl+Tab before the insertion told of no
    // change.
    QCOMPARE(events.removed, QStringList{QStringLiteral("1\u24002")});
    QCOMPARE(events.inserted, QStringList{QStringLiteral("\t\u2400")});
}

void AccessibilityTest::aBoxTellsEveryMoveOfItsCaret_data()
{
    QTest::addColumn<QString>("text");
    // Where the caret starts; -1 stands for the whole text selected.
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("moves");
    // Selecting "0" leaves the caret at 1, and typing "1" over it ends at 1 again. The position is
    // the same number, yet it must be told; "2" then moves it to 2.
    QTest::newRow("typing over the selection, then on")
        << "0" << -1 << QStringList{"1", "2"} << QList<int>{1, 2};
    QTest::newRow("Backspace") << "12" << 2 << QStringList{"Backspace"} << QList<int>{1};
    // Up and Down act as Left and Right in a single line: from 1 to 0, 1, 0 and 1.
    QTest::newRow("Left, Right, Up and Down")
        << "12" << 1 << QStringList{"Left", "Right", "Up", "Down"} << QList<int>{0, 1, 0, 1};
    QTest::newRow("Home and End") << "123" << 1 << QStringList{"Home", "End"} << QList<int>{0, 3};
    // Shift+Left goes from 3 to 2 and Shift+Home to 0. Right then drops the selection and lands at
    // its end, 3, not one step on at 1.
    QTest::newRow("selecting with Shift")
        << "123" << 3 << QStringList{"Shift+Left", "Shift+Home", "Right"} << QList<int>{2, 0, 3};
    // Del at 0 takes away the "1", but the caret stays where it is, so a change of text alone
    // counts as no move.
    QTest::newRow("a key that moves nothing tells nothing")
        << "123" << 0 << QStringList{"Home", "Del"} << QList<int>{};
}

void AccessibilityTest::aBoxTellsEveryMoveOfItsCaret()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QStringList, keys);
    FormFixture fixture;
    platform::TEdit* edit = fixture.edit(1);
    edit->setText(text);
    edit->setFocus(Qt::MouseFocusReason);
    if (caret < 0)
        edit->selectAll(); // as when the box is entered with Tab
    else
        edit->setCursorPosition(caret);
    // Made after the text, focus and caret are set, so that their own caret moves are not
    // recorded.
    CaretEvents events;
    for (const QString& key : keys) {
        // Splits a name such as "Shift+Left" into its key and its modifiers, which keyClick takes
        // apart.
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(edit, combination.key(), combination.keyboardModifiers());
    }
    QTEST(events.moves, "moves");
}

void AccessibilityTest::aClickThatMovesTheCaretTellsItToo()
{
    FormFixture fixture;
    platform::TEdit* edit = fixture.edit(3);
    edit->setText(QStringLiteral("12345"));
    // Starts away from the end, so that the click has a move to tell.
    edit->setCursorPosition(0);
    CaretEvents events;
    // Character 4 is the "5". Three pixels right of its centre is nearer its far side, so the
    // caret goes behind it, to 5.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->characterRect(4).center() + QPoint(3, 0));
    QCOMPARE(events.moves, QList<int>{5});
}

void AccessibilityTest::aBoxTellsItsCaretSelectionAndCharacters()
{
    FormFixture fixture;
    platform::TEdit* edit = fixture.edit(1);
    edit->setText(QStringLiteral("12345"));
    // The box takes a start and a length, the interface gives a start and an end: 1 and 3 here
    // become 1 and 4.
    edit->setSelection(1, 3);
    QAccessibleTextInterface* box = textOf(edit);
    QCOMPARE(box->selectionCount(), 1);
    int start = 0, end = 0;
    box->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 4);
    QCOMPARE(box->cursorPosition(), edit->cursorPosition());

    edit->setCursorPosition(0);
    QCOMPARE(box->selectionCount(), 0);
    // Character rectangles are in screen coordinates, so the box is mapped there before the two
    // are compared.
    const QRect box1 = QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    const QRect first = box->characterRect(0);
    const QRect second = box->characterRect(1);
    QVERIFY(box1.contains(first));
    QCOMPARE(second.left(), first.right() + 1);
    // Offset 5 is the end of "12345": a place for the caret, but no character to draw.
    QVERIFY(box->characterRect(5).isNull());
    QCOMPARE(box->offsetAtPoint(second.center()), 1);

    box->setSelection(0, 0, 5);
    QCOMPARE(edit->selectedText(), QStringLiteral("12345"));
    box->removeSelection(0);
    QVERIFY(!edit->hasSelectedText());
}

void AccessibilityTest::aBoxCanBeEditedThroughItsInterface()
{
    FormFixture fixture;
    platform::TEdit* edit = fixture.edit(3);
    edit->setText(QStringLiteral("100"));
    QAccessibleEditableTextInterface* box
        = QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
    // Offsets are places between characters and ends are exclusive. "100" with "0" put in at 3 is
    // "1000"; deleting 0 to 1 leaves "000"; replacing 0 to 3 may put in a text of another length.
    box->insertText(3, QStringLiteral("0"));
    QCOMPARE(edit->text(), QStringLiteral("1000"));
    box->deleteText(0, 1);
    QCOMPARE(edit->text(), QStringLiteral("000"));
    box->replaceText(0, 3, QStringLiteral("ąę"));
    QCOMPARE(edit->text(), QStringLiteral("ąę"));
    box->replaceText(5, 9, QStringLiteral("x")); // past the end: added at the end
    QCOMPARE(edit->text(), QStringLiteral("ąęx"));
}

void AccessibilityTest::aBoxCountsInCharactersNotCodeUnits()
{
    // A character outside the Basic Multilingual Plane is one, though two code units.
    FormFixture fixture;
    platform::TEdit* edit = fixture.edit(2);
    const QString smile = QString::fromUcs4(U"\U0001F600");
    edit->setFocus(Qt::MouseFocusReason);
    // Four code units but three characters: a at 0, the smile at 1 and b at 2. In code units the
    // smile takes 1 and 2, and b is at 3.
    edit->setText(QStringLiteral("a") + smile + QStringLiteral("b"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(edit);
    QAccessibleTextInterface* text = box->textInterface();
    CaretEvents events;
    // Setting the text left the caret at its end, so Home is a real move. End then goes to code
    // unit 4, which must be told as 3.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_End);
    QCOMPARE(text->characterCount(), 3);
    QCOMPARE(text->cursorPosition(), 3);
    QCOMPARE(events.moves, (QList<int>{0, 3}));
    QCOMPARE(text->text(1, 2), smile);
    QCOMPARE(text->text(2, 3), QStringLiteral("b"));
    // The first press selects b, the second the whole smile: from 3 to 2 to 1, never stopping
    // between the smile's two code units.
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(QList<int>({start, end}), QList<int>({1, 3}));
    QCOMPARE(events.moves.last(), 1);
    // Where the character is drawn, and found again.
    const QRect drawn = text->characterRect(1);
    QVERIFY(drawn.width() > 0);
    QCOMPARE(text->characterRect(2).left(), drawn.right() + 1);
    // One pixel right of the centre of b is nearer its far side, hence 3, the end of the text.
    QCOMPARE(text->offsetAtPoint(text->characterRect(2).center() + QPoint(1, 0)), 3);
    QVERIFY(text->characterRect(3).isNull());
    // The pieces round a character, as Qt finds them.
    QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), smile);
    QCOMPARE(QList<int>({start, end}), QList<int>({1, 2}));
    QCOMPARE(text->textAfterOffset(1, QAccessible::CharBoundary, &start, &end), QStringLiteral("b"));
    QCOMPARE(QList<int>({start, end}), QList<int>({2, 3}));
    // Set and edited through the interface, in characters too.
    text->setSelection(0, 1, 2);
    QCOMPARE(edit->selectedText(), smile);
    text->setCursorPosition(2);
    // Character 2 is b, which begins at code unit 3 in the box.
    QCOMPARE(edit->cursorPosition(), 3);
    QAccessibleEditableTextInterface* editable = box->editableTextInterface();
    // Character 3 is the end, code unit 4 in the box. The insertion has to be told at 3, the place
    // that was asked for.
    editable->insertText(3, QStringLiteral("c"));
    QCOMPARE(events.changedAt.last(), 3);
    // One character deleted takes both code units of the smile; half of it left behind would show
    // in the comparison.
    editable->deleteText(1, 2);
    QCOMPARE(edit->text(), QStringLiteral("abc"));
}

void AccessibilityTest::eachResultIsANotificationThatComesIntoView_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("announced");
    // 100 by 50 by 40 is 200000, and a thousandth of that is 200 litres.
    QTest::newRow("a volume") << "100"
                              << "200"
                              << "Akwarium mieści: 200 litrów wody";
    // The result on the form begins with a space, but the announcement has a single space between
    // the colon and the word.
    QTest::newRow("the error mark, after the zero box") << "0"
                                                        << " BŁĄD!"
                                                        << "Akwarium mieści: BŁĄD! litrów wody";
}

void AccessibilityTest::eachResultIsANotificationThatComesIntoView()
{
    QFETCH(QString, length);
    QFETCH(QString, result);
    QFETCH(QString, announced);
    FormFixture fixture;
    QWidget* notification = notice(fixture.form());
    QVERIFY(notification != nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(notification)->role(), QAccessible::Notification);
    // Without size or focus the notice changes nothing for those who look at the window or move
    // through it by keyboard.
    QCOMPARE(notification->size(), QSize(0, 0));
    QCOMPARE(notification->focusPolicy(), Qt::NoFocus);

    // A screen reader speaks a notification as it comes into view: once a calculation.
    ShowCounter shows;
    // Installed before the button is clicked, so the count covers this one calculation.
    notification->installEventFilter(&shows);
    fixture.type(length, QStringLiteral("50"), QStringLiteral("40"));
    // Noted before the click, since announcing must not move the focus.
    QWidget* focused = QApplication::focusWidget();
    // A zero length opens a message box, so the click does not return until the box is closed. The
    // check has to run from inside, while it is open.
    if (length == QLatin1String("0"))
        FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
            [&](QMessageBox&) {
                QCOMPARE(shows.count, 0); // nothing is said until the box is dismissed
            });
    else
        fixture.button()->click();
    QCOMPARE(notification->accessibleName(), announced);
    QCOMPARE(fixture.result(), result);
    QCOMPARE(shows.count, 1);
    QVERIFY(notification->isVisible());
    // Polled, because the window gets its focus back from a closed message box only after some
    // events have passed.
    QTRY_COMPARE(QApplication::focusWidget(), focused);
}

void AccessibilityTest::aConversionFailureAnnouncesNothing()
{
    FormFixture fixture;
    // A good calculation first: 1000 over 1000 is 1 litre. It leaves a known announcement that the
    // failing one could overwrite.
    fixture.type(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"));
    fixture.button()->click();
    QWidget* notification = notice(fixture.form());
    const QString before = notification->accessibleName();
    QCOMPARE(before, QStringLiteral("Akwarium mieści: 1 litrów wody"));
    fixture.type(QStringLiteral("abc"), QStringLiteral("10"), QStringLiteral("10"));
    // Hidden by hand, since the first result left it in view. Another announcement would show it
    // again, and the same words said twice would not be noticed by the name alone.
    notification->hide();
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); }, [](QMessageBox&) {});
    QVERIFY(!notification->isVisible());
    QCOMPARE(notification->accessibleName(), before);
}

void AccessibilityTest::aLookUpAtAPointFindsTheComponentOnTop()
{
    FormFixture fixture;
    // The result is 1000000, seven digits, so that the result label reaches past the frame and
    // overlaps what is near it.
    fixture.type(QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("1000"));
    fixture.button()->click(); // a result wider than the frame round it
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&fixture.form());
    for (QWidget* component : fixture.form().client()->findChildren<QWidget*>()) {
        if (qobject_cast<platform::TBevel*>(component) != nullptr)
            continue; // everything inside the frame lies on top of it
        // The first and last pixels that belong to the component; at width or height itself the
        // point would already lie outside it.
        for (const QPoint corner : {QPoint(0, 0), QPoint(component->width() - 1, component->height() - 1)}) {
            const QPoint point = component->mapToGlobal(corner);
            // Names rather than pointers are compared, so a failure prints which component was
            // found in place of which.
            QCOMPARE(deepestAt(window, point)->object()->objectName(), component->objectName());
        }
    }
    // On the frame's own edge, outside the label, the frame is found.
    const QWidget* frame = fixture.form().findChild<platform::TBevel*>(QStringLiteral("Bevel1"));
    QCOMPARE(deepestAt(window, frame->mapToGlobal(QPoint(1, 1)))->object(), frame);
}

void AccessibilityTest::theHintWindowIsAToolTipNamedByItsHint()
{
    FormFixture fixture;
    // Moves the real pointer over the first box, as a user would to call up its hint.
    QCursor::setPos(fixture.edit(1)->mapToGlobal(QPoint(10, 10)));
    QWidget* hint = nullptr;
    // The hint does not come at once, so the look-up is repeated. The assignment inside the
    // condition keeps the window found by the last try for the checks below.
    QTRY_VERIFY((hint = shownHintWindow()) != nullptr);
    QAccessibleInterface* tip = QAccessible::queryAccessibleInterface(hint);
    QCOMPARE(tip->role(), QAccessible::ToolTip);
    QCOMPARE(tip->text(QAccessible::Name), QStringLiteral("TYLKO CYFRY!"));
}

TIRELON_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
