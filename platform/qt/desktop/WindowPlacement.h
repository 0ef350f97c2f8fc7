#pragma once

#include <QObject>

namespace platform {

// Puts one window at its designed place and outer size, frame included: as
// it is mapped, and once more after, where the window manager framed or
// moved it meanwhile. It follows the window's own events.
class WindowPlacement : public QObject {
public:
    using QObject::QObject;

    // The next time the window is shown is its designed showing.
    virtual void placeAtNextShow() = 0;
};

} // namespace platform
