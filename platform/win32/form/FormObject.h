#pragma once

#include "form/PropertyValue.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// One object of a form description: the window or a component, with its
// properties and the components it holds, each in the description's order.
struct FormObject {
    std::string name;
    std::string className;
    std::vector<std::pair<std::string, PropertyValue>> properties;
    std::vector<FormObject> children;
};

} // namespace platform
