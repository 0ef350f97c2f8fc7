#pragma once

#include "desktop/Desktop.h"

namespace platform {

// The integration where Qt runs on a Wayland compositor, which places every
// window itself and gives the keyboard to whichever window is clicked.
// Where the compositor draws no frames, each window draws its own
// (WaylandFrame); a box modal for the application keeps the keys of the
// windows it blocks (ApplicationModality); each box names the window it
// tells of as its parent.
class WaylandDesktop : public Desktop {
public:
    static WaylandDesktop& instance();
    // Whether Qt runs on Wayland; false until the application object stands.
    static bool running();

    void beforeApplication() override { }
    void afterApplication() override { }
    std::unique_ptr<WindowPlacement> placement(QWidget& window, QPoint place, QSize outerSize) override;
    void reactivate(QWidget& window) override;
    std::unique_ptr<QObject> keepModal(QWidget& box) override;
    void prepareBox(QWidget& box, QWidget* owner) override;
};

} // namespace platform
