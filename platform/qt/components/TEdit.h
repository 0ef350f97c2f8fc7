#pragma once

#include "components/EditKeys.h"
#include "components/EditLine.h"
#include "components/EditText.h"
#include "components/PrimarySelection.h"

#include <QBasicTimer>
#include <QDeadlineTimer>
#include <QWidget>

#include <string>

class QStyleOptionFrame;

namespace platform {

// A single-line box with a sunken frame that takes any text of any length:
// typed, pasted or given by a screen reader, it is kept whole, and the box
// stays as quick with millions of characters as with a few, since only the
// part in view is ever laid out. Control characters show as their Unicode
// pictures. Entered from the keyboard (or focused first when its window
// opens) it selects its whole text so that typing replaces it; entered by
// a click it does not. The selection shows only while the box has the
// focus in the active window. Text dragged from any program can be dropped
// in it. Its Hint shows as a tooltip when ShowHint is true, and is also
// what a screen reader gives as its description. Its height follows its
// font; its width is as laid out.
class TEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString Hint READ hint WRITE setHint)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)

public:
    explicit TEdit(QWidget* parent = nullptr);

    QString text() const { return text_.text(); }
    void setText(const QString& text);
    // The text with its caret and selection, as edits left them.
    const EditText& editText() const { return text_; }

    // The whole text, as UTF-8.
    std::string Text() const { return text().toStdString(); }

    QString hint() const { return hint_; }
    void setHint(const QString& hint);
    bool showHint() const { return showHint_; }
    void setShowHint(bool show) { showHint_ = show; }

    int cursorPosition() const { return text_.caret(); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return text_.hasSelection(); }
    QString selectedText() const { return text_.selectedText(); }
    int selectionStart() const { return text_.selectionStart(); }
    int selectionEnd() const { return text_.selectionEnd(); }
    // Selects `length` characters from `start`, the caret at their end.
    void setSelection(int start, int length);
    void selectAll();
    void deselect();
    // Replaces the selection, or inserts at the caret.
    void insert(const QString& text);
    void cut();
    void copy() const;
    void paste();
    void undo();
    void redo();

    // The caret place nearest to a point in the box.
    int cursorPositionAt(const QPoint& point) const;
    // Where the character at `offset` is drawn, in the box's own
    // coordinates (for screen readers); null past the end of the text and
    // far out of view.
    QRect characterRect(int offset) const;
    QRect cursorRect() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    using Marks = EditText::Marks;

    // Does what a key or the menu asks.
    void run(EditAction action);
    void moveCaret(int position, bool extend);
    // A move of the caret the person made: a selection it makes is offered
    // as the primary selection.
    void selectTo(int position, bool extend);
    void selectEverything();
    void dragTo(const QPoint& point);
    void replaceSelection(const QString& text, EditText::Grouping grouping = EditText::Grouping::Alone);
    void eraseTo(int position);
    void changed(const Marks& before, const std::optional<EditText::Change>& change = std::nullopt);
    void restartCaret();
    void fitToFont();
    void initStyleOption(QStyleOptionFrame& option) const;
    QRect textArea() const;
    Marks marks() const { return text_.marks(); }

    EditText text_;
    EditLine line_;
    QString hint_;
    bool showHint_ = false;
    bool hadFocus_ = false;
    bool selectingWithMouse_ = false;
    QPoint dragPoint_;
    // A press this soon after a double click, and as near, is a triple click.
    QDeadlineTimer tripleClick_;
    QPoint tripleClickPoint_;
    QBasicTimer dragScroll_;
    // Where a text dragged over the box would go, while one is.
    std::optional<int> dropPlace_;
    bool caretShown_ = false;
    QBasicTimer blink_;
    // Last, so that it is gone before the text it reads.
    PrimarySelection primary_;
};

} // namespace platform
