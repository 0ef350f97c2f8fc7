#include "desktop/wayland/WaylandDesktop.h"

#include "desktop/plain/PlainPlacement.h"
#include "desktop/wayland/ApplicationModality.h"
#include "desktop/wayland/WaylandFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {

WaylandDesktop& WaylandDesktop::instance()
{
    static WaylandDesktop desktop;
    return desktop;
}

bool WaylandDesktop::running()
{
    return qGuiApp != nullptr && QGuiApplication::platformName() == QLatin1String("wayland");
}

std::unique_ptr<WindowPlacement> WaylandDesktop::placement(QWidget& window, QPoint place, QSize outerSize)
{
    if (WaylandFrame::needed())
        new WaylandFrame(window);
    return std::make_unique<PlainPlacement>(window, place, outerSize);
}

void WaylandDesktop::reactivate(QWidget& window)
{
    window.activateWindow();
}

std::unique_ptr<QObject> WaylandDesktop::keepModal(QWidget& box)
{
    // Qt's modality drops the keys of the windows it blocks; the box's own
    // takes them.
    box.setWindowModality(Qt::NonModal);
    return std::make_unique<ApplicationModality>(box);
}

void WaylandDesktop::prepareBox(QWidget& box, QWidget* owner)
{
    if (WaylandFrame::needed())
        new WaylandFrame(box);
    // Qt names a box's parent to the compositor only for a box with a
    // parent widget, which would make the box that window's.
    if (owner == nullptr)
        return;
    box.winId();
    box.windowHandle()->setTransientParent(owner->windowHandle());
}

} // namespace platform
