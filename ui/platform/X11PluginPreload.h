#pragma once

#include <QString>

namespace platform {

// Loads the toolkit's X11 platform plug-in, and the libraries it needs, on
// the main thread before the warm-up threads start, where the toolkit is
// certain to take that plug-in. The toolkit's own load then finds it loaded.
// Every library mapped while another thread of the program runs makes the
// main thread wait for that thread's processor to drop its stale address
// translations; the plug-in's load did so a hundred times and more.
class X11PluginPreload {
public:
    // Whether the environment leaves the toolkit no platform but X11, and
    // its plug-in no folder but the installed one.
    static bool toolkitTakesX11();
    // Where the toolkit takes the plug-in from.
    static QString pluginFile();
    // Loads the plug-in where the toolkit takes it; returns whether it did.
    static bool load();
};

} // namespace platform
