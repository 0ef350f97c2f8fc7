#pragma once

#include <string_view>

namespace platform {

// A form description the program carries as a resource (RCDATA).
class FormResource {
public:
    // The description's text, as long as the program runs; raises
    // EResNotFound where the program has none of that name.
    static std::string_view text(std::string_view name);
};

} // namespace platform
