#pragma once

#include <span>
#include <string_view>

namespace behaviour {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

struct ComponentDesign {
    std::string_view name;
    std::string_view className;
    Rect bounds;
    std::string_view text;
    // 0 where it has the window's font.
    int ownFontHeight;
    std::string_view hint;
    bool showHint;
};

// The form as Uni.ui designs it, read from there when the build makes it,
// so that the layout's cases restate none of it.
struct FormDesign {
    std::string_view title;
    // The place and outer size, frame included.
    Rect frame;
    std::span<const ComponentDesign> components;
};

const FormDesign& formDesign();
// The design of the component of that name; std::out_of_range for none.
const ComponentDesign& designOf(std::string_view name);

} // namespace behaviour
