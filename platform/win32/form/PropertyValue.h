#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace platform {

// One property's value in a form description: an integer (a colour is
// one, as a COLORREF), a quoted text, or a name (True, False, or a
// component's). Read as the wrong kind it raises EReadError.
class PropertyValue {
public:
    enum class Kind { Integer, Text, Name };

    static PropertyValue integer(std::int64_t value);
    static PropertyValue text(std::string value);
    static PropertyValue name(std::string value);

    Kind kind() const { return kind_; }
    int asInteger() const;
    COLORREF asColour() const;
    const std::string& asText() const;
    const std::string& asName() const;
    bool asBoolean() const;

private:
    PropertyValue(Kind kind, std::int64_t integer, std::string text);
    [[noreturn]] void refuse() const;

    Kind kind_;
    std::int64_t integer_;
    std::string text_;
};

} // namespace platform
