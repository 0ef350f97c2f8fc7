/*
 * Finds a form description among the running executable's raw data resources and returns it
 * without copying.
 */
#include "form/FormResource.h"

#include "messages/EResNotFound.h"
#include "text/WideText.h"

#include <windows.h>

namespace platform {

std::string_view FormResource::text(std::string_view name)
{
    HMODULE const program = GetModuleHandleW(nullptr);
    HRSRC const found = FindResourceW(program, widened(name).c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL const loaded = found != nullptr ? LoadResource(program, found) : nullptr;
    if (loaded == nullptr)
        throw EResNotFound(name);
    // The view points into the loaded module and needs no freeing; its length comes from the
    // resource, not from a terminator.
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(program, found)};
}

} // namespace platform
