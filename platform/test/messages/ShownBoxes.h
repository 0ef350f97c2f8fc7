#pragma once

#include <string>
#include <vector>

namespace platform {

// The message boxes shown, in order, each as its text and caption: the
// test platform's screen, which its tests read and clear.
class ShownBoxes {
public:
    struct Box {
        std::string text;
        std::string caption;
        bool operator==(const Box&) const = default;
    };

    static void show(Box box);
    static const std::vector<Box>& all();
    static void clear();
};

} // namespace platform
