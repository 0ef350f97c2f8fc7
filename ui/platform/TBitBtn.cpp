/*
 * Builds a push button's glyph and turns keys into clicks or focus moves. Keys arrive by two
 * paths: event() takes the access key as a window shortcut, while keyPressEvent() gets what is
 * typed at the focused button and asks isAccessKey() about keys without a case of their own. What
 * neither handles, such as Space, goes to the base class.
 */
#include "platform/TBitBtn.h"

#include "platform/HelpGlyph.xpm"

#include <QBitmap>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPixmap>

namespace platform {

namespace {

constexpr int glyphSize = 18;

// The glyph bitmap holds the normal image and the greyed one side by side;
// its bottom-left pixel's colour is the transparent one.
QIcon glyphIcon(const QPixmap& bitmap)
{
    const QImage image = bitmap.toImage();
    const QRgb transparent = image.pixel(0, image.height() - 1);
    QPixmap masked = bitmap;
    // Masked before it is cut, so both halves get the transparency although the sampled pixel lies
    // in the left one.
    masked.setMask(QBitmap::fromImage(image.createMaskFromColor(transparent, Qt::MaskInColor)));
    QIcon icon;
    icon.addPixmap(masked.copy(0, 0, glyphSize, glyphSize), QIcon::Normal);
    icon.addPixmap(masked.copy(glyphSize, 0, glyphSize, glyphSize), QIcon::Disabled);
    return icon;
}

} // namespace

TBitBtn::TBitBtn(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    setIconSize(QSize(glyphSize, glyphSize));
}

void TBitBtn::setKind(const QString& kind)
{
    kind_ = kind;
    // Any other kind is stored too, but clears the icon.
    setIcon(kind == QLatin1String("bkHelp") ? glyphIcon(QPixmap(helpGlyphXpm)) : QIcon());
}

bool TBitBtn::event(QEvent* event)
{
    // The access key clicks at once and leaves the focus where it is.
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled())
            click();
        return true;
    }
    return QPushButton::event(event);
}

void TBitBtn::keyPressEvent(QKeyEvent* event)
{
    // Keypad Enter carries the keypad modifier, which must not count as one held.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (held == Qt::NoModifier)
            click();
        // With Shift or Ctrl held, Enter ends here without a click.
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
    default:
        break;
    }
    if (isAccessKey(*event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool TBitBtn::isAccessKey(const QKeyEvent& event) const
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QKeySequence mnemonic = QKeySequence::mnemonic(text());
    if (mnemonic.isEmpty() || event.text().isEmpty())
        return false;
    // A caption "&Help" gives "Alt+H", cut to "H", which a typed "h" matches.
    const QString key = mnemonic.toString().section(QLatin1Char('+'), -1);
    return event.text().compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace platform
