#include "desktop/x11/X11PluginPreload.h"

#include <QByteArray>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>

#include <dlfcn.h>

namespace platform {

bool X11PluginPreload::qtTakesX11()
{
    // Plug-in folders of the user's own may hold another build of it.
    if (!qEnvironmentVariableIsEmpty("QT_PLUGIN_PATH")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH")
        || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // A list such as "xcb", "xcb:option" or "wayland;xcb": the first name counts.
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (!platforms.isEmpty())
        return platforms.split(';').first().split(':').first() == "xcb";
    // Without a platform named, Qt prefers Wayland in a Wayland session.
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland";
}

QString X11PluginPreload::pluginFile()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so");
}

bool X11PluginPreload::load()
{
    if (!qtTakesX11())
        return false;
    // Kept loaded: Qt holds the plug-in for the life of the program.
    return dlopen(pluginFile().toLocal8Bit().constData(), RTLD_LAZY) != nullptr;
}

} // namespace platform
