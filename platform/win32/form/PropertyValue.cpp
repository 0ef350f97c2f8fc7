/*
 * Holds one value tagged with its kind; the factories set the tag, and each reader checks it
 * before giving the value out, so a mismatch raises EReadError instead of being converted.
 */
#include "form/PropertyValue.h"

#include "errors/EReadError.h"

#include <limits>

namespace platform {

PropertyValue::PropertyValue(Kind kind, std::int64_t integer, std::string text)
    : kind_(kind)
    , integer_(integer)
    , text_(std::move(text))
{
}

PropertyValue PropertyValue::integer(std::int64_t value)
{
    return {Kind::Integer, value, {}};
}

PropertyValue PropertyValue::text(std::string value)
{
    return {Kind::Text, 0, std::move(value)};
}

PropertyValue PropertyValue::name(std::string value)
{
    return {Kind::Name, 0, std::move(value)};
}

void PropertyValue::refuse() const
{
    throw EReadError("Invalid property value");
}

// The stored integer is 64 bits wide, so one that fits no int is refused, not cut short: $FFFFFFFF
// is 4294967295 and fails.
int PropertyValue::asInteger() const
{
    if (kind_ != Kind::Integer || integer_ < std::numeric_limits<int>::min()
        || integer_ > std::numeric_limits<int>::max())
        refuse();
    return static_cast<int>(integer_);
}

COLORREF PropertyValue::asColour() const
{
    if (kind_ != Kind::Integer || integer_ < 0 || integer_ > 0xFFFFFF)
        refuse();
    return static_cast<COLORREF>(integer_);
}

const std::string& PropertyValue::asText() const
{
    if (kind_ != Kind::Text)
        refuse();
    return text_;
}

const std::string& PropertyValue::asName() const
{
    if (kind_ != Kind::Name)
        refuse();
    return text_;
}

// Case counts: "true" is refused. No return follows refuse() because it always throws.
bool PropertyValue::asBoolean() const
{
    if (kind_ == Kind::Name && text_ == "True")
        return true;
    if (kind_ == Kind::Name && text_ == "False")
        return false;
    refuse();
}

} // namespace platform
