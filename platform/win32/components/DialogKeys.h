#pragma once

#include <windows.h>

namespace platform {

class TBitBtn;
class TForm;

// The keys that use a form as a dialog is used, as the key rule tells
// what each means: Tab and the arrows on a button move the focus round
// the tab order, Enter and the access keys click. Every other key is the
// component's own: in a box the arrows move the caret and a letter is
// text. The form's window and each component's hand their keys here from
// their own procedures, so that the keys work in whichever message loop
// takes them, a message box's as well as the program's.
class DialogKeys {
public:
    explicit DialogKeys(const TForm& form)
        : form_(form)
    {
    }

    // A message for the form's window or one of its components'; true when
    // it was a dialog key, now handled, that goes no further.
    bool handled(HWND window, UINT message, WPARAM wParam) const;

private:
    bool handledKeyDown(HWND window, WPARAM key) const;
    bool handledCharacter(wchar_t character, bool alt) const;
    // Moves the focus to the next (or previous) component in tab order,
    // round from the last to the first.
    void selectNext(bool forward) const;
    TBitBtn* focusedButton() const;
    TBitBtn* buttonWithAccessKey(wchar_t key) const;

    const TForm& form_;
};

} // namespace platform
