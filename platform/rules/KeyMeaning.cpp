/*
 * Decides what one key press means from its modifiers and whether it falls on a button. Characters
 * and unlisted keys are settled in the first switch; the named keys go on through a shared Alt
 * check to the second.
 */
#include "rules/KeyMeaning.h"

namespace platform {

KeyMeaning meaningOf(const KeyPress& press)
{
    using Key = KeyPress::Key;
    switch (press.key) {
    case Key::Character:
        // With Ctrl a letter is a command, and AltGr's is text.
        if (press.control)
            return KeyMeaning::ComponentsOwn;
        // On a button the bare access key is enough; elsewhere it needs Alt, or the character is
        // left to the component.
        if (press.accessKey && (press.alt || press.onButton))
            return KeyMeaning::ClickAccessKey;
        return press.alt ? KeyMeaning::Window : KeyMeaning::ComponentsOwn;
    case Key::Other:
        return KeyMeaning::ComponentsOwn;
    default:
        break;
    }
    // Comes before the second switch so that Alt with Tab or Space neither moves the focus nor
    // presses a button.
    if (press.alt)
        return KeyMeaning::Window;
    switch (press.key) {
    case Key::Tab:
        if (press.control)
            return KeyMeaning::ComponentsOwn;
        return press.shift ? KeyMeaning::FocusPrevious : KeyMeaning::FocusNext;
    case Key::Enter:
    case Key::KeypadEnter:
        return press.onButton && !press.shift && !press.control ? KeyMeaning::ClickButton
                                                                : KeyMeaning::ComponentsOwn;
    case Key::Space:
        return press.onButton ? KeyMeaning::PressButton : KeyMeaning::ComponentsOwn;
    case Key::Right:
    case Key::Down:
        return press.onButton ? KeyMeaning::FocusNext : KeyMeaning::ComponentsOwn;
    default: // Left, Up
        return press.onButton ? KeyMeaning::FocusPrevious : KeyMeaning::ComponentsOwn;
    }
}

} // namespace platform
