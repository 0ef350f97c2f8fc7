#pragma once

namespace platform {

// A key as the test platform is given it: the key, and for a letter or a
// digit its character, with the modifiers held.
struct KeyPress {
    enum class Key { Tab, Enter, KeypadEnter, Space, Escape, F1, Left, Right, Up, Down, Character };

    Key key = Key::Character;
    char character = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

} // namespace platform
