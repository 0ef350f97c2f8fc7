#include "TLabel.h"

#include <QEvent>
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
    switch (event->type()) {
    case QEvent::DynamicPropertyChange:
        applyOwnFont();
        break;
    case QEvent::FontChange:
        fitToText();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

void TLabel::applyOwnFont()
{
    const int height = property("FontHeight").toInt();
    if (height > 0) {
        QFont own(property("FontName").toString());
        own.setPixelSize(height);
        setFont(own);
    }
    const QColor color = property("FontColor").value<QColor>();
    if (color.isValid()) {
        QPalette colored = palette();
        colored.setColor(QPalette::WindowText, color);
        setPalette(colored);
    }
}

void TLabel::fitToText()
{
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

} // namespace platform
