#pragma once

#include "behaviour/FormDesign.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace behaviour {

// The window as a platform's suite sees it shown: its components in the
// order they were made, each one's bounds in the client and its text.
class ShownLayout {
public:
    virtual ~ShownLayout() = default;

    virtual std::vector<std::string> componentNames() const = 0;
    virtual std::optional<Rect> boundsOf(std::string_view name) const = 0;
    virtual std::string textOf(std::string_view name) const = 0;
    // The hint the pointer resting on it would show: none where it shows none.
    virtual std::string hintOf(std::string_view name) const = 0;
    // Where the form puts designed bounds on this screen: the bounds
    // themselves at the density the form was designed at.
    virtual Rect scaled(Rect designed) const = 0;
};

// How the window departs from its design, one line each; none when it is
// laid out as designed. Every component is made in the form's order, at
// its designed place with its designed text; the button and the frame have
// their designed size, a box its designed width, and its designed height
// at the design's density, and each shows the hint it is designed to show.
// A label's size is its text's, which each platform measures in its own
// fonts.
std::vector<std::string> layoutMismatches(const ShownLayout& shown);

} // namespace behaviour
