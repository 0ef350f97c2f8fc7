#pragma once

#include "accessibility/DelegatingAccessible.h"

#include <optional>

namespace platform {

class TControl;
class TForm;

// A form's client area as a screen reader finds it: the system's object
// for it, whose children are the form's labels (which the system cannot
// see, having no windows), its boxes and button, each a box's or button's
// own object, and the form's announcement (FormChildren). It asks the
// form afresh each time, and once the form is gone it knows only what the
// system's object knows.
class FormAccessible : public DelegatingAccessible {
public:
    FormAccessible(IAccessible* standard, HWND form);

    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(
        LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    const TForm* form() const;
    // Answers a question about a child: the system's object for the form
    // itself, a component with a window its own object, and the labels and
    // the announcement (the component null) `own`.
    template <class Own, class Question>
    HRESULT about(const VARIANT& child, Own own, Question question) const;
    // The child of that number as a screen reader takes it: a number, or
    // the object of a component with a window.
    std::optional<VARIANT> childVariant(LONG child) const;
};

} // namespace platform
