/*
 * Answers a screen reader's calls about a form whose children are numbered from 1. Questions about
 * a child go through about(), which picks who answers: the system's object for the form, the
 * object of a component's window, or a small answer given here for painted labels and the
 * announcement. Calls that hand out a child use childVariant() instead, which gives a number or an
 * object. Objects fetched from Oleacc carry a reference, which about() releases and childVariant()
 * passes to the caller.
 */
#include "accessibility/FormAccessible.h"

#include "accessibility/FormChildren.h"
#include "accessibility/Oleacc.h"
#include "components/TForm.h"
#include "components/TLabel.h"
#include "text/WideText.h"

namespace platform {

namespace {

// Starts from a zeroed variant; a VT_I4 value owns nothing, so the receiver has nothing to
// release.
VARIANT numberVariant(LONG number)
{
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = number;
    return variant;
}

RECT onScreen(const TControl& component, HWND form)
{
    RECT place = component.placeOnClient();
    // The rectangle is mapped as its two corner points, and a null target window means the screen.
    // With the client area's corner at (100, 200), a place from (10, 20) to (60, 40) becomes (110,
    // 220) to (160, 240).
    MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

} // namespace

FormAccessible::FormAccessible(IAccessible* standard, HWND form)
    : DelegatingAccessible(standard, form)
{
}

// Looked up by window on each call and never stored; it may be null, so every caller tests it
// before use.
const TForm* FormAccessible::form() const
{
    return TForm::ofWindow(window());
}

// `own` gets the label, or null for the announcement, and `question` gets an object with the child
// number to ask it about. Callers check their output pointers first, because both write through
// them.
template <class Own, class Question>
HRESULT FormAccessible::about(const VARIANT& child, Own own, Question question) const
{
    // Asked before the form is looked up, so questions about the client area itself are still
    // answered once the form is gone.
    if (isSelf(child))
        return question(inner(), child);
    const TForm* const form = this->form();
    if (form == nullptr || child.vt != VT_I4)
        return E_INVALIDARG;
    const FormChildren children(*form);
    // Has to come before the component lookup, where a null component is refused as an unknown
    // number.
    if (children.isAnnouncement(child.lVal))
        return own(nullptr, *form);
    const TControl* const component = children.component(child.lVal);
    if (component == nullptr)
        return E_INVALIDARG;
    if (component->handle() == nullptr)
        return own(component, *form);
    IAccessible* const object = Oleacc::get()->clientObject(component->handle());
    if (object == nullptr)
        return E_FAIL;
    // The number belongs to the form's own counting, so it is replaced: child 3 of the form, if it
    // is a box, is "self" to the box's object, which would take 3 for a child of its own.
    const HRESULT result = question(*object, numberVariant(CHILDID_SELF));
    // Released only after the question, on success and failure alike, as the reference was taken
    // for this one call.
    object->Release();
    return result;
}

// Empty when the form is gone, the number lies outside 1 to the count, or a window's object cannot
// be had; callers turn this into their own result code.
std::optional<VARIANT> FormAccessible::childVariant(LONG child) const
{
    const TForm* const form = this->form();
    if (form == nullptr)
        return std::nullopt;
    const FormChildren children(*form);
    if (child < 1 || child > children.count())
        return std::nullopt;
    const TControl* const component = children.component(child);
    // Within the range, a null component is the announcement; like a label it has no object of its
    // own and is known by its number.
    if (component == nullptr || component->handle() == nullptr)
        return numberVariant(child);
    IAccessible* const object = Oleacc::get()->clientObject(component->handle());
    if (object == nullptr)
        return std::nullopt;
    // The reference is not released here but goes with the variant, so whoever receives it must
    // pass it on or release it.
    VARIANT variant{};
    variant.vt = VT_DISPATCH;
    variant.pdispVal = object;
    return variant;
}

HRESULT FormAccessible::get_accChildCount(LONG* count)
{
    // Without a form the system's object counts the children instead, and the null check below is
    // left to that path.
    const TForm* const form = this->form();
    if (form == nullptr)
        return DelegatingAccessible::get_accChildCount(count);
    if (count == nullptr)
        return E_POINTER;
    *count = FormChildren(*form).count();
    return S_OK;
}

HRESULT FormAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    // The form is not its own child, so "self" is refused along with anything that is not a
    // number.
    if (child.vt != VT_I4 || isSelf(child))
        return E_INVALIDARG;
    // For a window the object goes out with its reference. For a label or the announcement the
    // output stays null and S_FALSE tells the caller to keep asking this object by number.
    const std::optional<VARIANT> found = childVariant(child.lVal);
    if (!found)
        return E_INVALIDARG;
    if (found->vt != VT_DISPATCH)
        return S_FALSE; // an element of this object, answered by number
    *object = found->pdispVal;
    return S_OK;
}

HRESULT FormAccessible::get_accName(VARIANT child, BSTR* name)
{
    if (name == nullptr)
        return E_POINTER;
    return about(
        child,
        [name](const TControl* label, const TForm& form) {
            // The cast relies on about() passing only components without a window, which on this
            // form are the labels; null stands for the announcement, whose text comes from the
            // form.
            const std::string& text
                = label != nullptr ? static_cast<const TLabel*>(label)->Caption() : form.announcement();
            return giveString(widened(text).c_str(), name);
        },
        [name](IAccessible& object, VARIANT self) { return object.get_accName(self, name); });
}

// Labels and the announcement have no value: the output is nulled, so the caller is left with no
// stale string to free, and the code says the property is not supported. The other text properties
// below answer in the same way.
HRESULT FormAccessible::get_accValue(VARIANT child, BSTR* value)
{
    if (value == nullptr)
        return E_POINTER;
    return about(
        child,
        [value](const TControl*, const TForm&) {
            *value = nullptr;
            return DISP_E_MEMBERNOTFOUND;
        },
        [value](IAccessible& object, VARIANT self) { return object.get_accValue(self, value); });
}

HRESULT FormAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    if (description == nullptr)
        return E_POINTER;
    return about(
        child,
        [description](const TControl*, const TForm&) {
            *description = nullptr;
            return DISP_E_MEMBERNOTFOUND;
        },
        [description](
            IAccessible& object, VARIANT self) { return object.get_accDescription(self, description); });
}

HRESULT FormAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (role == nullptr)
        return E_POINTER;
    // A component with a window gives the role from its own object; only the two kinds without one
    // are decided here, the announcement as an alert.
    return about(
        child,
        [role](const TControl* label, const TForm&) {
            *role = numberVariant(label != nullptr ? ROLE_SYSTEM_STATICTEXT : ROLE_SYSTEM_ALERT);
            return S_OK;
        },
        [role](IAccessible& object, VARIANT self) { return object.get_accRole(self, role); });
}

HRESULT FormAccessible::get_accState(VARIANT child, VARIANT* state)
{
    if (state == nullptr)
        return E_POINTER;
    // Neither a label nor the announcement can take the focus or input, so both report read-only
    // and nothing more.
    return about(
        child,
        [state](const TControl*, const TForm&) {
            *state = numberVariant(STATE_SYSTEM_READONLY);
            return S_OK;
        },
        [state](IAccessible& object, VARIANT self) { return object.get_accState(self, state); });
}

HRESULT FormAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    if (help == nullptr)
        return E_POINTER;
    return about(
        child,
        [help](const TControl*, const TForm&) {
            *help = nullptr;
            return DISP_E_MEMBERNOTFOUND;
        },
        [help](IAccessible& object, VARIANT self) { return object.get_accHelp(self, help); });
}

HRESULT FormAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic)
{
    if (file == nullptr || topic == nullptr)
        return E_POINTER;
    // For a label only the file is cleared; the topic number is left as the caller had it.
    return about(
        child,
        [file](const TControl*, const TForm&) {
            *file = nullptr;
            return DISP_E_MEMBERNOTFOUND;
        },
        [file, topic](
            IAccessible& object, VARIANT self) { return object.get_accHelpTopic(file, self, topic); });
}

HRESULT FormAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    if (shortcut == nullptr)
        return E_POINTER;
    return about(
        child,
        [shortcut](const TControl*, const TForm&) {
            *shortcut = nullptr;
            return DISP_E_MEMBERNOTFOUND;
        },
        [shortcut](
            IAccessible& object, VARIANT self) { return object.get_accKeyboardShortcut(self, shortcut); });
}

HRESULT FormAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (action == nullptr)
        return E_POINTER;
    return about(
        child,
        [action](const TControl*, const TForm&) {
            *action = nullptr;
            return DISP_E_MEMBERNOTFOUND;
        },
        [action](IAccessible& object, VARIANT self) { return object.get_accDefaultAction(self, action); });
}

// Selection makes sense only for something with a window, so elements known by number refuse it.
// There is no output pointer to check.
HRESULT FormAccessible::accSelect(LONG flags, VARIANT child)
{
    return about(
        child, [](const TControl*, const TForm&) { return DISP_E_MEMBERNOTFOUND; },
        [flags](IAccessible& object, VARIANT self) { return object.accSelect(flags, self); });
}

HRESULT FormAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child)
{
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
        return E_POINTER;
    return about(
        child,
        [=, this](const TControl* label, const TForm&) {
            // An all-zero rectangle is the client area's corner, so for the announcement mapping
            // it gives that corner on the screen, with a width and height of 0.
            RECT place{};
            if (label != nullptr)
                place = onScreen(*label, window());
            else // the announcement takes no room
                MapWindowPoints(window(), nullptr, reinterpret_cast<POINT*>(&place), 2);
            *left = place.left;
            *top = place.top;
            *width = place.right - place.left;
            *height = place.bottom - place.top;
            return S_OK;
        },
        [=](IAccessible& object, VARIANT self) {
            return object.accLocation(left, top, width, height, self);
        });
}

HRESULT FormAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    if (end == nullptr)
        return E_POINTER;
    // Set before any exit, so a caller that gets S_FALSE finds an empty variant.
    end->vt = VT_EMPTY;
    const TForm* const form = this->form();
    if (form == nullptr || start.vt != VT_I4)
        return DelegatingAccessible::accNavigate(direction, start, end);
    const LONG count = FormChildren(*form).count();
    // Stays 0 for a direction that a child does not support, such as up or down. As no child has
    // the number 0, that ends in S_FALSE below.
    LONG target = 0;
    if (isSelf(start) && direction == NAVDIR_FIRSTCHILD)
        target = 1;
    else if (isSelf(start) && direction == NAVDIR_LASTCHILD)
        target = count;
    else if (isSelf(start))
        return DelegatingAccessible::accNavigate(direction, start, end);
    else if (direction == NAVDIR_NEXT)
        target = start.lVal + 1;
    else if (direction == NAVDIR_PREVIOUS)
        target = start.lVal - 1;
    // The range check in childVariant also stops the walk at both ends: of 5 children, next from 5
    // asks for 6 and previous from 1 asks for 0, and neither is found. On a form without children,
    // the last child is 0 as well.
    const std::optional<VARIANT> found = childVariant(target);
    if (!found)
        return S_FALSE;
    *end = *found;
    return S_OK;
}

// Searches the components with windows first and the labels after them, each time from the highest
// number down, so where two of a kind overlap the later one is found.
HRESULT FormAccessible::accHitTest(LONG left, LONG top, VARIANT* child)
{
    if (child == nullptr)
        return E_POINTER;
    const TForm* const form = this->form();
    if (form == nullptr)
        return DelegatingAccessible::accHitTest(left, top, child);
    const POINT point{left, top};
    const FormChildren children(*form);
    // The windows lie above the painted labels.
    for (const bool windowed : {true, false})
        for (LONG number = children.count(); number >= 1; --number) {
            const TControl* const component = children.component(number);
            // The announcement has no component and so can never be hit; a component of the other
            // kind waits for its own pass.
            if (component == nullptr || (component->handle() != nullptr) != windowed)
                continue;
            const RECT place = onScreen(*component, window());
            // PtInRect leaves out the right and bottom edges, so a point on the border between two
            // touching components belongs to one of them.
            if (PtInRect(&place, point) == FALSE)
                continue;
            const std::optional<VARIANT> found = childVariant(number);
            // The component was hit but its object could not be had; failing here keeps a label
            // beneath it from being reported instead.
            if (!found)
                return E_FAIL;
            *child = *found;
            return S_OK;
        }
    // No component lies under the point, so the system's object decides whether it is the client
    // area or outside it.
    return DelegatingAccessible::accHitTest(left, top, child);
}

// A button's or box's own object carries out the action; an element known by number has none to
// carry out.
HRESULT FormAccessible::accDoDefaultAction(VARIANT child)
{
    return about(
        child, [](const TControl*, const TForm&) { return DISP_E_MEMBERNOTFOUND; },
        [](IAccessible& object, VARIANT self) { return object.accDoDefaultAction(self); });
}

// Names of labels and the announcement come from the form and cannot be set from here; for the
// rest the object asked decides.
HRESULT FormAccessible::put_accName(VARIANT child, BSTR name)
{
    return about(
        child, [](const TControl*, const TForm&) { return DISP_E_MEMBERNOTFOUND; },
        [name](IAccessible& object, VARIANT self) { return object.put_accName(self, name); });
}

HRESULT FormAccessible::put_accValue(VARIANT child, BSTR value)
{
    return about(
        child, [](const TControl*, const TForm&) { return DISP_E_MEMBERNOTFOUND; },
        [value](IAccessible& object, VARIANT self) { return object.put_accValue(self, value); });
}

} // namespace platform
