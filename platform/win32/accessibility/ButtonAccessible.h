#pragma once

#include "accessibility/DelegatingAccessible.h"

namespace platform {

// The button as a screen reader finds it: the system's object for it (its
// caption as its name, its access key), always a push button, which the
// system's object for an owner-drawn button does not say everywhere
// (Wine's gives a plain client area).
class ButtonAccessible : public DelegatingAccessible {
public:
    using DelegatingAccessible::DelegatingAccessible;

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
};

} // namespace platform
