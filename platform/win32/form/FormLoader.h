#pragma once

#include "components/FormClient.h"
#include "errors/EReadError.h"

#include <string>
#include <string_view>

namespace platform {

// Sets up a form's client from the description the program carries under
// a resource name: the window's own properties, then each component in the
// description's order, made and given its properties, each looked up in
// the form's vocabulary.
class FormLoader {
public:
    FormLoader(FormClient& client, std::string_view resourceName);
    // Sets up the client from the description's text itself.
    static void load(FormClient& client, std::string_view descriptionText);

    // The component of that name, which must be of that class.
    template <class Component> Component* component(std::string_view name) const
    {
        auto* found = dynamic_cast<Component*>(client_.findComponent(name));
        if (found == nullptr)
            throw EReadError(
                "The form has no component " + std::string(name) + " of the class its header names");
        return found;
    }

private:
    FormClient& client_;
};

} // namespace platform
