#include "messages/EResNotFound.h"

namespace platform {

// Built by concatenation: the name is data, never a format.
EResNotFound::EResNotFound(std::string_view resourceName)
    : message_("Resource " + std::string(resourceName) + " not found")
{
}

} // namespace platform
