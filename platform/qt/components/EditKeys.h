#pragma once

#include <QKeyCombination>
#include <QString>

#include <optional>

namespace platform {

// What a box does for a key or a command of its menu.
enum class EditAction {
    // A step without Shift lands on the near end of a selection.
    MoveToNextCharacter,
    MoveToPreviousCharacter,
    SelectNextCharacter,
    SelectPreviousCharacter,
    // Up and Down: a single line has no line above or below, so they step
    // on and back from the caret, as the classic box has them.
    StepOn,
    StepBack,
    MoveToNextWord,
    MoveToPreviousWord,
    SelectNextWord,
    SelectPreviousWord,
    MoveToStart,
    MoveToEnd,
    SelectToStart,
    SelectToEnd,
    SelectAll,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    // A selection is erased whole; otherwise what lies between the caret
    // and the place named.
    EraseNextCharacter,
    ErasePreviousCharacter,
    EraseToWordStart,
    EraseToWordEnd,
    EraseSelection,
    // The box's own menu, at the caret.
    OpenMenu,
};

// The keys a box handles: the platform's standard keys for editing, and a
// few that only Shift or the keypad may accompany. The box claims these
// keys ahead of the window's shortcuts, and only these, with the keys that
// type text.
class EditKeys {
public:
    static std::optional<EditAction> actionFor(QKeyCombination key);
    // Whether a key's text types: a printable character, a format character
    // or one of private use; never a control character, and nothing with Ctrl.
    static bool typesText(const QString& text, Qt::KeyboardModifiers modifiers);
};

} // namespace platform
