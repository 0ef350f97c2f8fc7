#pragma once

#include "desktop/WindowPlacement.h"

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <optional>

class QWidget;

namespace platform {

// Placement where the program can only ask Qt: the window is moved to its
// place as it is shown, and sized to its outer size once Qt knows the
// frame's sides (with its own frame on Wayland, or once a window manager
// has framed it).
class PlainPlacement : public WindowPlacement {
public:
    PlainPlacement(QWidget& window, QPoint place, QSize outerSize);

    void placeAtNextShow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settle();

    QWidget& window_;
    QPoint place_;
    QSize outerSize_;
    bool placeWhenShown_ = false;
    bool sized_ = false;
};

} // namespace platform
