#include "rules/FocusOrder.h"

namespace platform {

std::optional<std::size_t> FocusOrder::next(
    std::size_t count, const Focusable& focusable, std::optional<std::size_t> current, bool forward)
{
    if (count == 0)
        return std::nullopt;
    // From outside the order, forward is the first and back the last.
    std::size_t position = current && *current < count ? *current : (forward ? count - 1 : 0);
    for (std::size_t tried = 0; tried < count; ++tried) {
        position = forward ? (position + 1) % count : (position + count - 1) % count;
        if (focusable(position))
            return position;
    }
    return std::nullopt;
}

} // namespace platform
