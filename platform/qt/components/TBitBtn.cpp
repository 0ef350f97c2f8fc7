#include "components/TBitBtn.h"

#include "HelpGlyph.xpm"

#include <QBitmap>
#include <QIcon>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

namespace {

constexpr int glyphSize = 18;
constexpr int glyphSpacing = 4; // between the glyph and the caption

// The glyph bitmap holds the normal image and the greyed one side by side;
// its bottom-left pixel's colour is the transparent one.
QIcon glyphIcon(const QPixmap& bitmap)
{
    const QImage image = bitmap.toImage();
    const QRgb transparent = image.pixel(0, image.height() - 1);
    QPixmap masked = bitmap;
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
    setIcon(kind == QLatin1String("bkHelp") ? glyphIcon(QPixmap(helpGlyphXpm)) : QIcon());
}

void TBitBtn::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // The glyph and the caption are centred together, each on its own
    // height, and shift with the face while the button is down.
    const int flags = int(Qt::AlignLeft | Qt::AlignTop)
        | (style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                           : Qt::TextHideMnemonic);
    const QSize caption = option.fontMetrics.size(Qt::TextShowMnemonic, text());
    const QSize glyph = icon().isNull() ? QSize() : iconSize();
    const int spacing = glyph.isEmpty() || caption.isEmpty() ? 0 : glyphSpacing;
    QPoint shift;
    if (isDown())
        shift = QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
            style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const int left = (width() - glyph.width() - spacing - caption.width() + 1) / 2;
    if (!glyph.isEmpty()) {
        const QPixmap pixmap = icon().pixmap(glyph, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        painter.drawPixmap(QPoint(left, (height() - glyph.height() + 1) / 2) + shift, pixmap);
    }
    const QRect captionPlace(
        QPoint(left + glyph.width() + spacing, (height() - caption.height() + 1) / 2) + shift, caption);
    painter.drawItemText(captionPlace, flags, option.palette, isEnabled(), text(), QPalette::ButtonText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace platform
