/*
 * Finds the Wayland client library's functions at run time and builds the registry requests on
 * them. loaded() comes first: it gives a table only when each symbol was found, so a caller tests
 * one pointer and may then use any member. The other methods send their requests through that
 * table.
 */
#include "desktop/wayland/WaylandClient.h"

#include <dlfcn.h>

#include <optional>

namespace platform {

namespace {

// Symbol is deduced from the member to fill, so the address takes that member's type, be it a
// function or interface data.
template <class Symbol> bool take(void* library, const char* name, Symbol& symbol)
{
    symbol = reinterpret_cast<Symbol>(dlsym(library, name));
    return symbol != nullptr;
}

std::optional<WaylandClient> resolved()
{
    // Already loaded, or not to be had: nothing is loaded here.
    void* const library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr)
        return std::nullopt;
    WaylandClient client{};
    // The chain stops at the first missing symbol and leaves the later members null; such a table
    // is not given out.
    const bool complete = take(library, "wl_display_connect", client.displayConnect)
        && take(library, "wl_display_disconnect", client.displayDisconnect)
        && take(library, "wl_display_roundtrip", client.displayRoundtrip)
        && take(library, "wl_display_roundtrip_queue", client.displayRoundtripQueue)
        && take(library, "wl_display_create_queue", client.displayCreateQueue)
        && take(library, "wl_display_flush", client.displayFlush)
        && take(library, "wl_proxy_create_wrapper", client.proxyCreateWrapper)
        && take(library, "wl_proxy_wrapper_destroy", client.proxyWrapperDestroy)
        && take(library, "wl_proxy_set_queue", client.proxySetQueue)
        && take(library, "wl_proxy_marshal_flags", client.proxyMarshalFlags)
        && take(library, "wl_proxy_add_listener", client.proxyAddListener)
        && take(library, "wl_proxy_destroy", client.proxyDestroy)
        && take(library, "wl_proxy_get_version", client.proxyGetVersion)
        && take(library, "wl_registry_interface", client.registryInterface)
        && take(library, "wl_surface_interface", client.surfaceInterface);
    // Qt keeps the library loaded for the life of the program.
    dlclose(library);
    if (!complete)
        return std::nullopt;
    return client;
}

wl_proxy* asProxy(void* object)
{
    return static_cast<wl_proxy*>(object);
}

} // namespace

const WaylandClient* WaylandClient::loaded()
{
    // Resolved once: a first call made before Qt has loaded the library fixes the answer at null
    // for the whole run.
    static const std::optional<WaylandClient> client = resolved();
    return client ? &*client : nullptr;
}

wl_registry* WaylandClient::registryOf(wl_display* display) const
{
    wl_proxy* const proxy = asProxy(display);
    return reinterpret_cast<wl_registry*>(proxyMarshalFlags(
        proxy, WL_DISPLAY_GET_REGISTRY, registryInterface, proxyGetVersion(proxy), 0, nullptr));
}

wl_proxy* WaylandClient::bind(
    wl_registry* registry, std::uint32_t name, const wl_interface* interface, std::uint32_t version) const
{
    // The bind request does not fix the new object's type, so the interface's name and version are
    // sent with it. The closing null stands in for the new object's id, which the library fills
    // in.
    return proxyMarshalFlags(
        asProxy(registry), WL_REGISTRY_BIND, interface, version, 0, name, interface->name, version, nullptr);
}

// The library keeps both pointers without copying, so the listener and data must outlast the last
// dispatch of the registry's events.
void WaylandClient::listen(wl_registry* registry, const wl_registry_listener& listener, void* data) const
{
    // The listener is a table of the event handlers, as the library takes it.
    proxyAddListener(asProxy(registry),
        reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&listener)), data);
}

void WaylandClient::destroy(wl_registry* registry) const
{
    proxyDestroy(asProxy(registry));
}

} // namespace platform
