#pragma once

#include "components/FormValue.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

// A component of a form: its name and the properties its description
// gives it, kept as given, for the tests to read.
class TControl {
public:
    explicit TControl(std::string name);
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& name() const { return name_; }

    void set(std::string_view property, FormValue value);
    // The property's value, or nothing where the description leaves it out.
    const FormValue* property(std::string_view name) const;
    template <class Value> Value propertyOr(std::string_view name, Value otherwise) const
    {
        const FormValue* value = property(name);
        return value != nullptr && std::holds_alternative<Value>(*value) ? std::get<Value>(*value)
                                                                         : otherwise;
    }

    // Whether the focus can rest on it, as on a box or a button.
    virtual bool takesFocus() const { return false; }

private:
    std::string name_;
    std::map<std::string, FormValue, std::less<>> properties_;
};

} // namespace platform
