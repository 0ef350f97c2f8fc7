/*
 * Builds the form's client area as a control with an empty name and looks its components up by
 * name.
 */
#include "components/FormClient.h"

#include <algorithm>

namespace platform {

FormClient::FormClient()
    : TControl("")
{
}

TControl* FormClient::findComponent(std::string_view name) const
{
    // Searches in the order of adding, so of two components with one name the earlier is found.
    const auto found = std::find_if(components_.begin(), components_.end(),
        [name](const std::unique_ptr<TControl>& component) { return component->name() == name; });
    return found == components_.end() ? nullptr : found->get();
}

} // namespace platform
