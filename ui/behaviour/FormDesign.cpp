/*
 * Finds a component's design by a linear search of the form's list; the first match wins.
 */
#include "behaviour/FormDesign.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace behaviour {

const ComponentDesign& designOf(std::string_view name)
{
    const auto components = formDesign().components;
    const auto found = std::find_if(components.begin(), components.end(),
        [name](const ComponentDesign& component) { return component.name == name; });
    if (found == components.end())
        throw std::out_of_range("the form has no component " + std::string(name));
    // Refers to the element the span views, not to the local span.
    return *found;
}

} // namespace behaviour
