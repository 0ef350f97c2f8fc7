#include "components/AccessKeys.h"

#include "components/TBitBtn.h"

#include <QKeyEvent>
#include <QKeySequence>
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
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (mnemonic.isEmpty() || typed.isEmpty())
        return false;
    const QString key = mnemonic.toString().section(QLatin1Char('+'), -1);
    return typed.compare(key, Qt::CaseInsensitive) == 0;
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<TBitBtn*>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken as a key press rather than as Qt's shortcut, which would run
        // ahead of the keys typed before it while a screen reader still
        // holds them.
        if (isAltText(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (isAltText(key)) {
            clickButtonFor(key.text());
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

void AccessKeys::clickButtonFor(const QString& typed) const
{
    const auto buttons = client_.findChildren<TBitBtn*>(QString(), Qt::FindDirectChildrenOnly);
    for (TBitBtn* button : buttons)
        if (button->isEnabled() && matches(button->text(), typed)) {
            button->click();
            return;
        }
}

} // namespace platform
