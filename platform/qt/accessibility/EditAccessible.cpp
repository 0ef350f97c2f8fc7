/*
 * Answers a screen reader's questions about an edit box and carries out its edits by passing them
 * on to the TEdit. Two ways of counting meet here: the box works in UTF-16 code units, the screen
 * reader in code points. Offsets coming in go through inUnits(), positions going out through
 * inCharacters(), and lengths are worked out after the conversion. No text or selection is stored
 * here, so answers reflect the box as it is when asked.
 */
#include "accessibility/EditAccessible.h"

#include "components/TEdit.h"
#include "look/ControlPictures.h"

namespace platform {

EditAccessible::EditAccessible(TEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

TEdit* EditAccessible::edit() const
{
    // The cast holds because the constructor accepts nothing but a TEdit as the widget.
    return static_cast<TEdit*>(widget());
}

int EditAccessible::inCharacters(int position) const
{
    // In a text of "a", an emoji of two code units and "b", position 3 (before "b") is offset 2;
    // inUnits() turns 2 back into 3.
    return edit()->editText().codePointsBefore(position);
}

int EditAccessible::inUnits(int offset) const
{
    return edit()->editText().positionOfCodePoint(offset);
}

void* EditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The casts matter: the text interfaces are separate base classes at their own addresses, and
    // a void* made straight from this would point at the wrong one.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString EditAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return withNulPictures(edit()->text());
    return QAccessibleWidget::text(type); // the name is the label's, the description the hint
}

void EditAccessible::setText(QAccessible::Text type, const QString& text)
{
    if (type == QAccessible::Value)
        edit()->setText(text);
    else
        QAccessibleWidget::setText(type, text);
}

QAccessible::State EditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The box has one selection at most, so an index other than 0 gets the empty range 0 to 0.
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = inCharacters(edit()->selectionStart());
    *endOffset = inCharacters(edit()->selectionEnd());
}

int EditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void EditAccessible::addSelection(int startOffset, int endOffset)
{
    // With room for a single selection, adding one replaces the one there is.
    setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        // Both ends are converted before subtracting, as the length must be in code units:
        // selecting the emoji in "a", emoji, "b" is offsets 1 to 2, but start 1 and length 2 for
        // the box.
        const int start = inUnits(startOffset);
        edit()->setSelection(start, inUnits(endOffset) - start);
    }
}

int EditAccessible::cursorPosition() const
{
    return inCharacters(edit()->cursorPosition());
}

void EditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(inUnits(position));
}

QString EditAccessible::text(int startOffset, int endOffset) const
{
    const int start = inUnits(startOffset);
    // An end before the start gives an empty text; without qMax the length could be -1, which
    // mid() takes as everything up to the end.
    const int end = qMax(start, inUnits(endOffset));
    return withNulPictures(edit()->text().mid(start, end - start));
}

int EditAccessible::characterCount() const
{
    return edit()->editText().codePointCount();
}

QRect EditAccessible::characterRect(int offset) const
{
    // The offset just after the last character has no character to measure, so it gets an empty
    // rectangle too.
    if (offset < 0 || offset >= characterCount())
        return {};
    const QRect local = edit()->characterRect(inUnits(offset));
    return local.isNull() ? QRect() : QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int EditAccessible::offsetAtPoint(const QPoint& point) const
{
    return inCharacters(edit()->cursorPositionAt(edit()->mapFromGlobal(point)));
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to show its caret: its end, then its start.
    edit()->setCursorPosition(inUnits(endIndex));
    // The start goes last so that it has the final say over what is in view; the caret stays
    // there.
    edit()->setCursorPosition(inUnits(startIndex));
}

QString EditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // The box's text has one look throughout: one run over all of it.
    const int count = characterCount();
    // An offset equal to count is allowed, as the caret may stand after the last character.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

template <typename Find>
QString EditAccessible::pieceAt(int offset, int* startOffset, int* endOffset, const Find& find) const
{
    // Qt finds the pieces in the whole text, counted in code units.
    QString piece = find(offset == -1 ? -1 : inUnits(offset));
    if (*startOffset >= 0)
        *startOffset = inCharacters(*startOffset);
    if (*endOffset >= 0)
        *endOffset = inCharacters(*endOffset);
    return piece;
}

QString EditAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    return pieceAt(offset, startOffset, endOffset, [&](int position) {
        // The base class is named outright, as a plain call would come back to this override.
        return QAccessibleTextInterface::textBeforeOffset(position, boundaryType, startOffset, endOffset);
    });
}

QString EditAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    return pieceAt(offset, startOffset, endOffset, [&](int position) {
        return QAccessibleTextInterface::textAfterOffset(position, boundaryType, startOffset, endOffset);
    });
}

QString EditAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    return pieceAt(offset, startOffset, endOffset, [&](int position) {
        return QAccessibleTextInterface::textAtOffset(position, boundaryType, startOffset, endOffset);
    });
}

void EditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void EditAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    const int start = inUnits(startOffset);
    const int end = qMax(start, inUnits(endOffset));
    // Selecting the range first makes the insertion take its place. An empty range is a plain
    // insertion, an empty text a deletion; insertText() and deleteText() rely on this.
    edit()->setSelection(start, end - start);
    edit()->insert(text);
}

} // namespace platform
