#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

namespace platform {

// Puts one window at its designed place and outer size, frame included: as
// it is mapped, and once more after, where the window manager framed or
// moved it meanwhile. It follows the window's own events; each window
// system's placement says how it places and settles.
class WindowPlacement : public QObject {
public:
    // The window starts at its outer size, the best guess until the frame
    // is known.
    WindowPlacement(QWidget& window, QPoint place, QSize outerSize);

    // The next time the window is shown is its designed showing.
    void placeAtNextShow() { placeWhenShown_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Once the window is polished, just before it is mapped.
    virtual void placeForMapping() = 0;
    // Whenever it is shown, moved, resized or activated.
    virtual void settle() = 0;

    QWidget& window_;
    const QPoint place_;
    const QSize outerSize_;

private:
    bool placeWhenShown_ = false;
};

} // namespace platform
