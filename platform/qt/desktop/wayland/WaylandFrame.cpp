#include "desktop/wayland/WaylandFrame.h"

#include "desktop/wayland/FrameSidesStyle.h"
#include "desktop/wayland/WaylandClient.h"
#include "look/DesignFont.h"
#include "look/FormScaling.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <qpa/qplatformtheme.h>

#include <cstring>

namespace platform {

namespace {

// The frame's sides and the close button, as Qt draws its own frame, so
// that the window keeps its client area where either frame is drawn.
const QMargins sides(3, 30, 3, 3);
constexpr int buttonSize = 18;
constexpr int buttonRightMargin = 8;
constexpr double crossShare = 2.3; // the cross's width in the button
constexpr int iconSize = 22;
constexpr int iconLeft = 8;
constexpr int iconTop = 4;
constexpr int titleGap = 5;
constexpr int captionGap = 1; // the face between the caption bar and the client area

// The caption's colours, so that the window and the boxes over it stand
// apart, and the active one is plain to see.
struct CaptionColours {
    QColor bar;
    QColor text;
};
// The classic desktop's, under Qt's own palette, where no scheme is given.
const CaptionColours activeCaption{QColor(0, 0, 128), QColor(255, 255, 255)};
const CaptionColours inactiveCaption{QColor(128, 128, 128), QColor(192, 192, 192)};

bool isQtsOwnPalette(const QPalette& palette)
{
    static const QPalette own = *QPlatformTheme().palette();
    for (const QPalette::ColorRole role :
        {QPalette::Window, QPalette::WindowText, QPalette::Highlight, QPalette::HighlightedText})
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            if (palette.color(group, role) != own.color(group, role))
                return false;
    return true;
}

// A scheme has no caption colours of its own in Qt's palette: its active
// caption is in its selection's colours, and an inactive one in its
// inactive selection's where the scheme tells them apart, else in the face
// the window is drawn in and its text, as desktops draw an inactive title
// bar.
CaptionColours captionColours(const QPalette& palette, bool active)
{
    if (isQtsOwnPalette(palette))
        return active ? activeCaption : inactiveCaption;
    const CaptionColours selection{palette.color(QPalette::Active, QPalette::Highlight),
        palette.color(QPalette::Active, QPalette::HighlightedText)};
    if (active)
        return selection;
    const CaptionColours inactiveSelection{palette.color(QPalette::Inactive, QPalette::Highlight),
        palette.color(QPalette::Inactive, QPalette::HighlightedText)};
    if (inactiveSelection.bar != selection.bar)
        return inactiveSelection;
    return {palette.color(QPalette::Inactive, QPalette::Button),
        palette.color(QPalette::Inactive, QPalette::ButtonText)};
}
// The classic scheme's darkest shadow, which edges a window and a button:
// the palette's shadow is the grey of some compositors' backgrounds.
const QColor darkShadow(0, 0, 0);

// A compositor that draws frames says so by offering the decoration
// protocol, which Qt then uses: the question is asked on a connection of
// our own, once, before the window is made.
bool compositorOffersFrames()
{
    const WaylandClient* wayland = WaylandClient::loaded();
    wl_display* display = wayland != nullptr ? wayland->displayConnect(nullptr) : nullptr;
    if (display == nullptr)
        return false;
    bool offered = false;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool*>(data) = true;
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wayland->registryOf(display);
    wayland->listen(registry, listener, &offered);
    wayland->displayRoundtrip(display);
    wayland->destroy(registry);
    wayland->displayDisconnect(display);
    return offered;
}

// A one-pixel edge along a rectangle, in one colour at its top and left and
// another at its bottom and right. Filled, not stroked, so that at any
// device pixel ratio it covers the rectangle's own pixels.
void drawEdges(QPainter& painter, const QRect& bounds, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRect(bounds.left(), bounds.top(), bounds.width(), 1), topLeft);
    painter.fillRect(QRect(bounds.left(), bounds.top(), 1, bounds.height()), topLeft);
    painter.fillRect(QRect(bounds.left(), bounds.bottom(), bounds.width(), 1), bottomRight);
    painter.fillRect(QRect(bounds.right(), bounds.top(), 1, bounds.height()), bottomRight);
}

} // namespace

bool WaylandFrame::needed()
{
    static const bool answer
        = QGuiApplication::platformName() == QLatin1String("wayland") && !compositorOffersFrames();
    return answer;
}

WaylandFrame::WaylandFrame(QWidget& window)
    : QObject(&window)
    , window_(window)
{
    // Qt keeps no frameless flag beside the title bar's buttons; the frame
    // draws only the close button of its own accord.
    window.setWindowFlags(window.windowType() | Qt::FramelessWindowHint);
    // A scroll area keeps its content within its frame's sides; other
    // windows keep theirs within their margins.
    if (qobject_cast<QAbstractScrollArea*>(&window) != nullptr)
        window.setStyle(new FrameSidesStyle(sides, &window));
    else
        window.setContentsMargins(sides);
    window.installEventFilter(this);
}

QRect WaylandFrame::closeButton() const
{
    return {window_.width() - buttonRightMargin - buttonSize, (sides.top() - buttonSize) / 2, buttonSize,
        buttonSize};
}

Qt::Edges WaylandFrame::edgesAt(QPoint point) const
{
    // The title bar's own top edge is as thin as the other sides.
    Qt::Edges edges;
    if (point.x() < sides.left())
        edges |= Qt::LeftEdge;
    if (point.x() >= window_.width() - sides.right())
        edges |= Qt::RightEdge;
    if (point.y() < sides.left())
        edges |= Qt::TopEdge;
    if (point.y() >= window_.height() - sides.bottom())
        edges |= Qt::BottomEdge;
    return edges;
}

void WaylandFrame::paint()
{
    QPainter painter(&window_);
    const QPalette& palette = window_.palette();
    const QRect whole = window_.rect();
    painter.fillRect(QRect(whole.left(), whole.top(), whole.width(), sides.top()), palette.window());
    painter.fillRect(QRect(0, sides.top(), sides.left(), whole.height()), palette.window());
    painter.fillRect(
        QRect(whole.width() - sides.right(), sides.top(), sides.right(), whole.height()), palette.window());
    painter.fillRect(
        QRect(0, whole.height() - sides.bottom(), whole.width(), sides.bottom()), palette.window());
    // The outline, a pixel wide, where the window ends.
    drawEdges(painter, whole, darkShadow, darkShadow);

    const CaptionColours colours = captionColours(QGuiApplication::palette(), window_.isActiveWindow());
    painter.fillRect(captionBar(), colours.bar);
    int titleLeft = sides.left() + titleGap;
    const QIcon icon = window_.windowIcon();
    if (!icon.isNull()) {
        icon.paint(&painter, QRect(iconLeft, iconTop, iconSize, iconSize));
        titleLeft = iconLeft + iconSize + titleGap;
    }
    painter.setPen(colours.text);
    // The classic face, whatever font a platform theme has given the application.
    painter.setFont(interfaceFont(screenDensity(*window_.screen())));
    const QRect titleBar(titleLeft, 0, closeButton().left() - titleGap - titleLeft, sides.top());
    const QString title
        = painter.fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, titleBar.width());
    painter.drawText(titleBar, Qt::AlignCenter | Qt::TextSingleLine, title);
    paintCloseButton(painter);
}

QRect WaylandFrame::captionBar() const
{
    // Within the sides, as thick all round as the side frames.
    const int side = sides.left();
    return {side, side, window_.width() - 2 * side, sides.top() - side - captionGap};
}

void WaylandFrame::paintCloseButton(QPainter& painter) const
{
    // A button of the face's colour, raised, with its cross in the text's.
    const QRect button = closeButton();
    const QPalette& palette = window_.palette();
    painter.fillRect(button, palette.button());
    drawEdges(painter, button, palette.color(QPalette::Light), darkShadow);

    const QRectF face = button;
    const double cross = face.height() / crossShare;
    const QRectF crossBounds(face.center() - QPointF(cross / 2, cross / 2), QSizeF(cross, cross));
    QPen pen(palette.color(QPalette::ButtonText));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawLine(crossBounds.topLeft(), crossBounds.bottomRight());
    painter.drawLine(crossBounds.bottomLeft(), crossBounds.topRight());
}

void WaylandFrame::pressed(QPoint point)
{
    QWindow* native = window_.windowHandle();
    if (const Qt::Edges edges = edgesAt(point); edges != Qt::Edges())
        native->startSystemResize(edges);
    else if (closeButton().contains(point))
        closePressed_ = true;
    else if (point.y() < sides.top())
        native->startSystemMove();
}

void WaylandFrame::released(QPoint point)
{
    // A press and release on the button closes the window, as a click does.
    const bool clicked = closePressed_ && closeButton().contains(point);
    closePressed_ = false;
    if (clicked)
        window_.close();
}

bool WaylandFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        paint(); // the window's own painting leaves its frame alone
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressed(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            released(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
        window_.update(QRect(0, 0, window_.width(), sides.top()));
        break;
    default:
        break;
    }
    return false;
}

} // namespace platform
