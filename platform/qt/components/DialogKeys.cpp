#include "components/DialogKeys.h"

#include "components/TBitBtn.h"
#include "rules/AccessKey.h"
#include "rules/FocusOrder.h"
#include "rules/KeyMeaning.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

KeyPress::Key keyOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyPress::Key::Tab;
    case Qt::Key_Return:
        return KeyPress::Key::Enter;
    case Qt::Key_Enter:
        return KeyPress::Key::KeypadEnter;
    case Qt::Key_Space:
        return KeyPress::Key::Space;
    case Qt::Key_Left:
        return KeyPress::Key::Left;
    case Qt::Key_Right:
        return KeyPress::Key::Right;
    case Qt::Key_Up:
        return KeyPress::Key::Up;
    case Qt::Key_Down:
        return KeyPress::Key::Down;
    default:
        return event.text().isEmpty() ? KeyPress::Key::Other : KeyPress::Key::Character;
    }
}

// AltGr is not Alt: X11 reports it as the group switch, and its letters type.
KeyPress pressOf(const QKeyEvent& event, bool onButton, bool accessKey)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    return {.key = keyOf(event),
        .shift = held.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
        .control = (held & (Qt::ControlModifier | Qt::MetaModifier)) != Qt::NoModifier,
        .alt = held.testFlag(Qt::AltModifier),
        .onButton = onButton,
        .accessKey = accessKey};
}

std::u16string_view utf16Of(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

char16_t upperCase(char16_t unit)
{
    return QChar(unit).toUpper().unicode();
}

} // namespace

DialogKeys::DialogKeys(const QWidget& client)
    : client_(client)
{
}

void DialogKeys::watch(QWidget& component)
{
    component.installEventFilter(this);
}

bool DialogKeys::matches(const QString& caption, const QString& typed)
{
    return AccessKey::matches(utf16Of(caption), utf16Of(typed), upperCase);
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<TBitBtn*>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A button's key is taken as a key press rather than as Qt's
        // shortcut, which would run ahead of the keys typed before it while a
        // screen reader still holds them.
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (meaningOf(pressOf(key, button != nullptr, buttonFor(key.text()) != nullptr))
            == KeyMeaning::ClickAccessKey) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto& key = *static_cast<QKeyEvent*>(event);
        TBitBtn* const pressed = buttonFor(key.text());
        switch (const KeyMeaning meaning = meaningOf(pressOf(key, button != nullptr, pressed != nullptr))) {
        case KeyMeaning::ClickAccessKey:
            pressed->click();
            return true;
        case KeyMeaning::ClickButton:
            button->click();
            return true;
        case KeyMeaning::FocusNext:
        case KeyMeaning::FocusPrevious:
            focusNext(meaning == KeyMeaning::FocusNext);
            return true;
        case KeyMeaning::Window:
            // It types nothing here and goes on to the window, as it would
            // without this filter.
            key.ignore();
            return true;
        default:
            // Space's press is the button's own: down while held, a click when let go.
            break;
        }
        break;
    }
    case QEvent::Shortcut:
        if (button != nullptr) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

TBitBtn* DialogKeys::buttonFor(const QString& typed) const
{
    const auto buttons = client_.findChildren<TBitBtn*>(QString(), Qt::FindDirectChildrenOnly);
    for (TBitBtn* button : buttons)
        if (button->isEnabled() && matches(button->text(), typed))
            return button;
    return nullptr;
}

void DialogKeys::focusNext(bool forward) const
{
    // The tab order is the client's part of the focus chain.
    QList<QWidget*> tabOrder;
    for (QWidget* next = client_.nextInFocusChain(); next != &client_ && !tabOrder.contains(next);
         next = next->nextInFocusChain())
        if (client_.isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) != 0)
            tabOrder.append(next);
    const qsizetype current = tabOrder.indexOf(QApplication::focusWidget());
    const std::optional<std::size_t> target = FocusOrder::next(
        static_cast<std::size_t>(tabOrder.size()),
        [&tabOrder, this](std::size_t component) {
            const QWidget* candidate = tabOrder.at(static_cast<qsizetype>(component));
            return candidate->isVisibleTo(client_.window()) && candidate->isEnabled();
        },
        current < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(current)), forward);
    if (!target)
        return;
    QWidget* focused = tabOrder.at(static_cast<qsizetype>(*target));
    focused->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // A window smaller than its form shows the component it moved to.
    for (QWidget* above = client_.parentWidget(); above != nullptr; above = above->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(above)) {
            area->ensureWidgetVisible(focused);
            break;
        }
}

} // namespace platform
