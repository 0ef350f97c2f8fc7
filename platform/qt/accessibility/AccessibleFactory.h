#pragma once

namespace platform {

// What a screen reader is told of the program's own components: a form is
// a window, not the scrolling pane it is made of; a box is read whole, and
// tells of its changes; a notice is a notification.
class AccessibleFactory {
public:
    // Makes Qt's accessibility ask here first, and the boxes tell their changes here.
    static void install();
};

} // namespace platform
