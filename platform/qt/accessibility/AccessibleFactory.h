#pragma once

namespace platform {

// What a screen reader is told of the program's own components: a form is
// a window, not the scrolling pane it is made of; a box is read whole; a
// notice is a notification.
class AccessibleFactory {
public:
    // Makes Qt's accessibility ask here first.
    static void install();
};

} // namespace platform
