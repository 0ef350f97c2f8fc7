// Focus, selection and every key path of the window, as a keyboard user meets them.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "behaviour/KeyCases.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// A key of the shared table, pressed as a Qt keyboard sends it.
void pressIn(QWidget* target, const behaviour::Stroke& stroke)
{
    using Key = behaviour::Stroke::Key;
    // Starts with no modifier set, as a default-built QFlags is zero.
    Qt::KeyboardModifiers modifiers;
    if (stroke.shift)
        modifiers |= Qt::ShiftModifier;
    if (stroke.control)
        modifiers |= Qt::ControlModifier;
    if (stroke.alt)
        modifiers |= Qt::AltModifier;
    Qt::Key key = Qt::Key_unknown;
    // Turns the table's key into Qt's and sends it at the end. Letters leave early, because they
    // bring their own text.
    switch (stroke.key) {
    case Key::Tab:
        // Qt reports Shift+Tab as the key Backtab.
        key = stroke.shift ? Qt::Key_Backtab : Qt::Key_Tab;
        break;
    // Qt tells the two Enter keys apart: the main one is Key_Return, and the one on the keypad is
    // Key_Enter with the keypad modifier.
    case Key::Enter:
        key = Qt::Key_Return;
        break;
    case Key::KeypadEnter:
        key = Qt::Key_Enter;
        modifiers |= Qt::KeypadModifier;
        break;
    case Key::Space:
        key = Qt::Key_Space;
        break;
    case Key::Escape:
        key = Qt::Key_Escape;
        break;
    case Key::F1:
        key = Qt::Key_F1;
        break;
    case Key::Left:
        key = Qt::Key_Left;
        break;
    case Key::Right:
        key = Qt::Key_Right;
        break;
    case Key::Up:
        key = Qt::Key_Up;
        break;
    case Key::Down:
        key = Qt::Key_Down;
        break;
    case Key::Letter: {
        // With the text a keyboard gives it: a capital with Shift.
        const QChar letter = QLatin1Char(stroke.letter);
        // Qt's letter keys have the code point of the capital, Key_O being 0x4F, so the table's
        // letter has to be a capital whatever the Shift state. The case goes into the text alone.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.unicode()),
            QString(stroke.shift ? letter.toUpper() : letter.toLower()), modifiers);
        // Leaves the function, not just the switch; a break would send a second, unknown key
        // below.
        return;
    }
    }
    QTest::keyClick(target, key, modifiers);
}

} // namespace

// The cases shared through behaviour/KeyCases.h are run in loops, with the case's name as the
// message so that a failure tells which one broke. What concerns Qt or this window alone has tests
// of its own.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheFirstBoxFocusedAndItsTextSelected();
    void tabAndBacktabWrapRoundSelectingEachBoxText();
    void aClickPutsTheCaretWithoutSelecting();
    void comingBackToTheWindowKeepsFocusAndSelection();
    void theSelectionDoesNotShowWhileTheWindowIsInactive();
    void keysThatClick();
    void keysThatMoveTheFocus();
    void accessKeyAnywhereLeavesTheFocusInPlace();
    void keysThatTypeOrNot();
    void anyCharacterCanBeTyped();
    void whileAltIsHeldABoxTypesNothing_data();
    void whileAltIsHeldABoxTypesNothing();
    void onlyTheButtonsKeyIsTakenFromTheWindow();
};

void KeyboardTest::opensWithTheFirstBoxFocusedAndItsTextSelected()
{
    FormFixture fixture;
    // Focus arrives with the window's activation, which may come a little later, so this waits for
    // it.
    QTRY_COMPARE(QApplication::focusWidget(), fixture.edit(1));
    QCOMPARE(fixture.edit(1)->selectedText(), QStringLiteral("0"));
    // The typed digits replace the selected zero. Had it not been selected, it would still stand
    // before or after the 25.
    QTest::keyClicks(fixture.edit(1), QStringLiteral("25"));
    QCOMPARE(fixture.edit(1)->text(), QStringLiteral("25"));
}

void KeyboardTest::tabAndBacktabWrapRoundSelectingEachBoxText()
{
    FormFixture fixture;
    QTRY_COMPARE(QApplication::focusWidget(), fixture.edit(1));
    // Something other than the initial 0, so that selecting is also checked on a longer text.
    fixture.edit(2)->setText(QStringLiteral("123"));
    // Starts after the first box and ends on it, so the last step is the wrap from the button.
    const QList<QWidget*> order{fixture.edit(2), fixture.edit(3), fixture.button(), fixture.edit(1)};
    for (QWidget* next : order) {
        // Sent to whichever widget has the focus at that step, as a real keyboard would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        if (auto* box = qobject_cast<platform::TEdit*>(next))
            QCOMPARE(box->selectedText(), box->text());
    }
    // The focus is back in the first box here, so this step wraps the other way, to the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), fixture.button());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), fixture.edit(3));
    QCOMPARE(fixture.edit(3)->selectedText(), QStringLiteral("0"));
}

void KeyboardTest::aClickPutsTheCaretWithoutSelecting()
{
    FormFixture fixture;
    fixture.edit(2)->setText(QStringLiteral("4567"));
    // Four pixels from the right edge is past the end of the text, so the caret lands behind the
    // fourth digit.
    QTest::mouseClick(fixture.edit(2), Qt::LeftButton, {}, QPoint(fixture.edit(2)->width() - 4, 10));
    QCOMPARE(QApplication::focusWidget(), fixture.edit(2));
    QVERIFY(!fixture.edit(2)->hasSelectedText());
    QCOMPARE(fixture.edit(2)->cursorPosition(), 4);
}

void KeyboardTest::comingBackToTheWindowKeepsFocusAndSelection()
{
    FormFixture fixture;
    fixture.edit(3)->setText(QStringLiteral("789"));
    QTest::mouseClick(fixture.edit(3), Qt::LeftButton, {}, QPoint(4, 10));
    // Neither the start nor the end, so a caret reset to either one would be noticed.
    fixture.edit(3)->setCursorPosition(1);

    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    other.show();
    other.activateWindow();
    // Without this wait the form might never lose activation, and coming back to it would prove
    // nothing.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    fixture.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));

    QCOMPARE(QApplication::focusWidget(), fixture.edit(3));
    // The box gets the focus again as its window becomes active, but that must not select the text
    // the way Tab does.
    QVERIFY(!fixture.edit(3)->hasSelectedText());
    QCOMPARE(fixture.edit(3)->cursorPosition(), 1);
}

void KeyboardTest::theSelectionDoesNotShowWhileTheWindowIsInactive()
{
    FormFixture fixture;
    platform::TEdit* box = fixture.edit(1);
    box->setText(QStringLiteral("88888888"));
    box->selectAll();
    // Taken from the Active group by name, since the palette may hold another highlight for
    // inactive windows.
    const QColor highlight = box->palette().color(QPalette::Active, QPalette::Highlight);
    // Renders the box and looks for a single pixel in the highlight colour.
    const auto shows = [&] {
        const QImage image = box->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == highlight)
                    return true;
        return false;
    };
    // Proves that the search finds a visible selection; without it the last check could pass for
    // the wrong reason.
    QVERIFY(shows());

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The selection itself has to survive; only its drawing goes.
    QVERIFY(box->hasSelectedText());
    QVERIFY(!shows());
}

void KeyboardTest::keysThatClick()
{
    for (const behaviour::ClickCase& each : behaviour::clickCases()) {
        // A new window for each case, because a result from one click would still stand in the
        // next.
        FormFixture fixture;
        fixture.type(QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("40"));
        QWidget* target = fixture.form().findChild<QWidget*>(QString::fromLatin1(each.focus));
        target->setFocus(Qt::TabFocusReason);
        pressIn(target, each.stroke);
        // 100 x 50 x 40 is 200000, shown as 200, so the result is the product divided by 1000. The
        // question mark is what stands there before any click.
        QVERIFY2(fixture.result() == (each.clicks ? QStringLiteral("200") : QStringLiteral("?")), each.name);
        // No stroke of the table, Escape included if it is there, may close the window.
        QVERIFY2(fixture.form().isVisible(), each.name);
    }
}

void KeyboardTest::keysThatMoveTheFocus()
{
    // One window serves the whole table, as each case sets its own starting focus first.
    FormFixture fixture;
    for (const behaviour::FocusCase& each : behaviour::focusCases()) {
        QWidget* from = fixture.form().findChild<QWidget*>(QString::fromLatin1(each.from));
        from->setFocus(Qt::TabFocusReason);
        pressIn(from, each.stroke);
        QVERIFY2(
            QApplication::focusWidget() == fixture.form().findChild<QWidget*>(QString::fromLatin1(each.to)),
            each.name);
    }
}

void KeyboardTest::accessKeyAnywhereLeavesTheFocusInPlace()
{
    FormFixture fixture;
    fixture.type(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"));
    fixture.edit(3)->setFocus(Qt::TabFocusReason);
    // Alt+O is the button's access key. It is sent to the third box to show that it works from
    // there.
    QTest::keyClick(fixture.edit(3), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(fixture.result(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), fixture.edit(3));
    // The letter must not be typed on the way, or it would replace the selected text.
    QCOMPARE(fixture.edit(3)->text(), QStringLiteral("10"));
}

void KeyboardTest::keysThatTypeOrNot()
{
    FormFixture fixture;
    for (const behaviour::TypingCase& each : behaviour::typingCases()) {
        auto* box = fixture.form().findChild<platform::TEdit*>(QString::fromLatin1(each.box));
        // The window is shared between the cases, so the text is put back before each stroke.
        box->setText(QStringLiteral("10"));
        box->setFocus(Qt::TabFocusReason);
        // Focusing a box that already has the focus does nothing, so two cases in a row on one box
        // need the text selected explicitly.
        box->selectAll();
        pressIn(box, each.stroke);
        QVERIFY2(box->text() == QString::fromUtf8(each.text), each.name);
        // The result stays unset through the whole loop, so a stroke that clicked would be caught
        // at its own case.
        QVERIFY2(fixture.result() == QStringLiteral("?"), each.name);
    }
}

void KeyboardTest::anyCharacterCanBeTyped()
{
    FormFixture fixture;
    QTRY_COMPARE(QApplication::focusWidget(), fixture.edit(1));
    // Typed as a keyboard layout would deliver them: keys carrying text.
    const QString typed = QStringLiteral("ąę $%s <b> ,.;\t");
    for (const QChar c : typed) {
        // The key code is unknown on purpose: the box has to take the character from the event's
        // text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(fixture.edit(1), &press);
    }
    QCOMPARE(fixture.edit(1)->text(), typed.chopped(1)); // a control character is not text
    // Longer than the 32767 characters a QLineEdit accepts by default, so that limit would cut it.
    const QString pasted(40000, QLatin1Char('9'));
    fixture.edit(1)->insert(pasted);
    QCOMPARE(fixture.edit(1)->text(), typed.chopped(1) + pasted);
}

void KeyboardTest::whileAltIsHeldABoxTypesNothing_data()
{
    // Keys and modifiers travel as plain ints and are cast back to Qt's types where the event is
    // sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("clicks");
    const int alt = Qt::AltModifier, shift = Qt::ShiftModifier;
    // X11 reports AltGr as the group switch, as a Polish keyboard sends it;
    // a key code is the capital letter's code point.
    const int altGr = Qt::GroupSwitchModifier;
    // Alt with Shift still counts as the access key: the button is clicked and the box keeps its
    // 10.
    QTest::newRow("Alt+Shift+O") << int(Qt::Key_O) << "O" << (alt | shift) << "10" << true;
    QTest::newRow("AltGr+a") << 0x0104 << "ą" << altGr << "ą" << false;
    QTest::newRow("AltGr+Shift+a") << 0x0104 << "Ą" << (altGr | shift) << "Ą" << false;
    // The key is Key_Oacute and not Key_O, so the letter is typed and the button's access key is
    // not set off.
    QTest::newRow("AltGr+o") << int(Qt::Key_Oacute) << "ó" << altGr << "ó" << false;
    QTest::newRow("AltGr+x") << 0x0179 << "ź" << altGr << "ź" << false;
}

void KeyboardTest::whileAltIsHeldABoxTypesNothing()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    FormFixture fixture;
    fixture.type(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"));
    fixture.edit(3)->setFocus(Qt::TabFocusReason); // selected, so a typed letter replaces it
    QTest::sendKeyEvent(QTest::Click, fixture.edit(3), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QTEST(fixture.edit(3)->text(), "boxText");
    QFETCH(bool, clicks);
    // 10 x 10 x 10 is 1000, shown as 1 after a click.
    QCOMPARE(fixture.result(), clicks ? QStringLiteral("1") : QStringLiteral("?"));
}

namespace {

// The keys that reach the window itself, past its components; Alt itself
// always does.
class ReachingKeys : public QObject {
public:
    QList<int> keys;

protected:
    // Key presses a box does not accept are passed up to its parents, and so reach the form this
    // filter is installed on. Returning false lets the form handle them as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt Test sends a press of Alt itself before a key with that modifier, and this would
        // otherwise appear in the list.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt)
            keys.append(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
};

} // namespace

void KeyboardTest::onlyTheButtonsKeyIsTakenFromTheWindow()
{
    FormFixture fixture;
    ReachingKeys reaching;
    fixture.type(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"));
    // Installed after the texts are entered, so what fixture.type() sends is not recorded.
    fixture.form().installEventFilter(&reaching);
    fixture.edit(3)->setFocus(Qt::TabFocusReason);
    // Alt and any other letter types nothing, and the window still sees it.
    QTest::keyClick(fixture.edit(3), Qt::Key_X, Qt::AltModifier);
    QCOMPARE(reaching.keys, QList<int>{Qt::Key_X});
    QCOMPARE(fixture.edit(3)->text(), QStringLiteral("10"));
    QTest::keyClick(fixture.edit(3), Qt::Key_O, Qt::AltModifier);
    // Still the one entry from before: Alt+O was consumed as the button's key and did not travel
    // up to the window.
    QCOMPARE(reaching.keys, QList<int>{Qt::Key_X});
    QCOMPARE(fixture.result(), QStringLiteral("1"));
}

TIRELON_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
