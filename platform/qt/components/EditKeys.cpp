#include "components/EditKeys.h"

#include <QKeySequence>
#include <QList>

#include <optional>

namespace platform {

namespace {

struct KeyBinding {
    // One of the platform's standard keys, or UnknownKey where `key` alone decides.
    QKeySequence::StandardKey standard;
    Qt::Key key;
    std::optional<EditAction> action;
    // What `key` does with Shift.
    std::optional<EditAction> shifted = action;
};

using Key = QKeySequence;
constexpr Qt::Key standard = Qt::Key_unknown;

// In the order they are looked up: a combination bound to two standard
// keys does what the first says.
constexpr KeyBinding bindings[] = {
    {Key::MoveToNextChar, standard, EditAction::MoveToNextCharacter},
    {Key::MoveToPreviousChar, standard, EditAction::MoveToPreviousCharacter},
    {Key::SelectNextChar, standard, EditAction::SelectNextCharacter},
    {Key::SelectPreviousChar, standard, EditAction::SelectPreviousCharacter},
    {Key::UnknownKey, Qt::Key_Down, EditAction::StepOn, EditAction::SelectNextCharacter},
    {Key::UnknownKey, Qt::Key_Up, EditAction::StepBack, EditAction::SelectPreviousCharacter},
    {Key::MoveToNextWord, standard, EditAction::MoveToNextWord},
    {Key::MoveToPreviousWord, standard, EditAction::MoveToPreviousWord},
    {Key::SelectNextWord, standard, EditAction::SelectNextWord},
    {Key::SelectPreviousWord, standard, EditAction::SelectPreviousWord},
    // The line is the whole text, and so is the block.
    {Key::MoveToStartOfLine, standard, EditAction::MoveToStart},
    {Key::MoveToStartOfBlock, standard, EditAction::MoveToStart},
    {Key::MoveToEndOfLine, standard, EditAction::MoveToEnd},
    {Key::MoveToEndOfBlock, standard, EditAction::MoveToEnd},
    {Key::SelectStartOfLine, standard, EditAction::SelectToStart},
    {Key::SelectStartOfBlock, standard, EditAction::SelectToStart},
    {Key::SelectEndOfLine, standard, EditAction::SelectToEnd},
    {Key::SelectEndOfBlock, standard, EditAction::SelectToEnd},
    {Key::Undo, standard, EditAction::Undo},
    {Key::Redo, standard, EditAction::Redo},
    {Key::SelectAll, standard, EditAction::SelectAll},
    {Key::Copy, standard, EditAction::Copy},
    {Key::Cut, standard, EditAction::Cut},
    {Key::Paste, standard, EditAction::Paste},
    {Key::Delete, standard, EditAction::EraseNextCharacter},
    {Key::DeleteStartOfWord, standard, EditAction::EraseToWordStart},
    {Key::DeleteEndOfWord, standard, EditAction::EraseToWordEnd},
    {Key::UnknownKey, Qt::Key_Backspace, EditAction::ErasePreviousCharacter},
    // As the Menu key does; F10 alone is the window's.
    {Key::UnknownKey, Qt::Key_F10, std::nullopt, EditAction::OpenMenu},
};

bool matches(const KeyBinding& binding, QKeyCombination key)
{
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (binding.standard == QKeySequence::UnknownKey)
        return key.key() == binding.key && !(modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    // The keypad and the group switch make no difference to a standard key.
    const QKeySequence pressed(
        QKeyCombination(modifiers & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), key.key()));
    return QKeySequence::keyBindings(binding.standard).contains(pressed);
}

} // namespace

std::optional<EditAction> EditKeys::actionFor(QKeyCombination key)
{
    for (const KeyBinding& binding : bindings)
        if (matches(binding, key))
            return key.keyboardModifiers().testFlag(Qt::ShiftModifier) ? binding.shifted : binding.action;
    return std::nullopt;
}

bool EditKeys::typesText(const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (text.isEmpty() || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QChar first = text.front();
    return first.isPrint() || first.category() == QChar::Other_Format
        || first.category() == QChar::Other_PrivateUse
        || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

} // namespace platform
