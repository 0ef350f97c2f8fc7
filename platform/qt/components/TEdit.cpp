#include "components/TEdit.h"

#include <QFocusEvent>

#include <limits>

namespace platform {

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    // The selection does not show while the window is inactive; within it,
    // a box that loses the focus drops its selection anyway.
    QPalette hidden = palette();
    hidden.setColor(
        QPalette::Inactive, QPalette::Highlight, hidden.color(QPalette::Inactive, QPalette::Base));
    hidden.setColor(
        QPalette::Inactive, QPalette::HighlightedText, hidden.color(QPalette::Inactive, QPalette::Text));
    setPalette(hidden);
}

void TEdit::setHint(const QString& hint)
{
    hint_ = hint;
    setAccessibleDescription(hint);
}

bool TEdit::event(QEvent* event)
{
    // The base marks the box polished, which fitting waits for.
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)
        fitHeightToFont();
    return handled;
}

QRect TEdit::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return {};
    // The caret's place tells how far the text is scrolled.
    const QFontMetrics metrics(font());
    const QRect caret = cursorRect();
    const int caretX = caret.left() + caret.width() / 2;
    const int left = caretX + metrics.horizontalAdvance(shown.left(offset))
        - metrics.horizontalAdvance(shown.left(cursorPosition()));
    return QRect(left, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
}

void TEdit::fitHeightToFont()
{
    // The font's line height and eight one-pixel borders: 21 at the design font.
    if (testAttribute(Qt::WA_WState_Polished))
        resize(width(), QFontMetrics(font()).height() + 8);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    bool select = false;
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    case Qt::ActiveWindowFocusReason:
        // Coming back to a window keeps the selection; only the very first
        // focus, when the window opens, selects.
        select = !hadFocus_;
        break;
    default:
        select = true;
        break;
    }
    hadFocus_ = true;
    if (select)
        selectAll();
}

} // namespace platform
