#include "components/TLabel.h"

#include "look/DesignFont.h"
#include "look/SchemeColours.h"
#include "rules/LabelAutoSize.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>

namespace platform {

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

void TLabel::setText(const QString& text)
{
    QLabel::setText(text);
    fitToText();
}

void TLabel::setCaption(std::string_view text)
{
    setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TLabel::setFontName(const QString& name)
{
    fontName_ = name;
    applyOwnFont();
}

void TLabel::setFontHeight(int pixels)
{
    fontHeight_ = pixels;
    applyOwnFont();
}

void TLabel::setFontColor(const QColor& color)
{
    fontColor_ = color;
    applyFontColor();
}

bool TLabel::event(QEvent* event)
{
    // The base marks the label polished, which fitting waits for.
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)
        fitToText();
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        applyFontColor();
    return handled;
}

void TLabel::applyFontColor()
{
    if (!fontColor_.isValid())
        return;
    // The design's colour where it reads on the face the label stands on,
    // else the scheme's own text colour.
    const QColor systemText = parentWidget() != nullptr
        ? parentWidget()->palette().color(QPalette::WindowText)
        : QGuiApplication::palette().color(QPalette::WindowText);
    const QColor shown = SchemeColours(palette().color(QPalette::Window), systemText).shown(fontColor_);
    if (palette().color(QPalette::WindowText) == shown)
        return;
    QPalette colored = palette();
    colored.setColor(QPalette::WindowText, shown);
    setPalette(colored);
}

void TLabel::applyOwnFont()
{
    if (!fontName_.isEmpty() && fontHeight_ > 0)
        setFont(designFont(fontName_, fontHeight_));
}

void TLabel::fitToText()
{
    // Measuring loads the font: wait until the label is about to show,
    // when its window's font and its own are settled.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    const std::u16string caption = text().toStdU16String();
    const std::u16string_view measured = LabelAutoSize::measuredText(caption);
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(
               QString::fromUtf16(measured.data(), static_cast<qsizetype>(measured.size()))),
        metrics.height());
}

} // namespace platform
