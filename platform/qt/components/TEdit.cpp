/*
 * Turns keys, mouse, input method and drag events into caret moves and edits of a single line of
 * text, and paints the result. The text, caret, selection and undo steps live in text_, while
 * line_ lays out the part in view and converts between places in the text and x positions. A
 * change takes marks() first, alters text_, then calls changed(), which brings the primary
 * selection, line, caret, painting, input method and screen reader up to date. Keys and menu
 * choices meet in run(). selectTo() and selectEverything() also offer the primary selection, which
 * the public setters leave out.
 */
#include "components/TEdit.h"

#include "components/EditMenu.h"
#include "components/EditScreenReader.h"
#include "rules/EditHeight.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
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

// How often a drag held past the box's edge scrolls on by a character, as
// the classic box does.
constexpr int dragScrollMilliseconds = 100;

// Where the text an input method is shown starts, for a caret there.
int surroundingStart(int caret)
{
    // A caret at 100 gives 0, one at 1000 gives 744. Queries and input method events both count
    // from here, so their places agree.
    return qMax(0, caret - surroundingReach);
}

// Shared by event() and keyPressEvent(), so that a key claimed from the shortcuts is one the box
// then types.
bool typesText(const QKeyEvent& event)
{
    return EditKeys::typesText(event.text(), event.modifiers());
}

} // namespace

TEdit::TEdit(QWidget* parent)
    : QWidget(parent)
    , primary_([this] { return text_.selectedText(); })
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    // A first font for measuring; fitToFont() hands over the font again when it changes or the box
    // is polished.
    line_.setFont(font());
}

// Counts as one replacement of everything from place 0: "ab" set to "abc" is reported as "ab"
// replaced by "abc". Setting an equal text still refreshes the box, but no edit is reported.
void TEdit::setText(const QString& text)
{
    const Marks before = marks();
    // Taken before text_ is overwritten, for the comparison and the report below.
    const QString old = text_.text();
    text_.setText(text);
    changed(before, old == text ? std::nullopt : std::optional(EditText::Change{0, old, text}));
}

void TEdit::setHint(const QString& hint)
{
    hint_ = hint;
    setAccessibleDescription(hint);
}

// A place outside the text is brought to its nearest end by moveCaret(), and any selection is
// dropped.
void TEdit::setCursorPosition(int position)
{
    moveCaret(position, false);
}

// The anchor goes to `start` and the caret to the end. A caller acting for the person has to offer
// the primary selection itself, as mouseDoubleClickEvent() does.
void TEdit::setSelection(int start, int length)
{
    const Marks before = marks();
    text_.setSelection(start, start + length);
    changed(before);
}

// Makes no new offer of the primary selection, so that focusInEvent() can select the text without
// taking it from another program.
void TEdit::selectAll()
{
    const Marks before = marks();
    text_.setSelection(0, text_.size());
    changed(before);
}

// Moves the caret to where it already is, without extending; moveCaret() keeps what was on offer.
void TEdit::deselect()
{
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
    // Must come before the replacement, which removes the text to be copied.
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
    // An empty clipboard still replaces a selection, which erases it; with nothing selected
    // either, no edit is made.
    if (!pasted.isEmpty() || text_.hasSelection())
        replaceSelection(pasted);
}

void TEdit::undo()
{
    const Marks before = marks();
    // With no step to take back, nothing is repainted or reported.
    if (const auto change = text_.undo())
        changed(before, change);
}

void TEdit::redo()
{
    const Marks before = marks();
    if (const auto change = text_.redo())
        changed(before, change);
}

// Carries out one action for keyPressEvent() or the menu. The caret is read once at the start, and
// the places to go to are worked out from it.
void TEdit::run(EditAction action)
{
    const EditText& text = text_;
    const int caret = text.caret();
    switch (action) {
    case EditAction::MoveToNextCharacter:
        // With a selection, a plain move goes to its edge rather than a character on: with 3 to 7
        // selected it goes to 7, and the move back goes to 3.
        selectTo(text.hasSelection() ? text.selectionEnd() : text.nextCharacter(caret), false);
        break;
    case EditAction::MoveToPreviousCharacter:
        selectTo(text.hasSelection() ? text.selectionStart() : text.previousCharacter(caret), false);
        break;
    case EditAction::SelectNextCharacter:
        selectTo(text.nextCharacter(caret), true);
        break;
    case EditAction::SelectPreviousCharacter:
        selectTo(text.previousCharacter(caret), true);
        break;
    // Unlike the plain moves above, this counts from the caret even when there is a selection.
    case EditAction::StepOn:
        selectTo(text.nextCharacter(caret), false);
        break;
    case EditAction::StepBack:
        selectTo(text.previousCharacter(caret), false);
        break;
    case EditAction::MoveToNextWord:
        selectTo(text.nextWordStart(caret), false);
        break;
    case EditAction::MoveToPreviousWord:
        selectTo(text.previousWordStart(caret), false);
        break;
    case EditAction::SelectNextWord:
        selectTo(text.nextWordStart(caret), true);
        break;
    case EditAction::SelectPreviousWord:
        selectTo(text.previousWordStart(caret), true);
        break;
    case EditAction::MoveToStart:
        selectTo(0, false);
        break;
    case EditAction::MoveToEnd:
        selectTo(text.size(), false);
        break;
    case EditAction::SelectToStart:
        selectTo(0, true);
        break;
    case EditAction::SelectToEnd:
        selectTo(text.size(), true);
        break;
    case EditAction::SelectAll:
        selectEverything();
        break;
    case EditAction::Undo:
        undo();
        break;
    case EditAction::Redo:
        redo();
        break;
    case EditAction::Cut:
        cut();
        break;
    case EditAction::Copy:
        copy();
        break;
    case EditAction::Paste:
        paste();
        break;
    case EditAction::EraseNextCharacter:
        // With a selection, eraseTo() ignores the place worked out here and erases the selection.
        eraseTo(text.nextCharacter(caret));
        break;
    case EditAction::ErasePreviousCharacter:
        eraseTo(text.previousCharacter(caret));
        break;
    case EditAction::EraseToWordStart:
        eraseTo(text.previousWordStart(caret));
        break;
    case EditAction::EraseToWordEnd:
        eraseTo(text.nextWordStart(caret));
        break;
    case EditAction::EraseSelection:
        replaceSelection(QString());
        break;
    case EditAction::OpenMenu: {
        // Where the Menu key opens it.
        const QPoint at = cursorRect().center();
        // Sent as an event so that the keyboard and the mouse open the menu by the same path.
        // sendEvent() returns only after it is handled, so the event can live on the stack; an
        // action chosen there runs through a nested call of run().
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        QCoreApplication::sendEvent(this, &event);
        break;
    }
    }
}

// The common path for caret moves, which limits the place to the text: 9 in a text of 5 characters
// becomes 5.
void TEdit::moveCaret(int position, bool extend)
{
    const Marks before = marks();
    // A selection the caret gives up, rather than an edit, stays the
    // primary selection as it was.
    const int caret = qBound(0, position, text_.size());
    // Extending back onto the anchor also ends a selection: anchor 2, caret 6, extended to 2
    // leaves nothing selected. keep() reads the selected text, so it has to run before setCaret(),
    // and before changed() withdraws the offer.
    if (text_.hasSelection() && (!extend || caret == text_.anchor()))
        primary_.keep();
    text_.setCaret(caret, extend);
    changed(before);
}

// Offering again at each step of a drag costs little: offer() returns at once while an offer
// stands, and that offer reads the selection when asked.
void TEdit::selectTo(int position, bool extend)
{
    moveCaret(position, extend);
    if (text_.hasSelection())
        primary_.offer();
}

void TEdit::selectEverything()
{
    selectAll();
    if (text_.hasSelection())
        primary_.offer();
}

// Inserts at the caret when nothing is selected, and erases the selection when the text is empty.
// The marks are taken before the edit, so that the screen reader can compare both states.
void TEdit::replaceSelection(const QString& text, EditText::Grouping grouping)
{
    const Marks before = marks();
    changed(before, text_.replaceSelection(text, grouping));
}

// Selects from the caret to the place and replaces that with nothing: caret 5 and place 2 erase 2
// to 5. It sets the caret in text_ directly, not through moveCaret(), so that changed() runs once
// and the passing selection is neither shown nor reported.
void TEdit::eraseTo(int position)
{
    const Marks before = marks();
    // A selection is erased whole; otherwise the text from the caret to the place given.
    if (!text_.hasSelection())
        text_.setCaret(position, true);
    changed(before, text_.replaceSelection(QString()));
}

// Has to follow every change of text, caret or selection, with the marks from before it. Without a
// selection there is nothing left to read for an offer, so it is withdrawn; an offer already kept
// is no longer tracked by primary_ and stays.
void TEdit::changed(const Marks& before, const std::optional<EditText::Change>& change)
{
    if (!text_.hasSelection())
        primary_.withdraw();
    // Before the rest, since the caret rectangle and the painting take their places from line_.
    line_.follow(text_);
    restartCaret();
    update();
    // Makes the input method ask inputMethodQuery() again.
    updateMicroFocus();
    if (EditScreenReader* reader = EditScreenReader::installed())
        reader->changed(*this, text_, before, change);
}

void TEdit::restartCaret()
{
    // The caret shows at once after every change, then blinks.
    caretShown_ = hasFocus();
    // The flash time covers one showing and one hiding, so the timer runs at half: 1000 gives 500
    // milliseconds. Below 2 the half would be 0 and the timer would fire without pause, so the
    // caret stays steady.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (caretShown_ && flashTime >= 2)
        blink_.start(flashTime / 2, this);
    else
        blink_.stop();
}

void TEdit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        update(cursorRect());
    } else if (event->timerId() == dragScroll_.timerId()) {
        // The mouse may be still, so the last point is used again; with the line scrolled since,
        // it falls on a further character.
        dragTo(dragPoint_);
    } else {
        QWidget::timerEvent(event);
    }
}

// Used for both painting and textArea(), so that the frame drawn and the room left inside it
// agree.
void TEdit::initStyleOption(QStyleOptionFrame& option) const
{
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
}

// With 100 by 19 pixels inside the frame and a line height of 14, the area is 96 wide and starts 3
// down; the added 1 puts an odd spare pixel above the text.
QRect TEdit::textArea() const
{
    QStyleOptionFrame option;
    initStyleOption(option);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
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
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QRect area = textArea();
    painter.setClipRect(area.adjusted(0, 0, 1, 0)); // the caret may stand just past the last column
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
        : isActiveWindow()                          ? QPalette::Active
                                                    : QPalette::Inactive;
    painter.setPen(palette().color(group, QPalette::Text));
    const QTextLayout& layout = line_.layout(text_);
    QList<QTextLayout::FormatRange> selections;
    // The selection shows only in the box with the focus, in the active window.
    if (text_.hasSelection() && hasFocus()) {
        // The layout holds only a part of the text, so both ends are converted to its own places.
        // A format range wants a start and a length, hence the subtraction.
        const int start = line_.inLayout(text_, text_.selectionStart());
        QTextLayout::FormatRange selected{start, line_.inLayout(text_, text_.selectionEnd()) - start, {}};
        selected.format.setBackground(palette().brush(group, QPalette::Highlight));
        selected.format.setForeground(palette().brush(group, QPalette::HighlightedText));
        selections.append(selected);
    }
    layout.draw(&painter, area.topLeft(), selections);
    // Where a text dragged over the box would go.
    if (dropPlace_)
        layout.drawCursor(&painter, area.topLeft(), line_.inLayout(text_, *dropPlace_));
    // The caret stands after the text being composed: at layout place 5 with 3 composed characters
    // it is drawn at 8.
    if (caretShown_)
        layout.drawCursor(
            &painter, area.topLeft(), line_.inLayout(text_, text_.caret()) + int(line_.preedit().size()));
}

// One pixel wider than the caret's column on each side, and longer by any text being composed. A
// caret with no x in the layout counts as at the left edge. Blinking repaints just this rectangle,
// and the input method and the Menu key are placed by it.
QRect TEdit::cursorRect() const
{
    const QRect area = textArea();
    const int x = qRound(line_.x(text_, text_.caret()).value_or(0));
    return {area.left() + x - 1, area.top(),
        3 + qRound(QFontMetricsF(font()).horizontalAdvance(line_.preedit())), area.height()};
}

// Only the x of the point counts, so a drag above or below the box still selects.
int TEdit::cursorPositionAt(const QPoint& point) const
{
    return line_.positionAt(text_, point.x() - textArea().left());
}

QRect TEdit::characterRect(int offset) const
{
    if (offset < 0 || offset >= text_.size())
        return {};
    // A character outside the Basic Multilingual Plane is two code units.
    const QString& text = text_.text();
    // For "a" followed by such a character, offset 1 is measured from place 1 to place 3, not to
    // the middle of the pair.
    const bool pair = text.at(offset).isHighSurrogate() && offset + 1 < text.size()
        && text.at(offset + 1).isLowSurrogate();
    const std::optional<qreal> left = line_.x(text_, offset);
    const std::optional<qreal> right = line_.x(text_, offset + (pair ? 2 : 1));
    if (!left || !right)
        return {};
    const QRect area = textArea();
    // The width comes from the two rounded edges, so that neighbouring rectangles meet without a
    // gap.
    return {area.left() + qRound(*left), area.top(), qRound(*right) - qRound(*left), area.height()};
}

void TEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The width comes first, since follow() has to bring the caret into view within the new one.
    line_.setWidth(textArea().width());
    line_.follow(text_);
}

bool TEdit::event(QEvent* event)
{
    // Qt asks this before it tries shortcuts; accepting makes the key arrive as an ordinary press
    // in keyPressEvent(), which applies the same two tests.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (EditKeys::actionFor(key.keyCombination()) || typesText(key)) {
            event->accept(); // the box's own keys, not a shortcut's
            return true;
        }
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
    // paintEvent() picks its colours by whether the window is active.
    if (event->type() == QEvent::ActivationChange)
        update();
}

void TEdit::fitToFont()
{
    line_.setFont(font());
    // Qt has no thin border of its own: one pixel, the classic system's.
    if (testAttribute(Qt::WA_WState_Polished))
        resize(width(), EditHeight::of(QFontMetrics(font()).height(), 1));
    // Repeated here because resizeEvent() does not come when the size stays the same, and comes
    // late for a hidden box.
    line_.setWidth(textArea().width());
    line_.follow(text_);
    update();
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    bool select = false;
    switch (event->reason()) {
    // A click places the caret itself, and coming back from a menu must leave the selection as it
    // was.
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    case Qt::ActiveWindowFocusReason:
        // Coming back to a window keeps the selection; only the very first
        // focus, when the window opens, selects.
        select = !hadFocus_;
        break;
    // Tab, Backtab, a shortcut and a plain setFocus() call end here.
    default:
        select = true;
        break;
    }
    // Set whatever the reason, so a box first entered by a click keeps its selection when its
    // window becomes active again.
    hadFocus_ = true;
    if (select)
        selectAll();
    restartCaret();
    update();
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Leaving for another window or a menu keeps the selection; leaving for
    // another box drops it, though it can still be pasted there with the
    // middle button.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        // Before deselect(), while the selected text can still be read.
        primary_.keep();
        deselect();
    }
    restartCaret();
    update();
}

// Actions are tried before typing. Typed text passes its own grouping for undo, while other edits
// use the default; an ignored key goes on to the parent.
void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<EditAction> action = EditKeys::actionFor(event->keyCombination()))
        run(*action);
    else if (typesText(*event))
        replaceSelection(event->text(), EditText::Grouping::Typing);
    else
        event->ignore(); // Enter, Escape, F1...: the window's
}

// The order matters: the origin is taken before the commit moves the caret, the commit comes
// before any selection asked for, and a single changed() reports the whole event.
void TEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const Marks before = marks();
    // The input method's places are in the text round the caret it was shown.
    const int origin = surroundingStart(text_.caret());
    std::optional<EditText::Change> change;
    const bool input = !event->commitString().isEmpty() || event->replacementLength() > 0;
    if (input) {
        // What the input method replaces lies round the caret, or is the selection.
        if (!text_.hasSelection() && event->replacementLength() > 0) {
            // The start is relative to the caret: caret 10, start -3 and length 3 select 7 to 10,
            // which the committed text then replaces.
            const int start = text_.caret() + event->replacementStart();
            text_.setSelection(start, start + event->replacementLength());
        }
        change = text_.replaceSelection(event->commitString());
    }
    for (const QInputMethodEvent::Attribute& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Selection)
            text_.setSelection(origin + attribute.start, origin + attribute.start + attribute.length);
    // Set even when empty, which clears a finished composition from the line.
    line_.setPreedit(event->preeditString());
    changed(before, change);
    event->accept();
}

// Apart from the absolute position, places are counted from `from`: with the caret at 1000 in a
// text of 5000, the part shown is 744 to 1256 and the caret is at 256 in it.
QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const int caret = text_.caret();
    const int from = surroundingStart(caret);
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
        // An anchor outside the part shown is moved to its edge, so that it stays a valid place in
        // the surrounding text.
        return qBound(from, text_.anchor(), to) - from;
    case Qt::ImSurroundingText:
        return text_.text().mid(from, to - from);
    case Qt::ImTextBeforeCursor:
        return text_.text().mid(from, caret - from);
    case Qt::ImTextAfterCursor:
        return text_.text().mid(caret, to - caret);
    case Qt::ImCurrentSelection: {
        // Limited likewise: with 0 to 1000 selected and the caret at 1000, only the last 256
        // characters are given.
        const int start = qBound(from, text_.selectionStart(), to);
        return text_.text().mid(start, qBound(from, text_.selectionEnd(), to) - start);
    }
    case Qt::ImHints:
        return int(inputMethodHints());
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// Qt delivers the third press of a triple click as an ordinary one, so it is recognised by the
// time and place the double click left behind.
void TEdit::mousePressEvent(QMouseEvent* event)
{
    const int position = cursorPositionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && !tripleClick_.hasExpired()
        && (event->position().toPoint() - tripleClickPoint_).manhattanLength()
            < QApplication::startDragDistance()) {
        // A default timer has already expired, so a fourth press counts as a plain one.
        // selectingWithMouse_ stays false here, so moving the mouse does not cut the selection
        // down.
        tripleClick_ = QDeadlineTimer();
        selectEverything(); // the line, which is the whole text
    } else if (event->button() == Qt::LeftButton) {
        selectingWithMouse_ = true;
        dragPoint_ = event->position().toPoint();
        selectTo(position, event->modifiers().testFlag(Qt::ShiftModifier));
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // The text selected here is what the middle button pastes, here too.
        primary_.keep();
        // Only places the caret; the text is pasted there when the button is let go.
        moveCaret(position, false);
    }
}

void TEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (selectingWithMouse_ && event->buttons().testFlag(Qt::LeftButton))
        dragTo(event->position().toPoint());
}

void TEdit::dragTo(const QPoint& point)
{
    dragPoint_ = point;
    selectTo(cursorPositionAt(point), true);
    // Held past either edge, the selection goes on a character at a time.
    const QRect area = textArea();
    // right() is the last column inside: with left 4 and width 96 it is 99, so scrolling starts
    // from x 99 and stops at 98.
    if (point.x() < area.left() || point.x() >= area.right())
        dragScroll_.start(dragScrollMilliseconds, this);
    else
        dragScroll_.stop();
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (selectingWithMouse_)
            dragTo(event->position().toPoint());
        selectingWithMouse_ = false;
        dragScroll_.stop();
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        replaceSelection(QGuiApplication::clipboard()->text(QClipboard::Selection));
    }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto [start, end] = text_.wordAt(cursorPositionAt(event->position().toPoint()));
    // wordAt() gives two places, setSelection() wants a length: a word from 4 to 9 is passed as 4
    // and 5.
    setSelection(start, end - start);
    if (text_.hasSelection())
        primary_.offer();
    tripleClick_.setRemainingTime(QApplication::doubleClickInterval());
    tripleClickPoint_ = event->position().toPoint();
}

void TEdit::dragEnterEvent(QDragEnterEvent* event)
{
    // Text from any program, as it would be pasted.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TEdit::dragMoveEvent(QDragMoveEvent* event)
{
    // Only a mark for paintEvent(); the caret and selection stay as they are until the drop.
    dropPlace_ = cursorPositionAt(event->position().toPoint());
    update();
    event->acceptProposedAction();
}

void TEdit::dragLeaveEvent(QDragLeaveEvent*)
{
    dropPlace_.reset();
    update();
}

void TEdit::dropEvent(QDropEvent* event)
{
    dropPlace_.reset();
    // This drops any selection first, so that the text is inserted at the drop point instead of
    // replacing what was selected.
    moveCaret(cursorPositionAt(event->position().toPoint()), false);
    replaceSelection(event->mimeData()->text());
    event->acceptProposedAction();
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // When no action is chosen, nothing runs.
    if (const std::optional<EditAction> chosen = EditMenu::choose(this, text_, event->globalPos()))
        run(*chosen);
}

} // namespace platform
