#pragma once

#include <windows.h>

namespace platform {

class TBitBtn;
class TForm;

// The keys that use a form as a dialog is used: Tab and Shift+Tab move the
// focus round the tab order, and so do the arrows on a button (Right and
// Down forward, Left and Up back); Enter on a button clicks it, unless
// Shift, Ctrl or Alt is held, and so does a button's access key, with Alt
// anywhere in the form and alone on the button. Every other key is the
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
    bool handledAccessKey(wchar_t character) const;
    // Moves the focus to the next (or previous) component in tab order,
    // round from the last to the first.
    void selectNext(bool forward) const;
    TBitBtn* focusedButton() const;
    TBitBtn* buttonWithAccessKey(wchar_t key) const;

    const TForm& form_;
};

} // namespace platform
