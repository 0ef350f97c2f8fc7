/*
 * Finds an event's handler by exact, case-sensitive name and returns a copy, so later changes to
 * the map leave it alone.
 */
#include "rules/FormHandlers.h"

#include "errors/EReadError.h"

namespace platform {

std::function<void()> handlerNamed(const Handlers& handlers, std::string_view name)
{
    if (name.empty())
        return {};
    const auto found = handlers.find(name);
    if (found == handlers.end())
        throw EReadError("Method " + std::string(name) + " not found");
    return found->second;
}

} // namespace platform
