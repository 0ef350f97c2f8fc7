#pragma once

#include <QString>

namespace platform {

// Loads Qt's X11 platform plug-in, and the libraries it needs, on the main
// thread before the warm-up threads start, where Qt is certain to take that
// plug-in; Qt's own load then finds it loaded. A library mapped while
// another thread runs stalls the main thread.
class X11PluginPreload {
public:
    // Whether the environment leaves Qt no platform but X11, and
    // its plug-in no folder but the installed one.
    static bool qtTakesX11();
    // Where Qt takes the plug-in from.
    static QString pluginFile();
    // Loads the plug-in where Qt takes it; returns whether it did.
    static bool load();
};

} // namespace platform
