#pragma once

#include <string_view>

namespace platform {

// An auto-sized label takes its caption's extent in its font, one line
// high for each line. An empty caption is measured as one space, so that
// an empty label keeps a line's height and a space's width, as the classic
// label does.
class LabelAutoSize {
public:
    static std::u16string_view measuredText(std::u16string_view caption);
};

} // namespace platform
