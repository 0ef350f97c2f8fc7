#pragma once

namespace platform {

// An edit box's height follows its font: the line, and above and below it
// the sunken border and a margin, eight of the system's thin borders in
// all; 21 pixels at the design font.
class EditHeight {
public:
    static int of(int lineHeight, int thinBorderHeight) { return lineHeight + 8 * thinBorderHeight; }
};

} // namespace platform
