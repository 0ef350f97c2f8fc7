/*
 * Stands in front of the system's accessible object for a window and passes the IAccessible calls
 * on to it unchanged, results and error codes included. Subclasses override the questions they
 * answer differently and call the methods here for the rest, using isSelf to tell what is asked
 * about and giveString to return text. Reference counting, interface lookup and the window handle
 * are handled here and not passed on. The wrapper holds one reference to the system's object from
 * construction until its own last Release.
 */
#include "accessibility/DelegatingAccessible.h"

#include "accessibility/Oleacc.h"

#include <string_view>

namespace platform {

// The system's object must not be null, as it is used at once. The caller keeps its own reference
// to it and still has to release that. The new wrapper starts with a count of one, which belongs
// to its creator, so it is given up with Release and not with delete.
DelegatingAccessible::DelegatingAccessible(IAccessible* inner, HWND window)
    : inner_(inner)
    , window_(window)
{
    inner_->AddRef();
}

DelegatingAccessible::~DelegatingAccessible()
{
    inner_->Release();
}

// Child number 0 (CHILDID_SELF) in a VT_I4 variant means the object itself. A variant of another
// type, an empty one included, does not count as self.
bool DelegatingAccessible::isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The text must be zero-terminated and not null, since its length is found by scanning. The result
// pointer is checked first, so no string is allocated that could not be handed over.
HRESULT DelegatingAccessible::giveString(const wchar_t* text, BSTR* result)
{
    if (result == nullptr)
        return E_POINTER;
    *result = Oleacc::get()->string(std::wstring_view(text));
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT DelegatingAccessible::QueryInterface(REFIID requested, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    // The class has two interface bases, each at its own address, so the cast decides which
    // pointer the caller gets. IUnknown has to give the same pointer each time, because COM
    // compares it to tell whether two interfaces belong to one object; it is the IAccessible one
    // here.
    if (IsEqualIID(requested, __uuidof(IUnknown)) || IsEqualIID(requested, __uuidof(IDispatch))
        || IsEqualIID(requested, __uuidof(IAccessible)))
        *object = static_cast<IAccessible*>(this);
    else if (IsEqualIID(requested, __uuidof(IOleWindow)))
        *object = static_cast<IOleWindow*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The pointer handed out carries a reference that the caller must release.
    AddRef();
    return S_OK;
}

ULONG DelegatingAccessible::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG DelegatingAccessible::Release()
{
    // The new count is kept in a local variable because the members are gone after the delete. The
    // virtual destructor lets this delete subclasses properly too.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// A count of zero tells automation clients that there is no type information, in line with the
// E_NOTIMPL of the three methods below.
HRESULT DelegatingAccessible::GetTypeInfoCount(UINT* count)
{
    if (count == nullptr)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT DelegatingAccessible::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info != nullptr)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT DelegatingAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT DelegatingAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

// From here on the arguments go through as they are, so checking pointers and child numbers is
// left to the system's object.
HRESULT DelegatingAccessible::get_accParent(IDispatch** parent)
{
    return inner_->get_accParent(parent);
}

HRESULT DelegatingAccessible::get_accChildCount(LONG* count)
{
    return inner_->get_accChildCount(count);
}

HRESULT DelegatingAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    return inner_->get_accChild(child, object);
}

HRESULT DelegatingAccessible::get_accName(VARIANT child, BSTR* name)
{
    return inner_->get_accName(child, name);
}

HRESULT DelegatingAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return inner_->get_accValue(child, value);
}

HRESULT DelegatingAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return inner_->get_accDescription(child, description);
}

HRESULT DelegatingAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    return inner_->get_accRole(child, role);
}

HRESULT DelegatingAccessible::get_accState(VARIANT child, VARIANT* state)
{
    return inner_->get_accState(child, state);
}

HRESULT DelegatingAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    return inner_->get_accHelp(child, help);
}

HRESULT DelegatingAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic)
{
    return inner_->get_accHelpTopic(file, child, topic);
}

HRESULT DelegatingAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return inner_->get_accKeyboardShortcut(child, shortcut);
}

HRESULT DelegatingAccessible::get_accFocus(VARIANT* child)
{
    return inner_->get_accFocus(child);
}

HRESULT DelegatingAccessible::get_accSelection(VARIANT* children)
{
    return inner_->get_accSelection(children);
}

HRESULT DelegatingAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return inner_->get_accDefaultAction(child, action);
}

HRESULT DelegatingAccessible::accSelect(LONG flags, VARIANT child)
{
    return inner_->accSelect(flags, child);
}

HRESULT DelegatingAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child)
{
    return inner_->accLocation(left, top, width, height, child);
}

HRESULT DelegatingAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    return inner_->accNavigate(direction, start, end);
}

HRESULT DelegatingAccessible::accHitTest(LONG left, LONG top, VARIANT* child)
{
    return inner_->accHitTest(left, top, child);
}

HRESULT DelegatingAccessible::accDoDefaultAction(VARIANT child)
{
    return inner_->accDoDefaultAction(child);
}

HRESULT DelegatingAccessible::put_accName(VARIANT child, BSTR name)
{
    return inner_->put_accName(child, name);
}

HRESULT DelegatingAccessible::put_accValue(VARIANT child, BSTR value)
{
    return inner_->put_accValue(child, value);
}

// Answered from the handle given at construction, without asking the system's object.
HRESULT DelegatingAccessible::GetWindow(HWND* window)
{
    if (window == nullptr)
        return E_POINTER;
    *window = window_;
    return S_OK;
}

HRESULT DelegatingAccessible::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

} // namespace platform
