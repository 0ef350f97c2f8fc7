/*
 * Answers a window's request for its accessible object by wrapping the system's own object in one
 * of ours, chosen by the kind of component, and raises events when something changes. Events name
 * a child by its number, taken from a FormChildren built on the spot so that it matches the form
 * as it is now.
 */
#include "accessibility/WindowsAccessibility.h"

#include "accessibility/ButtonAccessible.h"
#include "accessibility/EditAccessible.h"
#include "accessibility/FormAccessible.h"
#include "accessibility/FormChildren.h"
#include "accessibility/Oleacc.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TForm.h"

namespace platform {

namespace {

// Hands over an object made on the system's own for the window's client area.
template <class Accessible> LRESULT handOver(HWND window, WPARAM flags)
{
    const Oleacc* const libraries = Oleacc::get();
    if (libraries == nullptr)
        return 0;
    IAccessible* const standard = libraries->standardObject(window, OBJID_CLIENT);
    if (standard == nullptr)
        return 0;
    auto* const object = new Accessible(standard, window);
    standard->Release();
    // LresultFromObject takes a reference of its own, so the one held here is dropped afterwards
    // whether or not it succeeded.
    const LRESULT result = libraries->resultFromObject(flags, object);
    object->Release();
    return result;
}

} // namespace

LRESULT WindowsAccessibility::formClient(TForm& form, WPARAM flags)
{
    return handOver<FormAccessible>(form.handle(), flags);
}

LRESULT WindowsAccessibility::controlClient(TWinControl& control, WPARAM flags)
{
    if (dynamic_cast<TEdit*>(&control) != nullptr)
        return handOver<EditAccessible>(control.handle(), flags);
    if (dynamic_cast<TBitBtn*>(&control) != nullptr)
        return handOver<ButtonAccessible>(control.handle(), flags);
    return 0;
}

void WindowsAccessibility::captionChanged(TControl& control)
{
    // Without a window there is nothing to raise an event on.
    const TForm& form = control.owner().form();
    if (form.handle() == nullptr)
        return;
    // A control that is no accessible child has number 0, which in an event would mean the form
    // itself, so none is raised.
    if (const LONG number = FormChildren(form).numberOf(control))
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, form.handle(), OBJID_CLIENT, number);
}

void WindowsAccessibility::announced(TForm& form)
{
    // The form's object gives the text as the name of an alert among its children.
    if (form.handle() != nullptr)
        NotifyWinEvent(
            EVENT_SYSTEM_ALERT, form.handle(), OBJID_CLIENT, FormChildren(form).announcementNumber());
}

} // namespace platform
