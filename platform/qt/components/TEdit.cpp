#include "components/TEdit.h"

#include "look/ControlPictures.h"
#include "rules/EditHeight.h"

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

// How often a drag held past the box's edge scrolls on by a character, as
// the classic box does.
constexpr int dragScrollMilliseconds = 100;

// Where the text an input method is shown starts, for a caret there.
int surroundingStart(int caret)
{
    return qMax(0, caret - surroundingReach);
}

// A key's text that types: a printable character, a format character or
// one of private use; never a control character, and nothing with Ctrl.
bool typesText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty() || (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QChar first = text.front();
    return first.isPrint() || first.category() == QChar::Other_Format
        || first.category() == QChar::Other_PrivateUse
        || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

} // namespace

// A key the box handles and what it does: one of the platform's standard
// keys, or a key that only Shift or the keypad may accompany. The box
// claims these keys ahead of the window's shortcuts, and only these, with
// the keys that type text.
struct TEdit::KeyBinding {
    QKeySequence::StandardKey standard;
    Qt::Key key;
    void (*run)(TEdit& box, bool shift);

    bool matches(const QKeyEvent& event) const
    {
        if (standard != QKeySequence::UnknownKey)
            return event.matches(standard);
        return event.key() == key && !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    }
};

const TEdit::KeyBinding* TEdit::bindingFor(const QKeyEvent& event)
{
    using Key = QKeySequence;
    constexpr Qt::Key standard = Qt::Key_unknown; // the standard key alone decides
    static const KeyBinding bindings[] = {
        // A step of the caret without Shift lands on the near end of a selection.
        {Key::MoveToNextChar, standard,
            [](TEdit& box, bool) {
                const EditText& text = box.text_;
                box.selectTo(
                    text.hasSelection() ? text.selectionEnd() : text.nextCharacter(text.caret()), false);
            }},
        {Key::MoveToPreviousChar, standard,
            [](TEdit& box, bool) {
                const EditText& text = box.text_;
                box.selectTo(
                    text.hasSelection() ? text.selectionStart() : text.previousCharacter(text.caret()),
                    false);
            }},
        {Key::SelectNextChar, standard,
            [](TEdit& box, bool) { box.selectTo(box.text_.nextCharacter(box.text_.caret()), true); }},
        {Key::SelectPreviousChar, standard,
            [](TEdit& box, bool) { box.selectTo(box.text_.previousCharacter(box.text_.caret()), true); }},
        // A single line has no line above or below: Up and Down step back
        // and on, as the classic box has them.
        {Key::UnknownKey, Qt::Key_Down,
            [](TEdit& box, bool shift) { box.selectTo(box.text_.nextCharacter(box.text_.caret()), shift); }},
        {Key::UnknownKey, Qt::Key_Up,
            [](TEdit& box, bool shift) {
                box.selectTo(box.text_.previousCharacter(box.text_.caret()), shift);
            }},
        {Key::MoveToNextWord, standard,
            [](TEdit& box, bool) { box.selectTo(box.text_.nextWordStart(box.text_.caret()), false); }},
        {Key::MoveToPreviousWord, standard,
            [](TEdit& box, bool) { box.selectTo(box.text_.previousWordStart(box.text_.caret()), false); }},
        {Key::SelectNextWord, standard,
            [](TEdit& box, bool) { box.selectTo(box.text_.nextWordStart(box.text_.caret()), true); }},
        {Key::SelectPreviousWord, standard,
            [](TEdit& box, bool) { box.selectTo(box.text_.previousWordStart(box.text_.caret()), true); }},
        // The line is the whole text, and so is the block.
        {Key::MoveToStartOfLine, standard, [](TEdit& box, bool) { box.selectTo(0, false); }},
        {Key::MoveToStartOfBlock, standard, [](TEdit& box, bool) { box.selectTo(0, false); }},
        {Key::MoveToEndOfLine, standard, [](TEdit& box, bool) { box.selectTo(box.text_.size(), false); }},
        {Key::MoveToEndOfBlock, standard, [](TEdit& box, bool) { box.selectTo(box.text_.size(), false); }},
        {Key::SelectStartOfLine, standard, [](TEdit& box, bool) { box.selectTo(0, true); }},
        {Key::SelectStartOfBlock, standard, [](TEdit& box, bool) { box.selectTo(0, true); }},
        {Key::SelectEndOfLine, standard, [](TEdit& box, bool) { box.selectTo(box.text_.size(), true); }},
        {Key::SelectEndOfBlock, standard, [](TEdit& box, bool) { box.selectTo(box.text_.size(), true); }},
        {Key::Undo, standard, [](TEdit& box, bool) { box.undo(); }},
        {Key::SelectAll, standard, [](TEdit& box, bool) { box.selectEverything(); }},
        {Key::Copy, standard, [](TEdit& box, bool) { box.copy(); }},
        {Key::Cut, standard, [](TEdit& box, bool) { box.cut(); }},
        {Key::Paste, standard, [](TEdit& box, bool) { box.paste(); }},
        {Key::Delete, standard,
            [](TEdit& box, bool) { box.eraseTo(box.text_.nextCharacter(box.text_.caret())); }},
        {Key::DeleteStartOfWord, standard,
            [](TEdit& box, bool) { box.eraseTo(box.text_.previousWordStart(box.text_.caret())); }},
        {Key::DeleteEndOfWord, standard,
            [](TEdit& box, bool) { box.eraseTo(box.text_.nextWordStart(box.text_.caret())); }},
        {Key::UnknownKey, Qt::Key_Backspace,
            [](TEdit& box, bool) { box.eraseTo(box.text_.previousCharacter(box.text_.caret())); }},
    };
    for (const KeyBinding& binding : bindings)
        if (binding.matches(event))
            return &binding;
    return nullptr;
}

TEdit::TEdit(QWidget* parent)
    : QWidget(parent)
    , primary_([this] { return text_.selectedText(); })
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    line_.setFont(font());
}

void TEdit::setText(const QString& text)
{
    const Marks before = marks();
    const QString old = text_.text();
    text_.setText(text);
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
    if (!pasted.isEmpty() || text_.hasSelection())
        replaceSelection(pasted);
}

void TEdit::undo()
{
    const Marks before = marks();
    if (const auto change = text_.undo())
        changed(before, change);
}

void TEdit::moveCaret(int position, bool extend)
{
    const Marks before = marks();
    text_.setCaret(position, extend);
    changed(before);
}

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

void TEdit::replaceSelection(const QString& text, EditText::Grouping grouping)
{
    const Marks before = marks();
    changed(before, text_.replaceSelection(text, grouping));
}

void TEdit::eraseTo(int position)
{
    const Marks before = marks();
    // A selection is erased whole; otherwise the text from the caret to the place given.
    if (!text_.hasSelection())
        text_.setCaret(position, true);
    changed(before, text_.replaceSelection(QString()));
}

void TEdit::changed(const Marks& before, const std::optional<EditText::Change>& change)
{
    if (!text_.hasSelection())
        primary_.withdraw();
    line_.follow(text_);
    restartCaret();
    update();
    updateMicroFocus();
    tellScreenReader(before, change);
}

void TEdit::tellScreenReader(const Marks& before, const std::optional<EditText::Change>& change)
{
    if (!QAccessible::isActive())
        return;
    // In the order Qt's own line edit tells them: the text, the selection, the caret.
    if (change && (!change->removed.isEmpty() || !change->inserted.isEmpty())) {
        const QString removed = withNulPictures(change->removed);
        const QString inserted = withNulPictures(change->inserted);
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
    const bool hadSelection = before.anchor != before.caret;
    const bool selectionChanged = text_.hasSelection()
        ? text_.anchor() != before.anchor || text_.caret() != before.caret || change
        : hadSelection;
    if (selectionChanged) {
        QAccessibleTextSelectionEvent event(this, text_.selectionStart(), text_.selectionEnd());
        event.setCursorPosition(text_.caret());
        QAccessible::updateAccessibility(&event);
    }
    // Moved by any means, even where the text or the selection changed with
    // it; a selection typed over leaves the caret after what was typed,
    // wherever it stood.
    if (text_.caret() != before.caret || (change && hadSelection)) {
        QAccessibleTextCursorEvent event(this, text_.caret());
        QAccessible::updateAccessibility(&event);
    }
}

void TEdit::restartCaret()
{
    // The caret shows at once after every change, then blinks.
    caretShown_ = hasFocus();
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
        dragTo(dragPoint_);
    } else {
        QWidget::timerEvent(event);
    }
}

void TEdit::initStyleOption(QStyleOptionFrame& option) const
{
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
        const int start = line_.inLayout(text_, text_.selectionStart());
        QTextLayout::FormatRange selected{start, line_.inLayout(text_, text_.selectionEnd()) - start, {}};
        selected.format.setBackground(palette().brush(group, QPalette::Highlight));
        selected.format.setForeground(palette().brush(group, QPalette::HighlightedText));
        selections.append(selected);
    }
    layout.draw(&painter, area.topLeft(), selections);
    if (caretShown_)
        layout.drawCursor(
            &painter, area.topLeft(), line_.inLayout(text_, text_.caret()) + int(line_.preedit().size()));
}

QRect TEdit::cursorRect() const
{
    const QRect area = textArea();
    const int x = qRound(line_.x(text_, text_.caret()).value_or(0));
    return {area.left() + x - 1, area.top(),
        3 + qRound(QFontMetricsF(font()).horizontalAdvance(line_.preedit())), area.height()};
}

int TEdit::cursorPositionAt(const QPoint& point) const
{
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
    const QRect area = textArea();
    return {area.left() + qRound(*left), area.top(), qRound(*right) - qRound(*left), area.height()};
}

void TEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    line_.setWidth(textArea().width());
    line_.follow(text_);
}

bool TEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (bindingFor(key) != nullptr || typesText(key)) {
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
    if (event->type() == QEvent::ActivationChange)
        update();
}

void TEdit::fitToFont()
{
    line_.setFont(font());
    // Qt has no thin border of its own: one pixel, the classic system's.
    if (testAttribute(Qt::WA_WState_Polished))
        resize(width(), EditHeight::of(QFontMetrics(font()).height(), 1));
    line_.setWidth(textArea().width());
    line_.follow(text_);
    update();
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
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
        primary_.keep();
        deselect();
    }
    restartCaret();
    update();
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (const KeyBinding* binding = bindingFor(*event))
        binding->run(*this, event->modifiers().testFlag(Qt::ShiftModifier));
    else if (typesText(*event))
        replaceSelection(event->text(), EditText::Grouping::Typing);
    else
        event->ignore(); // Enter, Escape, F1...: the window's
}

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
            const int start = text_.caret() + event->replacementStart();
            text_.setSelection(start, start + event->replacementLength());
        }
        change = text_.replaceSelection(event->commitString());
    }
    for (const QInputMethodEvent::Attribute& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Selection)
            text_.setSelection(origin + attribute.start, origin + attribute.start + attribute.length);
    line_.setPreedit(event->preeditString());
    changed(before, change);
    event->accept();
}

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
        return qBound(from, text_.anchor(), to) - from;
    case Qt::ImSurroundingText:
        return text_.text().mid(from, to - from);
    case Qt::ImTextBeforeCursor:
        return text_.text().mid(from, caret - from);
    case Qt::ImTextAfterCursor:
        return text_.text().mid(caret, to - caret);
    case Qt::ImCurrentSelection: {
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
        dragPoint_ = event->position().toPoint();
        selectTo(position, event->modifiers().testFlag(Qt::ShiftModifier));
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // The text selected here is what the middle button pastes, here too.
        primary_.keep();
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
    setSelection(start, end - start);
    if (text_.hasSelection())
        primary_.offer();
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The classic box's own menu, in its words, each command offered only
    // where it can act.
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Cofnij"), this, &TEdit::undo)->setEnabled(text_.canUndo());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Wy&tnij"), this, &TEdit::cut)->setEnabled(text_.hasSelection());
    menu.addAction(QStringLiteral("&Kopiuj"), this, &TEdit::copy)->setEnabled(text_.hasSelection());
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    menu.addAction(QStringLiteral("Wk&lej"), this, &TEdit::paste)
        ->setEnabled(clipboard != nullptr && clipboard->hasText());
    menu.addAction(QStringLiteral("&Usuń"), this, [this] { replaceSelection(QString()); })
        ->setEnabled(text_.hasSelection());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Zaznacz &wszystko"), this, &TEdit::selectEverything)
        ->setEnabled(text_.selectionStart() > 0 || text_.selectionEnd() < text_.size());
    menu.exec(event->globalPos());
}

} // namespace platform
