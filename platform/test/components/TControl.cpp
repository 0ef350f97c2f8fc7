/*
 * Stores a component's properties by name and hands them out by pointer, null for a name that was
 * not set.
 */
#include "components/TControl.h"

namespace platform {

TControl::TControl(std::string name)
    : name_(std::move(name))
{
}

void TControl::set(std::string_view property, FormValue value)
{
    // Setting a property again replaces its value, even by one of another type.
    properties_.insert_or_assign(std::string(property), std::move(value));
}

const FormValue* TControl::property(std::string_view name) const
{
    const auto found = properties_.find(name);
    // Points into the map, whose entries do not move when others are added; a later set of the
    // same property changes the value seen through it.
    return found == properties_.end() ? nullptr : &found->second;
}

} // namespace platform
