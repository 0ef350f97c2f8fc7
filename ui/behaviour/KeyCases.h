#pragma once

#include <span>

// The window's keys as every platform must take them, one table each, which
// each platform's suite runs through a small driver of its own: the key
// named here is pressed as that platform's keyboard sends it.
namespace behaviour {

struct Stroke {
    enum class Key { Tab, Enter, KeypadEnter, Space, Escape, F1, Left, Right, Up, Down, Letter };

    Key key;
    // For Key::Letter: the letter, in capitals.
    char letter = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// With 100, 50 and 40 in the boxes and the focus on a component, a key
// either calculates (the result shows 200) or leaves the result as it was.
struct ClickCase {
    const char* name;
    const char* focus;
    Stroke stroke;
    bool clicks;
};

// From the focus on a component, a key moves the focus to another, or
// leaves it where it is.
struct FocusCase {
    const char* name;
    const char* from;
    Stroke stroke;
    const char* to;
};

// With "10" in a box, the focus there and its text selected, a key either
// types, replacing the selection, or leaves the text as it was; none of
// these clicks.
struct TypingCase {
    const char* name;
    const char* box;
    Stroke stroke;
    const char* text;
};

std::span<const ClickCase> clickCases();
std::span<const FocusCase> focusCases();
std::span<const TypingCase> typingCases();

} // namespace behaviour
