#include "components/AccessKeys.h"

#include "components/TBitBtn.h"
#include "rules/AccessKey.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

// A key that types text while Alt is held (AltGr is not Alt: X11 reports it
// as the group switch, and its letters type).
bool isAltText(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    return held.testFlag(Qt::AltModifier) && !(held & (Qt::ControlModifier | Qt::MetaModifier))
        && !event.text().isEmpty();
}

bool isPlainText(const QKeyEvent& event)
{
    return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && !event.text().isEmpty();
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

AccessKeys::AccessKeys(const QWidget& client)
    : client_(client)
{
}

void AccessKeys::watch(QWidget& component)
{
    component.installEventFilter(this);
}

bool AccessKeys::matches(const QString& caption, const QString& typed)
{
    return AccessKey::matches(utf16Of(caption), utf16Of(typed), upperCase);
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<TBitBtn*>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A button's key is taken as a key press rather than as Qt's
        // shortcut, which would run ahead of the keys typed before it while a
        // screen reader still holds them.
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (isAltText(key) && buttonFor(key.text()) != nullptr) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto& key = *static_cast<QKeyEvent*>(event);
        if (isAltText(key)) {
            if (TBitBtn* pressed = buttonFor(key.text())) {
                pressed->click();
                return true;
            }
            // Any other key types nothing here and goes on to the window,
            // as it would without this filter.
            key.ignore();
            return true;
        }
        if (button != nullptr && isPlainText(key) && matches(button->text(), key.text())) {
            button->click();
            return true;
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

TBitBtn* AccessKeys::buttonFor(const QString& typed) const
{
    const auto buttons = client_.findChildren<TBitBtn*>(QString(), Qt::FindDirectChildrenOnly);
    for (TBitBtn* button : buttons)
        if (button->isEnabled() && matches(button->text(), typed))
            return button;
    return nullptr;
}

} // namespace platform
