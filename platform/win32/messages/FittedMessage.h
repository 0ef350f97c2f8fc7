#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text of a message box, broken into lines so that the box keeps to the
// screen with its OK button on it, whatever the text: the system's box
// grows with its longest line, and a word wider than the screen, or a text
// of more lines than it has room for, would put the box's edges, and its
// button, beyond the screen's.
class FittedMessage {
public:
    // `withIcon`: the box shows an icon beside its text.
    static std::wstring of(std::string_view text, bool withIcon);
};

} // namespace platform
