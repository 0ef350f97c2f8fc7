#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How a message box's text keeps to the screen, so that the box and its OK
// button stay in view whatever the text: it is broken into lines at spaces
// where it can, and anywhere in a word too long for a line, so that a long
// number shows whole; a text that takes more lines than the box has room
// for gives its middle way to a line of one "…", so that its beginning and
// its end still show. Only line breaks are added, and only where the text
// is broken; a line break of the text's own is kept.
class MessageFitting {
public:
    // The room a box gives its text.
    struct Room {
        int width; // pixels of a line
        int lines;
    };

    // The width in pixels of a run of text, as the box will draw it.
    using TextWidth = std::function<int(std::u16string_view)>;

    // The room on a screen of this size: a box no wider than the screen
    // less 480 pixels, within readable bounds (200 to 1000), less what it
    // takes beside the text (icon, margins), and its text at most a third of
    // the screen high, in at least three lines of `lineHeight` pixels.
    static Room roomOnScreen(int screenWidth, int screenHeight, int besideText, int lineHeight);

    MessageFitting(Room room, TextWidth width);

    // The text broken into lines joined by "\n", at most the room's many,
    // none wider than the room but for a single character wider than it.
    std::u16string fitted(std::u16string_view text) const;

private:
    // The text's first lines, at most `most` of them.
    std::vector<std::u16string_view> brokenLines(std::u16string_view text, std::size_t most) const;
    std::size_t lineLength(std::u16string_view text) const;
    std::size_t longestFittingPart(std::u16string_view word) const;

    Room room_;
    TextWidth width_;
};

} // namespace platform
