#pragma once

#include "desktop/Desktop.h"

namespace platform {

// The integration for window systems the program knows nothing special of:
// Qt alone places the window and gives back the keyboard.
class PlainDesktop : public Desktop {
public:
    void beforeApplication() override { }
    void afterApplication() override { }
    std::unique_ptr<WindowPlacement> placement(QWidget& window, QPoint place, QSize outerSize) override;
    void reactivate(QWidget& window) override;
    std::unique_ptr<QObject> keepModal(QWidget& box) override;
    void prepareBox(QWidget& /*box*/, QWidget* /*owner*/) override { }
};

} // namespace platform
