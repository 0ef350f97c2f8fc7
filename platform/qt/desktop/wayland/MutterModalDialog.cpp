#include "desktop/wayland/MutterModalDialog.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// The part of gtk_shell1 and gtk_surface1 (version 1) used here: the
// requests up to set_modal, and every event of that version, so that the
// compositor's are read.
extern const wl_interface gtkSurfaceInterface;
const wl_interface* getSurfaceTypes[] = {&gtkSurfaceInterface, &wl_surface_interface};
const wl_interface* noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_message shellRequests[] = {{"get_gtk_surface", "no", getSurfaceTypes}};
const wl_message shellEvents[] = {{"capabilities", "u", noTypes}};
const wl_interface gtkShellInterface = {"gtk_shell1", 1, 1, shellRequests, 1, shellEvents};
const wl_message surfaceRequests[]
    = {{"set_dbus_properties", "?s?s?s?s?s?s", noTypes}, {"set_modal", "", noTypes}};
const wl_message surfaceEvents[] = {{"configure", "a", noTypes}};
const wl_interface gtkSurfaceInterface = {"gtk_surface1", 1, 2, surfaceRequests, 1, surfaceEvents};
constexpr std::uint32_t getGtkSurface = 0;
constexpr std::uint32_t setModal = 1;

// The compositor's gtk_shell1, bound once on Qt's connection in a queue of
// our own, which nothing reads: its few events wait there unread.
wl_proxy* gtkShell(wl_display* display)
{
    static wl_proxy* const shell = [display]() -> wl_proxy* {
        wl_event_queue* queue = wl_display_create_queue(display);
        auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
        wl_registry* registry = wl_display_get_registry(wrapped);
        wl_proxy_wrapper_destroy(wrapped);
        struct Found {
            wl_registry* registry;
            wl_proxy* shell = nullptr;
        } found{registry};
        static const wl_registry_listener listener = {
            [](void* data, wl_registry* announcing, uint32_t name, const char* interface, uint32_t) {
                if (std::strcmp(interface, gtkShellInterface.name) == 0)
                    static_cast<Found*>(data)->shell
                        = static_cast<wl_proxy*>(wl_registry_bind(announcing, name, &gtkShellInterface, 1));
            },
            [](void*, wl_registry*, uint32_t) {},
        };
        wl_registry_add_listener(registry, &listener, &found);
        wl_display_roundtrip_queue(display, queue);
        wl_registry_destroy(registry);
        return found.shell;
    }();
    return shell;
}

} // namespace

MutterModalDialog::MutterModalDialog(QWindow& window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_proxy*>(native->nativeResourceForWindow("surface", &window));
    if (display == nullptr || surface == nullptr)
        return;
    wl_proxy* shell = gtkShell(display);
    if (shell == nullptr)
        return;
    gtkSurface_ = wl_proxy_marshal_constructor(shell, getGtkSurface, &gtkSurfaceInterface, nullptr, surface);
    wl_proxy_marshal(gtkSurface_, setModal);
    wl_display_flush(display);
}

MutterModalDialog::~MutterModalDialog()
{
    // Version 1 has no request that ends it: it is forgotten here only.
    if (gtkSurface_ != nullptr)
        wl_proxy_destroy(gtkSurface_);
}

} // namespace platform
