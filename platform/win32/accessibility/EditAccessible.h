#pragma once

#include "accessibility/DelegatingAccessible.h"

namespace platform {

class TEdit;

// A box as a screen reader finds it: the system's object for an edit
// control (its text as the value, its caret and selection), named by the
// label that names the box in the form, which the system cannot find,
// that label having no window; its hint is its description.
class EditAccessible : public DelegatingAccessible {
public:
    EditAccessible(IAccessible* standard, HWND edit);

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;

private:
    // The box, while it is there.
    const TEdit* edit() const;
};

} // namespace platform
