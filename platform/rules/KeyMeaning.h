#pragma once

namespace platform {

// A key pressed in the window, as every platform describes it.
struct KeyPress {
    enum class Key { Tab, Enter, KeypadEnter, Space, Left, Right, Up, Down, Character, Other };

    Key key = Key::Other;
    bool shift = false;
    bool control = false; // Ctrl, or any other modifier that makes a key a command
    bool alt = false; // not AltGr, whose letters are text
    bool onButton = false; // the focus is on a button, not in a box
    bool accessKey = false; // a character that is an enabled button's access key, in either case
};

enum class KeyMeaning {
    ComponentsOwn, // the box's (text, the caret) or the button's: nothing
    PressButton, // the focused button is down while the key is, and clicks when it is let go
    ClickButton, // the focused button
    ClickAccessKey, // the button whose access key it is
    FocusNext, // in tab order, round from the last to the first
    FocusPrevious,
    Window, // types nothing and goes on to the window
};

// What a key means, as a dialog's keys do: Tab and Shift+Tab move the
// focus round, and so do the arrows on a button; Enter (the keypad's too)
// clicks the focused button unless Shift or Ctrl is held, Space presses
// it; a button's access key clicks it with Alt anywhere, and alone on a
// button, where a letter is no text. While Alt is held any other key
// types nothing and goes on to the window.
KeyMeaning meaningOf(const KeyPress& press);

} // namespace platform
