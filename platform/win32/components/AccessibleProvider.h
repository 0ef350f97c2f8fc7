#pragma once

#include <windows.h>

namespace platform {

class TControl;
class TForm;
class TWinControl;

// What screen readers learn of the components, through Microsoft Active
// Accessibility. The components ask it when a screen reader asks them
// (WM_GETOBJECT) and tell it of what changes; the accessibility module
// provides it, so that the components do not depend on it.
class AccessibleProvider {
public:
    virtual ~AccessibleProvider() = default;

    static void install(AccessibleProvider* provider);
    static AccessibleProvider* installed();

    // The answers to WM_GETOBJECT for the client areas of a form and of a
    // component's window; 0 where the system's own object will do.
    virtual LRESULT formClient(TForm& form, WPARAM flags) = 0;
    virtual LRESULT controlClient(TWinControl& control, WPARAM flags) = 0;
    // A component's caption, and so its accessible name, has changed.
    virtual void captionChanged(TControl& control) = 0;
    // The form has a new announcement for screen readers to speak unprompted.
    virtual void announced(TForm& form) = 0;

private:
    static AccessibleProvider* installed_;
};

} // namespace platform
