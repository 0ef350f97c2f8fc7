/*
 * Turns a text into a 32-bit integer in one pass without copying it. textToInteger() strips
 * spaces, picks the form by the next character and hands the digits to one of two parsers, which
 * report failure by returning false. It alone throws, and with the untouched text, so the message
 * shows what was entered.
 */
#include "calc/IntegerText.h"

#include "calc/EConvertError.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace calc {

namespace {

constexpr std::uint32_t largestDecimal = std::numeric_limits<std::int32_t>::max();

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Leading zeros never count towards the range, so they are skipped first;
// what remains is short or already out of range, and a text of any length is
// read in one pass.
std::string_view withoutLeadingZeros(std::string_view digits)
{
    // Needs at least one digit. A text of zeros keeps its last one, so "000" becomes "0" and not
    // an empty text.
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
}

bool parseDecimal(std::string_view digits, std::uint32_t& value)
{
    if (digits.empty())
        return false;
    if (digits.front() == '0')
        digits = withoutLeadingZeros(digits);
    if (digits.size() > 10) // 2147483647 has ten digits
        return false;
    // Ten digits reach at most 9999999999, which fits 64 bits, so 2147483648 is caught by the
    // final comparison and not by a wrapped value.
    std::uint64_t wide = 0;
    for (const char c : digits) {
        // Characters below '0' wrap to large values, such as '-' to 253, so one comparison rejects
        // both sides.
        const auto digit = static_cast<unsigned char>(c - '0');
        if (digit > 9)
            return false;
        wide = wide * 10 + digit;
    }
    value = static_cast<std::uint32_t>(wide);
    return wide <= largestDecimal;
}

bool parseHexadecimal(std::string_view digits, std::uint32_t& value)
{
    if (digits.empty())
        return false;
    if (digits.front() == '0')
        digits = withoutLeadingZeros(digits);
    if (digits.size() > 8) // 32 bits are eight hexadecimal digits
        return false;
    value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return false;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return true;
}

} // namespace

Dimension textToInteger(std::string_view text)
{
    std::string_view rest = text;
    // For a text of spaces only, the search gives npos and min() cuts it to the size; the empty
    // rest is then refused as a decimal.
    if (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));

    std::uint32_t value = 0;
    if (!rest.empty() && rest.front() == '$') {
        // "$FFFFFFFF" gives -1. A sign before "$" is refused, since it leads to the decimal
        // parser.
        if (parseHexadecimal(rest.substr(1), value))
            return static_cast<Dimension>(value); // two's complement, well defined in C++20
        throw EConvertError(text);
    }

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (!parseDecimal(rest, value))
        throw EConvertError(text);
    const auto magnitude = static_cast<Dimension>(value);
    // The magnitude is at most 2147483647, so negating it can't overflow.
    return negative ? -magnitude : magnitude;
}

} // namespace calc
