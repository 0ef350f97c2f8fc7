#pragma once

#include "components/TControl.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The client area of a form: the window's own properties and the
// components its description lays out, in the description's order, with
// the tab order it names.
class FormClient : public TControl {
public:
    FormClient();

    template <class Component> Component& add(std::string name)
    {
        auto component = std::make_unique<Component>(std::move(name));
        Component& added = *component;
        components_.push_back(std::move(component));
        return added;
    }
    const std::vector<std::unique_ptr<TControl>>& components() const { return components_; }
    TControl* findComponent(std::string_view name) const;

    const std::vector<std::string>& tabStops() const { return tabStops_; }
    void setTabStops(std::vector<std::string> names) { tabStops_ = std::move(names); }

private:
    std::vector<std::unique_ptr<TControl>> components_;
    std::vector<std::string> tabStops_;
};

} // namespace platform
