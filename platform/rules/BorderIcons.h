#pragma once

#include <string_view>

namespace platform {

// The buttons a form's title bar offers, from the form's set of names
// ("biSystemMenu, biMinimize"): each name is trimmed of the spaces round
// it, and a name the set does not know is refused with EReadError, as an
// unknown property is.
struct BorderIcons {
    bool systemMenu = false;
    bool minimize = false;
    bool maximize = false;

    static BorderIcons parse(std::string_view names);

    bool operator==(const BorderIcons&) const = default;
};

} // namespace platform
