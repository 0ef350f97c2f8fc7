#pragma once

struct xcb_connection_t;

namespace platform {

// Qt's connection to the X11 display; null where Qt runs on another platform.
xcb_connection_t* x11Connection();

} // namespace platform
