// The keys a box handles and what each does, and the keys' texts that
// type, under the window system's own key bindings, without a box.
#include "components/EditKeys.h"

#include <QKeySequence>
#include <QTest>

using platform::EditAction;
using platform::EditKeys;

// Compares two calls of EditKeys with tables of expected answers: actionFor, which gives a key
// combination's action or nothing, and typesText, which says whether a key's text is to be
// inserted. A method ending in _data fills the table, and Qt Test then runs the method of the same
// name once for each row, so rows share no state. Keys fixed by the program are listed as literal
// combinations, while those the platform decides are looked up when the test runs.
Q_DECLARE_METATYPE(std::optional<EditAction>)

namespace QTest {
// Qt Test calls this to print both values when a comparison fails; an action shows as its
// enumerator's number, an empty optional as "none".
template <> char* toString(const std::optional<EditAction>& action)
{
    // Qt Test frees the string with delete[], and the byte array is a temporary, so a copy from
    // qstrdup has to be handed over.
    return qstrdup(action ? QByteArray::number(int(*action)) : QByteArray("none"));
}
} // namespace QTest

class EditKeysTest : public QObject {
    Q_OBJECT

private slots:
    void eachKeyDoesItsAction_data();
    void eachKeyDoesItsAction();
    void eachOfTheWindowSystemsStandardKeysDoesItsAction_data();
    void eachOfTheWindowSystemsStandardKeysDoesItsAction();
    void aKeysTextTypesWhenItIsACharacterWithoutCtrl_data();
    void aKeysTextTypesWhenItIsACharacterWithoutCtrl();
};

// The rows at the end come from key names, of which the first combination of the parsed sequence
// is taken, and expect no action. They set near misses beside bound keys: F10 beside Shift+F10,
// Ctrl+Home beside Home, Ctrl+Up beside Up.
void EditKeysTest::eachKeyDoesItsAction_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<std::optional<EditAction>>("action");
    // The typed parameters turn a plain Qt::Key or EditAction into the column's exact type. Qt
    // Test checks the type of each value streamed into a row, so streaming the bare enumerators
    // would fail.
    const auto row = [](const char* name, QKeyCombination key, std::optional<EditAction> action) {
        QTest::newRow(name) << key << action;
    };
    row("Right", Qt::Key_Right, EditAction::MoveToNextCharacter);
    row("Left", Qt::Key_Left, EditAction::MoveToPreviousCharacter);
    row("Shift+Right", Qt::ShiftModifier | Qt::Key_Right, EditAction::SelectNextCharacter);
    row("Shift+Left", Qt::ShiftModifier | Qt::Key_Left, EditAction::SelectPreviousCharacter);
    // Qt adds KeypadModifier to keys pressed on the keypad, so a lookup that compares the whole
    // combination would miss this one unless the modifier is put aside.
    row("Left on the keypad", Qt::KeypadModifier | Qt::Key_Left, EditAction::MoveToPreviousCharacter);
    row("Down", Qt::Key_Down, EditAction::StepOn);
    row("Up", Qt::Key_Up, EditAction::StepBack);
    // With Shift, the vertical arrows no longer step but select by one character, as the
    // horizontal ones do.
    row("Shift+Down", Qt::ShiftModifier | Qt::Key_Down, EditAction::SelectNextCharacter);
    row("Shift+Up", Qt::ShiftModifier | Qt::Key_Up, EditAction::SelectPreviousCharacter);
    row("Up on the keypad", Qt::KeypadModifier | Qt::Key_Up, EditAction::StepBack);
    row("Ctrl+Right", Qt::ControlModifier | Qt::Key_Right, EditAction::MoveToNextWord);
    row("Ctrl+Left", Qt::ControlModifier | Qt::Key_Left, EditAction::MoveToPreviousWord);
    row("Ctrl+Shift+Right", Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Right,
        EditAction::SelectNextWord);
    row("Ctrl+Shift+Left", Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Left,
        EditAction::SelectPreviousWord);
    row("Home", Qt::Key_Home, EditAction::MoveToStart);
    row("End", Qt::Key_End, EditAction::MoveToEnd);
    row("Shift+Home", Qt::ShiftModifier | Qt::Key_Home, EditAction::SelectToStart);
    row("Shift+End", Qt::ShiftModifier | Qt::Key_End, EditAction::SelectToEnd);
    row("Ctrl+A", Qt::ControlModifier | Qt::Key_A, EditAction::SelectAll);
    row("Ctrl+Z", Qt::ControlModifier | Qt::Key_Z, EditAction::Undo);
    row("Ctrl+X", Qt::ControlModifier | Qt::Key_X, EditAction::Cut);
    // The modifier alone decides what Delete does: bare it erases a character, with Shift it cuts,
    // with Ctrl it erases to the end of the word.
    row("Shift+Del", Qt::ShiftModifier | Qt::Key_Delete, EditAction::Cut);
    row("Ctrl+C", Qt::ControlModifier | Qt::Key_C, EditAction::Copy);
    row("Ctrl+Insert", Qt::ControlModifier | Qt::Key_Insert, EditAction::Copy);
    row("Ctrl+V", Qt::ControlModifier | Qt::Key_V, EditAction::Paste);
    row("Shift+Insert", Qt::ShiftModifier | Qt::Key_Insert, EditAction::Paste);
    row("Del", Qt::Key_Delete, EditAction::EraseNextCharacter);
    row("Backspace", Qt::Key_Backspace, EditAction::ErasePreviousCharacter);
    // Shift makes no difference here, unlike with Delete.
    row("Shift+Backspace", Qt::ShiftModifier | Qt::Key_Backspace, EditAction::ErasePreviousCharacter);
    row("Ctrl+Backspace", Qt::ControlModifier | Qt::Key_Backspace, EditAction::EraseToWordStart);
    row("Ctrl+Del", Qt::ControlModifier | Qt::Key_Delete, EditAction::EraseToWordEnd);
    row("Shift+F10", Qt::ShiftModifier | Qt::Key_F10, EditAction::OpenMenu);
    // Left to the window: its buttons' keys and shortcuts.
    for (const char* key : {"Return", "Enter", "Escape", "Space", "Tab", "F1", "F10", "Ctrl+Up", "Alt+Down",
             "Ctrl+Shift+Up", "Alt+Backspace", "Ctrl+Alt+Backspace", "Ctrl+O", "Alt+O", "Ctrl+Home"})
        row(key, QKeySequence(QString::fromLatin1(key))[0], std::nullopt);
}

void EditKeysTest::eachKeyDoesItsAction()
{
    QFETCH(QKeyCombination, key);
    // QTEST compares with the current row's value in the named column, so the name must match the
    // one given to addColumn.
    QTEST(EditKeys::actionFor(key), "action");
}

void EditKeysTest::eachOfTheWindowSystemsStandardKeysDoesItsAction_data()
{
    QTest::addColumn<QKeySequence::StandardKey>("standard");
    QTest::addColumn<EditAction>("action");
    // Redo is tested by its standard key because its binding differs between platforms, such as
    // Ctrl+Y or Ctrl+Shift+Z.
    QTest::newRow("redo") << QKeySequence::Redo << EditAction::Redo;
    // The line is the whole text, and so is the block.
    QTest::newRow("start of the line") << QKeySequence::MoveToStartOfLine << EditAction::MoveToStart;
    QTest::newRow("start of the block") << QKeySequence::MoveToStartOfBlock << EditAction::MoveToStart;
    QTest::newRow("end of the line") << QKeySequence::MoveToEndOfLine << EditAction::MoveToEnd;
    QTest::newRow("end of the block") << QKeySequence::MoveToEndOfBlock << EditAction::MoveToEnd;
    QTest::newRow("select to the block's start")
        << QKeySequence::SelectStartOfBlock << EditAction::SelectToStart;
    QTest::newRow("select to the block's end") << QKeySequence::SelectEndOfBlock << EditAction::SelectToEnd;
}

// One standard key may have several bindings, and all must give the same action; the first that
// differs ends the row. Where the platform binds none, the list is empty and the row passes
// without a comparison. Of a binding with several strokes, the first is looked at.
void EditKeysTest::eachOfTheWindowSystemsStandardKeysDoesItsAction()
{
    // Whatever keys the window system gives them.
    QFETCH(QKeySequence::StandardKey, standard);
    QFETCH(EditAction, action);
    for (const QKeySequence& sequence : QKeySequence::keyBindings(standard))
        QCOMPARE(EditKeys::actionFor(sequence[0]), action);
}

void EditKeysTest::aKeysTextTypesWhenItIsACharacterWithoutCtrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("types");
    // No modifier held: the flags start out empty.
    const Qt::KeyboardModifiers none;
    QTest::newRow("a digit") << "5" << none << true;
    // Wrapped in KeyboardModifiers because a bare Qt::ShiftModifier is a single enumerator, not
    // the flags type the column holds.
    QTest::newRow("a Polish letter with Shift") << "Ą" << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("a space") << " " << none << true;
    // One character held in two UTF-16 code units, so a test for a text of length one would refuse
    // it.
    QTest::newRow("outside the BMP") << QString::fromUcs4(U"\U0001F600") << none << true;
    // A format character, and the next row a private-use one: QChar::isPrint is false for both,
    // yet they must type.
    QTest::newRow("a zero-width joiner") << QStringLiteral("\u200d") << none << true;
    QTest::newRow("private use") << QStringLiteral("\ue000") << none << true;
    QTest::newRow("with Ctrl") << "a" << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("with Meta") << "a" << Qt::KeyboardModifiers(Qt::MetaModifier) << false;
    // Keys such as Tab and Enter carry control characters as their text; these must not end up in
    // the box.
    QTest::newRow("Tab's text") << "\t" << none << false;
    QTest::newRow("Enter's text") << "\r" << none << false;
    QTest::newRow("Escape's text") << "\x1b" << none << false;
    QTest::newRow("Backspace's text") << "\b" << none << false;
    // 0xD83D is a high surrogate with no low one after it, so it is not a character by itself.
    QTest::newRow("half a surrogate pair") << QString(QChar(0xd83d)) << none << false;
    QTest::newRow("no text") << "" << none << false;
}

void EditKeysTest::aKeysTextTypesWhenItIsACharacterWithoutCtrl()
{
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QTEST(EditKeys::typesText(text, modifiers), "types");
}

// An application object is needed here, since QKeySequence::keyBindings asks the platform's theme.
QTEST_MAIN(EditKeysTest)
#include "EditKeysTest.moc"
