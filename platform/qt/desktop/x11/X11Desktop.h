#pragma once

#include "desktop/Desktop.h"
#include "startup/FontConfigWarmUp.h"
#include "startup/SessionBusWarmUp.h"

#include <optional>

namespace platform {

// The integration for X11, where the program talks to the window manager
// itself: the frame's sides are asked for while the window is built, the
// keyboard is taken back from a closing box at once, and the start is
// sped up. Where the program finds no X11 display, it behaves as the plain
// integration.
class X11Desktop : public Desktop {
public:
    void beforeApplication() override;
    void afterApplication() override;
    std::unique_ptr<WindowPlacement> placement(QWidget& window, QPoint place, QSize outerSize) override;
    void reactivate(QWidget& window) override;
    std::unique_ptr<QObject> keepModal(QWidget& box) override;
    void prepareBox(QWidget& box, QWidget* owner) override;

private:
    std::optional<SessionBusWarmUp> sessionBus_;
    std::optional<FontConfigWarmUp> fontConfig_;
};

} // namespace platform
