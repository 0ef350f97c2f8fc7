/*
 * Runs a single-line text box in which keys, mouse, input methods, the menu and outside callers
 * all become operations on text_, while line_ turns places in the text into pixels and back. The
 * usual path is to take marks(), act on text_ and then call changed(), which brings the view, the
 * caret, the input method and the screen reader up to date. The marks have to come first, since
 * they hold the old caret and anchor that the screen reader's events are worked out from.
 * Painting, hit testing and the geometry queries share textArea(), so a click lands on the
 * character that is drawn there.
 */
#include "components/TEdit.h"

#include "look/ControlPictures.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>

namespace platform {

namespace {

// Room between the frame's inside and the text, as in Qt's own line edit.
constexpr int textMargin = 2;

// How much of the text an input method is shown round the caret: enough
// for any composition, and never the whole of a long text.
constexpr int surroundingReach = 256;

// A key's text that types: a printable character, a format character or
// one of private use; never a control character, and nothing with Ctrl.
bool typesText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty() || (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QChar first = text.front();
    // A character beyond the first 65536, such as U+1F600, arrives as two code units, and the
    // first of them does not count as printable by itself, so a whole surrogate pair is let
    // through separately.
    return first.isPrint() || first.category() == QChar::Other_Format
        || first.category() == QChar::Other_PrivateUse
        || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// Tells which keys event() claims ahead of shortcuts while the box has the focus; otherwise a
// shortcut on a plain letter would swallow that letter while typing. A key that the handlers below
// know but this list does not still works, unless a shortcut on the same key takes it first.
bool isEditKey(const QKeyEvent& event)
{
    static const QKeySequence::StandardKey keys[] = {QKeySequence::Undo, QKeySequence::SelectAll,
        QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Delete,
        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord, QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar, QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar,
        QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord, QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
        QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine};
    for (const QKeySequence::StandardKey key : keys)
        if (event.matches(key))
            return true;
    return event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Up || event.key() == Qt::Key_Down
        || typesText(event);
}

// A single line has no line above or below: Up and Down step back and on,
// as the classic box has them.
bool isPlainArrow(const QKeyEvent& event, Qt::Key key)
{
    // Shift extends the selection and the keypad flag only says where the key sits, so both are
    // allowed. Ctrl+Down or Alt+Down does not match here.
    return event.key() == key && !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

// Builds a menu caption such as "Cu&t", a tab and "Ctrl+X". The menu shows what follows the tab in
// its shortcut column; it is display only and registers no shortcut, as the keys themselves come
// through handleEditKey().
QString withShortcut(const char* text, QKeySequence::StandardKey key)
{
    // Qt's own line edit offers these, in its words and its translations.
    return QCoreApplication::translate("QLineEdit", text) + QLatin1Char('\t')
        + QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

TEdit::TEdit(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt sends the box no input method events, and composed text would not
    // arrive.
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    line_.setFont(font());
}

void TEdit::setText(const QString& text)
{
    const Marks before = marks();
    const QString old = text_.text();
    text_.setText(text);
    // A text equal to the old one is reported as no change of text, though the caret and the view
    // are still brought up to date. A different one is reported as a replacement of the whole:
    // from "abc" to "abd" gives "abc" removed and "abd" inserted at 0.
    changed(before, old == text ? std::nullopt : std::optional(EditText::Change{0, old, text}));
}

void TEdit::setHint(const QString& hint)
{
    hint_ = hint;
    setAccessibleDescription(hint);
}

void TEdit::setCursorPosition(int position)
{
    moveCaret(position, false);
}

void TEdit::setSelection(int start, int length)
{
    const Marks before = marks();
    text_.setSelection(start, start + length);
    changed(before);
}

void TEdit::selectAll()
{
    const Marks before = marks();
    text_.setSelection(0, text_.size());
    changed(before);
}

void TEdit::deselect()
{
    // Moving the caret to where it stands, without extending, brings the anchor onto it, and that
    // ends the selection.
    moveCaret(text_.caret(), false);
}

void TEdit::insert(const QString& text)
{
    replaceSelection(text);
}

void TEdit::cut()
{
    if (!text_.hasSelection())
        return;
    // The copy comes first, since the erase takes away the text it reads. With nothing selected
    // the clipboard keeps what it had.
    copy();
    replaceSelection(QString());
}

void TEdit::copy() const
{
    if (text_.hasSelection())
        QGuiApplication::clipboard()->setText(text_.selectedText());
}

void TEdit::paste()
{
    const QString pasted = QGuiApplication::clipboard()->text();
    // An empty clipboard text still replaces a selection, which erases it; with no selection
    // either there is nothing to do.
    if (!pasted.isEmpty() || text_.hasSelection())
        replaceSelection(pasted);
}

void TEdit::undo()
{
    const Marks before = marks();
    // With nothing to undo there is no change, and the view and the screen reader are left alone.
    if (const auto change = text_.undo())
        changed(before, change);
}

// With extend the anchor stays and the selection runs from it to the new place; without it the
// selection collapses onto the caret.
void TEdit::moveCaret(int position, bool extend)
{
    const Marks before = marks();
    text_.setCaret(position, extend);
    changed(before);
}

// The grouping tells text_ how the edit counts for undo. Of the callers here only typed keys pass
// Typing; the others take the default, Alone.
void TEdit::replaceSelection(const QString& text, EditText::Grouping grouping)
{
    const Marks before = marks();
    changed(before, text_.replaceSelection(text, grouping));
}

// Selects up to the place given and replaces that with nothing, so Delete, Backspace and the word
// deletes share one way. In "abc" with the caret at 1, Delete passes 2, which selects "b" and
// leaves "ac". A place equal to the caret selects nothing, so nothing is removed.
void TEdit::eraseTo(int position)
{
    // A selection is erased whole; otherwise the text from the caret to the place given.
    if (!text_.hasSelection())
        text_.setCaret(position, true);
    replaceSelection(QString());
}

// The common end of edits and caret moves. line_ follows first, because updateMicroFocus() makes
// the input method ask for cursorRect(), which has to be measured in the view as it now stands.
// The screen reader is told last, as it may ask for text and places in return.
void TEdit::changed(const Marks& before, const std::optional<EditText::Change>& change)
{
    line_.follow(text_);
    restartCaret();
    update();
    updateMicroFocus();
    tellScreenReader(before, change);
}

void TEdit::tellScreenReader(const Marks& before, const std::optional<EditText::Change>& change)
{
    // Converting a long text for nobody would cost time on each edit, so the work stops here
    // unless an accessibility client is active.
    if (!QAccessible::isActive())
        return;
    // A screen reader is told the text as it shows.
    if (change && (!change->removed.isEmpty() || !change->inserted.isEmpty())) {
        const QString removed = withControlPictures(change->removed);
        const QString inserted = withControlPictures(change->inserted);
        // Insertion, removal and replacement each have an event of their own: typing "x" at 3
        // sends an insertion at 3, while typing it over a selected "ab" sends an update with "ab"
        // removed and "x" inserted.
        if (removed.isEmpty()) {
            QAccessibleTextInsertEvent event(this, change->position, inserted);
            event.setCursorPosition(text_.caret());
            QAccessible::updateAccessibility(&event);
        } else if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, change->position, removed);
            event.setCursorPosition(text_.caret());
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(this, change->position, removed, inserted);
            event.setCursorPosition(text_.caret());
            QAccessible::updateAccessibility(&event);
        }
    }
    // A plain move takes the anchor along, so going from 3 to 4 counts as a changed selection and
    // sends the empty range 4 to 4 together with the caret. The cursor event below is for an
    // anchor that stays with nothing selected, as when Shift+Left shrinks a selection back onto
    // its anchor.
    const bool selectionChanged
        = text_.anchor() != before.anchor || (text_.hasSelection() && text_.caret() != before.caret);
    if (selectionChanged || (text_.hasSelection() && change)) {
        QAccessibleTextSelectionEvent event(this, text_.selectionStart(), text_.selectionEnd());
        event.setCursorPosition(text_.caret());
        QAccessible::updateAccessibility(&event);
    } else if (text_.caret() != before.caret || change) {
        QAccessibleTextCursorEvent event(this, text_.caret());
        QAccessible::updateAccessibility(&event);
    }
}

void TEdit::restartCaret()
{
    // The caret shows at once after every change, then blinks.
    caretShown_ = hasFocus();
    // The flash time covers one whole cycle, shown and hidden, so 1000 ms gives a timer of 500. A
    // system that turns blinking off reports 0; the timer then stops and the caret stays shown.
    // The limit of 2 also keeps the halved interval from becoming 0, which would fire without
    // pause.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (caretShown_ && flashTime >= 2)
        blink_.start(flashTime / 2, this);
    else
        blink_.stop();
}

void TEdit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != blink_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    // Only the caret's strip is repainted, as nothing else changes with a blink.
    update(cursorRect());
}

void TEdit::initStyleOption(QStyleOptionFrame& option) const
{
    // Fills the option that both textArea() and paintEvent() use, so the text is placed inside the
    // very frame that is drawn. initFrom() has to come first, since it sets the rectangle and the
    // state itself and would overwrite the values given below.
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
}

QRect TEdit::textArea() const
{
    QStyleOptionFrame option;
    initStyleOption(option);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // The 1 added below gives an odd spare pixel to the top: a height of 16 inside and a line of
    // 13 leave 3, and (3 + 1) / 2 puts 2 above the line and 1 below.
    const int lineHeight = QFontMetrics(font()).height();
    // One line, centred, as Qt's own line edit places it.
    return {inside.left() + textMargin, inside.top() + (inside.height() - lineHeight + 1) / 2,
        inside.width() - 2 * textMargin, lineHeight};
}

void TEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(option);
    // The panel is drawn before the clip is set, as its frame lies outside the text area.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QRect area = textArea();
    painter.setClipRect(area.adjusted(0, 0, 1, 0)); // the caret may stand just past the last column
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
        : isActiveWindow()                          ? QPalette::Active
                                                    : QPalette::Inactive;
    painter.setPen(palette().color(group, QPalette::Text));
    // The layout need not hold the whole text, so places in the text go through inLayout() before
    // they are used in it.
    const QTextLayout& layout = line_.layout(text_);
    QList<QTextLayout::FormatRange> selections;
    // The selection shows only in the box with the focus, in the active window.
    if (text_.hasSelection() && hasFocus()) {
        const int start = line_.inLayout(text_, text_.selectionStart());
        QTextLayout::FormatRange selected{start, line_.inLayout(text_, text_.selectionEnd()) - start, {}};
        selected.format.setBackground(palette().brush(group, QPalette::Highlight));
        selected.format.setForeground(palette().brush(group, QPalette::HighlightedText));
        selections.append(selected);
    }
    layout.draw(&painter, area.topLeft(), selections);
    // While an input method composes, its text is shown at the caret without being in text_, so
    // the caret is drawn behind it by that many code units.
    if (caretShown_)
        layout.drawCursor(
            &painter, area.topLeft(), line_.inLayout(text_, text_.caret()) + int(line_.preedit().size()));
}

QRect TEdit::cursorRect() const
{
    const QRect area = textArea();
    // Without a horizontal place for the caret, the left edge of the text area is used.
    const int x = qRound(line_.x(text_, text_.caret()).value_or(0));
    // Leaves a pixel on each side of the caret: at 40 the rectangle starts at 39 and is 3 wide.
    // Composed text widens it, since paintEvent() draws the caret behind that text and the blink's
    // repaint must reach it there.
    return {area.left() + x - 1, area.top(),
        3 + qRound(QFontMetricsF(font()).horizontalAdvance(line_.preedit())), area.height()};
}

int TEdit::cursorPositionAt(const QPoint& point) const
{
    // The point's height is not looked at, so a drag that strays above or below the box goes on
    // selecting.
    return line_.positionAt(text_, point.x() - textArea().left());
}

QRect TEdit::characterRect(int offset) const
{
    if (offset < 0 || offset >= text_.size())
        return {};
    const std::optional<qreal> left = line_.x(text_, offset);
    const std::optional<qreal> right = line_.x(text_, offset + 1);
    if (!left || !right)
        return {};
    // The edges are rounded, not the width, so neighbouring characters meet without a gap: edges
    // at 12.4 and 19.6 become 12 and 20, a width of 8.
    const QRect area = textArea();
    return {area.left() + qRound(*left), area.top(), qRound(*right) - qRound(*left), area.height()};
}

void TEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The new width goes in before follow(), which brings the view to the caret within that width.
    line_.setWidth(textArea().width());
    line_.follow(text_);
}

bool TEdit::event(QEvent* event)
{
    // Qt asks with this event before it tries its shortcuts. Accepting it makes the same key come
    // back as an ordinary press, which keyPressEvent() then handles.
    if (event->type() == QEvent::ShortcutOverride && isEditKey(*static_cast<QKeyEvent*>(event))) {
        event->accept(); // the box's own keys, not a shortcut's
        return true;
    }
    // The base marks the box polished, which fitting waits for.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Polish)
        fitToFont();
    return handled;
}

void TEdit::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToFont();
    // The colour group in paintEvent() depends on the window being active, so a switch of windows
    // needs a repaint though no text has changed.
    if (event->type() == QEvent::ActivationChange)
        update();
}

// Runs when the box is polished and at font changes. Before the polish only the measuring is
// renewed and the height is left alone; the call from event() then sets it.
void TEdit::fitToFont()
{
    line_.setFont(font());
    // The font's line height and eight one-pixel borders: 21 at the design font.
    if (testAttribute(Qt::WA_WState_Polished))
        resize(width(), QFontMetrics(font()).height() + 8);
    // A resize to the same size sends no event, so the width and the view are renewed here and not
    // left to resizeEvent().
    line_.setWidth(textArea().width());
    line_.follow(text_);
    update();
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    bool select = false;
    switch (event->reason()) {
    // A click places the caret itself, and a menu that closes gives the focus back to a box whose
    // selection was kept, so neither selects the whole text.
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
    // Set for whatever reason the focus came, so a box first entered by a click is not selected
    // whole when its window later becomes active again.
    hadFocus_ = true;
    if (select)
        selectAll();
    // selectAll() has already restarted the caret; this serves the cases that select nothing.
    restartCaret();
    update();
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Leaving for another window or a menu keeps the selection; leaving for
    // another box drops it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        deselect();
    // Once the focus is elsewhere hasFocus() is false, so this takes the caret away and stops its
    // timer.
    restartCaret();
    update();
}

// Carries out the first match and tells whether there was one. Shift+Backspace erases like
// Backspace, while a Backspace with Ctrl counts only where the platform binds it to one of the
// standard keys tried before.
bool TEdit::handleEditKey(QKeyEvent& event)
{
    if (event.matches(QKeySequence::Undo))
        undo();
    else if (event.matches(QKeySequence::SelectAll))
        selectAll();
    else if (event.matches(QKeySequence::Copy))
        copy();
    else if (event.matches(QKeySequence::Cut))
        cut();
    else if (event.matches(QKeySequence::Paste))
        paste();
    else if (event.matches(QKeySequence::Delete))
        eraseTo(text_.nextCharacter(text_.caret()));
    else if (event.matches(QKeySequence::DeleteStartOfWord))
        eraseTo(text_.previousWordStart(text_.caret()));
    else if (event.matches(QKeySequence::DeleteEndOfWord))
        eraseTo(text_.nextWordStart(text_.caret()));
    else if (event.key() == Qt::Key_Backspace
        && !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        eraseTo(text_.previousCharacter(text_.caret()));
    else if (typesText(event))
        replaceSelection(event.text(), EditText::Grouping::Typing);
    else
        return false;
    return true;
}

// The box is one line and one block, so the keys for the ends of a block do the same as those for
// the ends of a line.
bool TEdit::handleMoveKey(QKeyEvent& event)
{
    const int caret = text_.caret();
    // With a selection, a step of the caret without Shift lands on its near end.
    const bool collapse = text_.hasSelection();
    // In "hello" with 1 to 4 selected and the caret at 4, Right lands on 4 and Left on 1, but Down
    // steps on from the caret to 5.
    if (event.matches(QKeySequence::MoveToNextChar))
        moveCaret(collapse ? text_.selectionEnd() : text_.nextCharacter(caret), false);
    else if (event.matches(QKeySequence::MoveToPreviousChar))
        moveCaret(collapse ? text_.selectionStart() : text_.previousCharacter(caret), false);
    else if (event.matches(QKeySequence::SelectNextChar))
        moveCaret(text_.nextCharacter(caret), true);
    else if (event.matches(QKeySequence::SelectPreviousChar))
        moveCaret(text_.previousCharacter(caret), true);
    else if (isPlainArrow(event, Qt::Key_Down))
        moveCaret(text_.nextCharacter(caret), event.modifiers().testFlag(Qt::ShiftModifier));
    else if (isPlainArrow(event, Qt::Key_Up))
        moveCaret(text_.previousCharacter(caret), event.modifiers().testFlag(Qt::ShiftModifier));
    else if (event.matches(QKeySequence::MoveToNextWord))
        moveCaret(text_.nextWordStart(caret), false);
    else if (event.matches(QKeySequence::MoveToPreviousWord))
        moveCaret(text_.previousWordStart(caret), false);
    else if (event.matches(QKeySequence::SelectNextWord))
        moveCaret(text_.nextWordStart(caret), true);
    else if (event.matches(QKeySequence::SelectPreviousWord))
        moveCaret(text_.previousWordStart(caret), true);
    else if (event.matches(QKeySequence::MoveToStartOfLine)
        || event.matches(QKeySequence::MoveToStartOfBlock))
        moveCaret(0, false);
    else if (event.matches(QKeySequence::MoveToEndOfLine) || event.matches(QKeySequence::MoveToEndOfBlock))
        moveCaret(text_.size(), false);
    else if (event.matches(QKeySequence::SelectStartOfLine)
        || event.matches(QKeySequence::SelectStartOfBlock))
        moveCaret(0, true);
    else if (event.matches(QKeySequence::SelectEndOfLine) || event.matches(QKeySequence::SelectEndOfBlock))
        moveCaret(text_.size(), true);
    else
        return false;
    return true;
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (handleMoveKey(*event) || handleEditKey(*event))
        event->accept();
    else
        event->ignore(); // Enter, Escape, F1...: the window's
}

void TEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const Marks before = marks();
    std::optional<EditText::Change> change;
    // An event may commit text, show text still being composed, or both. One that only composes
    // leaves the text as it is and reports no change.
    const bool input = !event->commitString().isEmpty() || event->replacementLength() > 0;
    if (input) {
        // What the input method replaces lies round the caret, or is the selection.
        if (!text_.hasSelection() && event->replacementLength() > 0) {
            // The start is counted from the caret: with the caret at 5, a start of -2 and a length
            // of 2 select 3 to 5, which the committed text then replaces.
            const int start = text_.caret() + event->replacementStart();
            text_.setSelection(start, start + event->replacementLength());
        }
        change = text_.replaceSelection(event->commitString());
    }
    // Applied after the commit, since these places count in the text that results from it.
    for (const QInputMethodEvent::Attribute& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Selection)
            text_.setSelection(attribute.start, attribute.start + attribute.length);
    // Composed text stays out of text_ until it is committed; an empty string ends its display. It
    // is set before changed() so that the caret is measured with it.
    line_.setPreedit(event->preeditString());
    changed(before, change);
    event->accept();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const int caret = text_.caret();
    // The places given out below count from this start, except the absolute one. With the caret at
    // 1000 in a long text the part runs from 744 to 1256 and the caret is at 256 in it; with the
    // caret at 10 it starts at 0.
    const int from = qMax(0, caret - surroundingReach);
    const int to = qMin(text_.size(), caret + surroundingReach);
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        return cursorRect();
    case Qt::ImFont:
        return font();
    case Qt::ImAbsolutePosition:
        return caret;
    case Qt::ImCursorPosition:
        return caret - from;
    case Qt::ImAnchorPosition:
        // An anchor outside the part is drawn to its edge, so that it remains a valid place in the
        // surrounding text.
        return qBound(from, text_.anchor(), to) - from;
    case Qt::ImSurroundingText:
        return text_.text().mid(from, to - from);
    case Qt::ImTextBeforeCursor:
        return text_.text().mid(from, caret - from);
    case Qt::ImTextAfterCursor:
        return text_.text().mid(caret, to - caret);
    case Qt::ImCurrentSelection: {
        // The selection is cut to the same part: with all of 10000 characters selected and the
        // caret at the end, the last 256 are given.
        const int start = qBound(from, text_.selectionStart(), to);
        return text_.text().mid(start, qBound(from, text_.selectionEnd(), to) - start);
    }
    case Qt::ImHints:
        return int(inputMethodHints());
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void TEdit::mousePressEvent(QMouseEvent* event)
{
    const int position = cursorPositionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        selectingWithMouse_ = true;
        // A plain click also sets the anchor from which mouseMoveEvent() extends; with Shift the
        // old anchor stays.
        moveCaret(position, event->modifiers().testFlag(Qt::ShiftModifier));
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // The press only places the caret; the text is pasted there on release.
        moveCaret(position, false);
    }
}

void TEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (selectingWithMouse_ && event->buttons().testFlag(Qt::LeftButton))
        moveCaret(cursorPositionAt(event->position().toPoint()), true);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // On X11 what is selected with the mouse is offered as the primary
    // selection, and the middle button pastes it.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::LeftButton) {
        selectingWithMouse_ = false;
        // A click that selects nothing leaves the primary selection as it was, so text chosen
        // elsewhere can still be pasted.
        if (text_.hasSelection() && clipboard->supportsSelection())
            clipboard->setText(text_.selectedText(), QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        replaceSelection(clipboard->text(QClipboard::Selection));
    }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // selectingWithMouse_ stays off here, as the first click's release cleared it, so a slight
    // move with the button still down does not disturb the selected word.
    if (event->button() != Qt::LeftButton)
        return;
    const auto [start, end] = text_.wordAt(cursorPositionAt(event->position().toPoint()));
    setSelection(start, end - start);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // exec() returns when the menu closes, so the menu can live on the stack, and what is enabled
    // is settled once, as it opens. The focus handlers keep the selection meanwhile, which Cut,
    // Copy and Delete need.
    QMenu menu(this);
    menu.addAction(withShortcut("&Undo", QKeySequence::Undo), this, &TEdit::undo)
        ->setEnabled(text_.canUndo());
    menu.addSeparator();
    menu.addAction(withShortcut("Cu&t", QKeySequence::Cut), this, &TEdit::cut)
        ->setEnabled(text_.hasSelection());
    menu.addAction(withShortcut("&Copy", QKeySequence::Copy), this, &TEdit::copy)
        ->setEnabled(text_.hasSelection());
    menu.addAction(withShortcut("&Paste", QKeySequence::Paste), this, &TEdit::paste)
        ->setEnabled(QGuiApplication::clipboard()->mimeData()->hasText());
    // Enabled only with a selection, so it replaces that directly and needs no place to erase to.
    menu.addAction(
            QCoreApplication::translate("QLineEdit", "Delete"), this, [this] { replaceSelection(QString()); })
        ->setEnabled(text_.hasSelection());
    menu.addSeparator();
    menu.addAction(withShortcut("Select All", QKeySequence::SelectAll), this, &TEdit::selectAll)
        ->setEnabled(text_.size() > 0);
    menu.exec(event->globalPos());
}

} // namespace platform
