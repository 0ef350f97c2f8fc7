/*
 * Compares a box's text and marks after a change with the marks before it, and sends Qt up to
 * three accessibility events: text, selection, caret. Positions are turned from code units into
 * code points using the new text, and the text and selection events carry the new caret as well.
 */
#include "accessibility/EditAccessibleEvents.h"

#include "look/ControlPictures.h"

#include <QAccessible>
#include <QWidget>

namespace platform {

void EditAccessibleEvents::changed(QWidget& box, const EditText& text, const EditText::Marks& before,
    const std::optional<EditText::Change>& change)
{
    if (!QAccessible::isActive())
        return;
    // Screen readers count characters, a code point each.
    const auto inCharacters = [&text](int position) { return text.codePointsBefore(position); };
    const int caret = inCharacters(text.caret());
    // A change that neither removes nor inserts anything sends no text event, though it still
    // counts as a change below.
    if (change && (!change->removed.isEmpty() || !change->inserted.isEmpty())) {
        const QString removed = withNulPictures(change->removed);
        const QString inserted = withNulPictures(change->inserted);
        if (removed.isEmpty()) {
            QAccessibleTextInsertEvent event(&box, inCharacters(change->position), inserted);
            event.setCursorPosition(caret);
            QAccessible::updateAccessibility(&event);
        } else if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(&box, inCharacters(change->position), removed);
            event.setCursorPosition(caret);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(&box, inCharacters(change->position), removed, inserted);
            event.setCursorPosition(caret);
            QAccessible::updateAccessibility(&event);
        }
    }
    const bool hadSelection = before.anchor != before.caret;
    // While something is selected, a text change alone is reason enough to tell, even with both
    // marks in place. With nothing selected, the event is sent once, when a selection has just
    // gone: marks 2 and 5 before, both 5 now.
    const bool selectionChanged = text.hasSelection()
        ? text.anchor() != before.anchor || text.caret() != before.caret || change
        : hadSelection;
    if (selectionChanged) {
        QAccessibleTextSelectionEvent event(
            &box, inCharacters(text.selectionStart()), inCharacters(text.selectionEnd()));
        event.setCursorPosition(caret);
        QAccessible::updateAccessibility(&event);
    }
    // Moved by any means, even where the text or the selection changed with
    // it; a selection typed over leaves the caret after what was typed,
    // wherever it stood.
    if (text.caret() != before.caret || (change && hadSelection)) {
        // Typing "x" over a selected first letter leaves the caret at 1 where it was before, so
        // comparing positions alone would miss it.
        QAccessibleTextCursorEvent event(&box, caret);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace platform
