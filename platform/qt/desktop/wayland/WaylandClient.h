#pragma once

#include <wayland-client.h>

#include <cstdint>

namespace platform {

// The calls of the Wayland client library that the program makes, taken
// from the library that Qt's Wayland support has loaded. Linked in, the
// library and those it needs would be loaded at every start, on X11 too.
// Only the library's own functions are called through here: the protocol
// header's inline ones would link it.
class WaylandClient {
public:
    // The library's calls, or null where Qt has not loaded it.
    static const WaylandClient* loaded();

    // wl_display.get_registry, and wl_registry.bind.
    wl_registry* registryOf(wl_display* display) const;
    wl_proxy* bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
        std::uint32_t version) const;
    void listen(wl_registry* registry, const wl_registry_listener& listener, void* data) const;
    void destroy(wl_registry* registry) const;

    decltype(&wl_display_connect) displayConnect;
    decltype(&wl_display_disconnect) displayDisconnect;
    decltype(&wl_display_roundtrip) displayRoundtrip;
    decltype(&wl_display_roundtrip_queue) displayRoundtripQueue;
    decltype(&wl_display_create_queue) displayCreateQueue;
    decltype(&wl_display_flush) displayFlush;
    decltype(&wl_proxy_create_wrapper) proxyCreateWrapper;
    decltype(&wl_proxy_wrapper_destroy) proxyWrapperDestroy;
    decltype(&wl_proxy_set_queue) proxySetQueue;
    decltype(&wl_proxy_marshal_flags) proxyMarshalFlags;
    decltype(&wl_proxy_add_listener) proxyAddListener;
    decltype(&wl_proxy_destroy) proxyDestroy;
    decltype(&wl_proxy_get_version) proxyGetVersion;
    const wl_interface* registryInterface;
    const wl_interface* surfaceInterface;
};

} // namespace platform
