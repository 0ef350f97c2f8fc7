#include "platform/X11PluginPreload.h"

#include <QLibraryInfo>
#include <QString>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The first platform a list such as "xcb", "xcb:option" or "wayland;xcb" names.
bool namesX11First(const char* platforms)
{
    const std::size_t name = std::strcspn(platforms, ":;");
    return name == 3 && std::strncmp(platforms, "xcb", 3) == 0;
}

} // namespace

bool X11PluginPreload::toolkitTakesX11()
{
    // Plug-in folders of the user's own may hold another build of it.
    if (isSet("QT_PLUGIN_PATH") || isSet("QT_QPA_PLATFORM_PLUGIN_PATH") || !isSet("DISPLAY"))
        return false;
    if (isSet("QT_QPA_PLATFORM"))
        return namesX11First(std::getenv("QT_QPA_PLATFORM"));
    // Without a platform named, the toolkit prefers Wayland in a Wayland session.
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return !isSet("WAYLAND_DISPLAY") && (session == nullptr || std::strcmp(session, "wayland") != 0);
}

bool X11PluginPreload::load()
{
    if (!toolkitTakesX11())
        return false;
    const QString plugin
        = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so");
    // Kept loaded: the toolkit holds the plug-in for the life of the program.
    return dlopen(plugin.toLocal8Bit().constData(), RTLD_LAZY) != nullptr;
}

} // namespace platform
