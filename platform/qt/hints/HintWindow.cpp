#include "hints/HintWindow.h"

#include "look/DesignFont.h"
#include "look/FormScaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolTip>

namespace platform {

namespace {

// Where Qt puts a tooltip: clear of the pointer's arrow.
const QPoint belowPointer(2, 16);

} // namespace

HintWindow::HintWindow()
    : QLabel(nullptr,
        Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("hintWindow"));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setIndent(1);
}

void HintWindow::showBelowPointer(const QString& text, const QPoint& pointer)
{
    // The style is the application's by now, not that of when it was made;
    // the face is the classic one, even where a platform theme has set the
    // application's font since.
    setPalette(QToolTip::palette());
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    setFont(interfaceFont(screenDensity(screen != nullptr ? *screen : *QGuiApplication::primaryScreen())));
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setText(text);
    adjustSize();
    QPoint place = pointer + belowPointer;
    if (screen != nullptr) {
        const QRect room = screen->availableGeometry();
        place.setX(qBound(room.left(), place.x(), room.right() + 1 - width()));
        if (place.y() + height() > room.bottom() + 1)
            place.setY(pointer.y() - height() - 4); // above the pointer where below has no room
    }
    move(place);
    show();
    raise();
}

void HintWindow::paintEvent(QPaintEvent* event)
{
    {
        QStylePainter painter(this);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        painter.drawPrimitive(QStyle::PE_PanelTipLabel, frame);
    }
    QLabel::paintEvent(event);
}

} // namespace platform
