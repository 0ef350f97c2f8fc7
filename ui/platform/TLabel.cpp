#include "TLabel.h"

#include "DesignFont.h"

#include <QDynamicPropertyChangeEvent>
#include <QFontMetrics>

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

bool TLabel::event(QEvent* event)
{
    // The base marks the label polished, which fitting waits for.
    const bool handled = QLabel::event(event);
    switch (event->type()) {
    case QEvent::DynamicPropertyChange: {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        if (name == "FontName" || name == "FontHeight")
            applyOwnFont();
        else if (name == "FontColor")
            applyOwnColor();
        break;
    }
    case QEvent::Polish:
    case QEvent::FontChange:
        fitToText();
        break;
    default:
        break;
    }
    return handled;
}

void TLabel::applyOwnFont()
{
    const int height = property("FontHeight").toInt();
    if (height > 0)
        setFont(designFont(property("FontName").toString(), height));
}

void TLabel::applyOwnColor()
{
    const QColor color = property("FontColor").value<QColor>();
    if (color.isValid()) {
        QPalette colored = palette();
        colored.setColor(QPalette::WindowText, color);
        setPalette(colored);
    }
}

void TLabel::fitToText()
{
    // Measuring loads the font: wait until the label is about to show,
    // when its window's font and its own are settled.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

} // namespace platform
