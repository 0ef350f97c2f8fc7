#include "desktop/plain/PlainDesktop.h"

#include "desktop/plain/PlainPlacement.h"

#include <QWidget>

namespace platform {

Desktop& Desktop::instance()
{
    static PlainDesktop desktop;
    return desktop;
}

std::unique_ptr<WindowPlacement> PlainDesktop::placement(QWidget& window, QPoint place, QSize outerSize)
{
    return std::make_unique<PlainPlacement>(window, place, outerSize);
}

void PlainDesktop::reactivate(QWidget& window)
{
    window.activateWindow();
}

} // namespace platform
