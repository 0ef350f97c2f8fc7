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
    return static_cast<TEdit*>(widget());
}

void* EditAccessible::interface_cast(QAccessible::InterfaceType type)
{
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
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int EditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void EditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int EditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void EditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString EditAccessible::text(int startOffset, int endOffset) const
{
    const QString whole = edit()->text();
    startOffset = qBound(0, startOffset, int(whole.size()));
    endOffset = qBound(startOffset, endOffset, int(whole.size()));
    return withNulPictures(whole.mid(startOffset, endOffset - startOffset));
}

int EditAccessible::characterCount() const
{
    return int(edit()->text().size());
}

QRect EditAccessible::characterRect(int offset) const
{
    const QRect local = edit()->characterRect(offset);
    return local.isNull() ? QRect() : QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int EditAccessible::offsetAtPoint(const QPoint& point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to show its caret: its end, then its start.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString EditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // The box's text has one look throughout: one run over all of it.
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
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
    const int size = int(edit()->text().size());
    startOffset = qBound(0, startOffset, size);
    endOffset = qBound(startOffset, endOffset, size);
    edit()->setSelection(startOffset, endOffset - startOffset);
    edit()->insert(text);
}

} // namespace platform
