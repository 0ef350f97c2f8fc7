#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace platform {

// Where the focus goes in a window's tab order, forward or back: to the
// next component that can take it, round from the last to the first.
class FocusOrder {
public:
    // Whether a component of the tab order can take the focus (shown and enabled).
    using Focusable = std::function<bool(std::size_t)>;

    // From the component at current (none: the focus is outside the order)
    // among count, the one the focus goes to; none where none can take it.
    static std::optional<std::size_t> next(
        std::size_t count, const Focusable& focusable, std::optional<std::size_t> current, bool forward);
};

} // namespace platform
