/*
 * Answers a role question about the button itself with push button, and passes those about
 * children to the base class.
 */
#include "accessibility/ButtonAccessible.h"

namespace platform {

HRESULT ButtonAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (!isSelf(child))
        return DelegatingAccessible::get_accRole(child, role);
    if (role == nullptr)
        return E_POINTER;
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_PUSHBUTTON;
    return S_OK;
}

} // namespace platform
