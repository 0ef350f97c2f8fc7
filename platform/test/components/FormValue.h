#pragma once

#include <string>
#include <variant>

namespace platform {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
};

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Colour&) const = default;
};

// Another component, by its name.
struct ComponentName {
    std::string name;
    bool operator==(const ComponentName&) const = default;
};

// A property's value as the form description gives it.
using FormValue = std::variant<int, bool, std::string, Bounds, Colour, ComponentName>;

} // namespace platform
