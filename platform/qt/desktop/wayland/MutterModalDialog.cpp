#include "desktop/wayland/MutterModalDialog.h"

#include "desktop/wayland/WaylandClient.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// The part of gtk_shell1 and gtk_surface1 (version 1) used here: the
// requests up to set_modal, and every event of that version, so that the
// compositor's are read.
// The surface's interface is the library's, filled in once it is known.
extern const wl_interface gtkSurfaceInterface;
const wl_interface* getSurfaceTypes[] = {&gtkSurfaceInterface, nullptr};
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
wl_proxy* gtkShell(const WaylandClient& wayland, wl_display* display)
{
    static wl_proxy* const shell = [&wayland, display]() -> wl_proxy* {
        getSurfaceTypes[1] = wayland.surfaceInterface;
        wl_event_queue* queue = wayland.displayCreateQueue(display);
        auto* wrapped = static_cast<wl_display*>(wayland.proxyCreateWrapper(display));
        wayland.proxySetQueue(reinterpret_cast<wl_proxy*>(wrapped), queue);
        wl_registry* registry = wayland.registryOf(wrapped);
        wayland.proxyWrapperDestroy(wrapped);
        struct Found {
            const WaylandClient& wayland;
            wl_proxy* shell = nullptr;
        } found{wayland};
        static const wl_registry_listener listener = {
            [](void* data, wl_registry* announcing, uint32_t name, const char* interface, uint32_t) {
                auto& seen = *static_cast<Found*>(data);
                if (std::strcmp(interface, gtkShellInterface.name) == 0)
                    seen.shell = seen.wayland.bind(announcing, name, &gtkShellInterface, 1);
            },
            [](void*, wl_registry*, uint32_t) {},
        };
        wayland.listen(registry, listener, &found);
        wayland.displayRoundtripQueue(display, queue);
        wayland.destroy(registry);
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
    const WaylandClient* wayland = WaylandClient::loaded();
    if (display == nullptr || surface == nullptr || wayland == nullptr)
        return;
    wl_proxy* shell = gtkShell(*wayland, display);
    if (shell == nullptr)
        return;
    gtkSurface_ = wayland->proxyMarshalFlags(
        shell, getGtkSurface, &gtkSurfaceInterface, wayland->proxyGetVersion(shell), 0, nullptr, surface);
    wayland->proxyMarshalFlags(gtkSurface_, setModal, nullptr, wayland->proxyGetVersion(gtkSurface_), 0);
    wayland->displayFlush(display);
}

MutterModalDialog::~MutterModalDialog()
{
    // Version 1 has no request that ends it: it is forgotten here only.
    if (gtkSurface_ != nullptr)
        WaylandClient::loaded()->proxyDestroy(gtkSurface_);
}

} // namespace platform
