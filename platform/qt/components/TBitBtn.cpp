#include "components/TBitBtn.h"

#include "HelpGlyph.xpm"
#include "look/SchemeColours.h"

#include <QBitmap>
#include <QIcon>
#include <QPainter>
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
    // The mask is set before the halves are cut, so one corner pixel serves both: copies start at
    // x = 0 and x = 18, and each keeps its part of the mask.
    masked.setMask(QBitmap::fromImage(image.createMaskFromColor(transparent, Qt::MaskInColor)));
    QIcon icon;
    icon.addPixmap(masked.copy(0, 0, glyphSize, glyphSize), QIcon::Normal);
    icon.addPixmap(masked.copy(glyphSize, 0, glyphSize, glyphSize), QIcon::Disabled);
    return icon;
}

// Each opaque pixel of the image as a filled square, unsmoothed, as the
// classic face draws its letters: at a whole device pixel ratio a square of
// whole pixels, at another a rectangle of whole pixels, never shaded, where
// scaling the image would blend its pixels.
void drawPixelSquares(QPainter& painter, QPoint topLeft, const QImage& image)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() != 0)
                painter.fillRect(QRectF(topLeft + QPointF(x, y), QSizeF(1, 1)), pixel);
        }
    painter.restore();
}

// The image in the colours the scheme shows them in.
QImage inScheme(QImage image, const SchemeColours& colours)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() != 0)
                image.setPixelColor(x, y, colours.shown(pixel));
        }
    return image;
}

} // namespace

TBitBtn::TBitBtn(QWidget* parent)
    : QPushButton(parent)
{
    // Inside a QDialog a push button is auto-default unless told otherwise, and would then answer
    // Enter pressed elsewhere.
    setAutoDefault(false);
    setDefault(false);
    setIconSize(QSize(glyphSize, glyphSize));
}

void TBitBtn::setKind(const QString& kind)
{
    kind_ = kind;
    // The match is case-sensitive, and any other kind clears an icon set earlier.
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
        // The design's own pixels, whatever the device pixel ratio; the
        // greyed glyph keeps its colours, which stand for no ink.
        QImage image = icon().pixmap(glyph, 1.0, isEnabled() ? QIcon::Normal : QIcon::Disabled).toImage();
        if (isEnabled())
            image = inScheme(image,
                SchemeColours(
                    option.palette.color(QPalette::Button), option.palette.color(QPalette::ButtonText)));
        drawPixelSquares(painter, QPoint(left, (height() - glyph.height() + 1) / 2) + shift, image);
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
