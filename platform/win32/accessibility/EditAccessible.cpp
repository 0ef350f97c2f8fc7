/*
 * Names an edit box after the label that points to it and describes it by its hint, falling back
 * to the system's answers where the form offers neither.
 */
#include "accessibility/EditAccessible.h"

#include "components/TEdit.h"
#include "components/TForm.h"
#include "components/TLabel.h"
#include "text/WideText.h"

namespace platform {

EditAccessible::EditAccessible(IAccessible* standard, HWND edit)
    : DelegatingAccessible(standard, edit)
{
}

// Looked up again for each question, since a screen reader may keep this object longer than the
// form or box exists. The result is null if the parent window has no form or the component is not
// a TEdit.
const TEdit* EditAccessible::edit() const
{
    const TForm* const form = TForm::ofWindow(GetParent(window()));
    return form == nullptr ? nullptr
                           : dynamic_cast<const TEdit*>(form->client()->componentOfWindow(window()));
}

HRESULT EditAccessible::get_accName(VARIANT child, BSTR* name)
{
    const TEdit* const box = edit();
    if (!isSelf(child) || box == nullptr)
        return DelegatingAccessible::get_accName(child, name);
    // Labels refer to their box by component name, so the first one whose focus control matches
    // gives the name.
    for (const auto& component : box->owner().components())
        if (const auto* label = dynamic_cast<const TLabel*>(component.get());
            label != nullptr && label->focusControl() == box->name())
            return giveString(widened(label->Caption()).c_str(), name);
    return DelegatingAccessible::get_accName(child, name);
}

HRESULT EditAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    const TEdit* const box = edit();
    if (!isSelf(child) || box == nullptr || box->hint().empty())
        return DelegatingAccessible::get_accDescription(child, description);
    return giveString(widened(box->hint()).c_str(), description);
}

} // namespace platform
