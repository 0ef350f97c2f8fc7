/*
 * Works out the expected answers for the fuzzer by slow, plain means. A text is first matched
 * against the whole grammar and range-checked as a string, so the standard number parsers get only
 * digits that fit. A volume is built by multiplying the magnitudes of the three sides one after
 * another on a decimal string; the sign is worked out apart from them, and the division by 1000 is
 * a cut before the last three digits.
 */
#include "ReferenceModel.h"

#include <algorithm>
#include <cstdlib>
#include <regex>

namespace reference {

namespace {

std::string stripLeadingZeros(const std::string& digits)
{
    // A string of zeros only, or an empty one, becomes "0", so the result has at least one digit.
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// Decimal digits (most significant first) times a non-negative factor.
std::string multiply(const std::string& digits, std::uint64_t factor)
{
    std::string result;
    std::uint64_t carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // The factor is at most 2^31 here and the carry stays below the factor, so the product is
        // far from overflowing 64 bits.
        const std::uint64_t product = std::uint64_t(*it - '0') * factor + carry;
        result.push_back(char('0' + product % 10));
        carry = product / 10;
    }
    for (; carry != 0; carry /= 10)
        result.push_back(char('0' + carry % 10));
    std::reverse(result.begin(), result.end());
    // A factor of zero leaves one zero for each digit, "100" becoming "000", which must shrink to
    // "0".
    return stripLeadingZeros(result);
}

std::uint64_t magnitude(std::int32_t value)
{
    // Widened before the negation, because 2147483648 does not fit the 32-bit type.
    return value < 0 ? std::uint64_t(-std::int64_t(value)) : std::uint64_t(value);
}

} // namespace

std::optional<std::int32_t> integerOfText(const std::string& text)
{
    static const std::regex grammar(R"(^ *(?:([+-]?)([0-9]+)|\$([0-9A-Fa-f]+))$)");
    std::smatch match;
    if (!std::regex_match(text, match, grammar))
        return std::nullopt;
    if (match[3].matched) {
        const std::string digits = stripLeadingZeros(match[3].str());
        if (digits.size() > 8)
            return std::nullopt;
        // The eight digits are taken as a bit pattern, so "FFFFFFFF" gives -1.
        return std::int32_t(std::uint32_t(std::stoul(digits, nullptr, 16)));
    }
    const std::string digits = stripLeadingZeros(match[2].str());
    // Strings of equal length compare in numeric order. The sign is not looked at, so
    // "-2147483648" is refused too.
    if (digits.size() > 10 || (digits.size() == 10 && digits > "2147483647"))
        return std::nullopt;
    const long long value = std::stoll(digits);
    return std::int32_t(match[1].str() == "-" ? -value : value);
}

std::string volumeText(std::int32_t length, std::int32_t width, std::int32_t height, char separator)
{
    std::string digits
        = multiply(multiply(multiply("1", magnitude(length)), magnitude(width)), magnitude(height));
    const bool negative = digits != "0" && ((length < 0) != (width < 0)) != (height < 0);
    // Keeps one digit before the cut: "1" becomes "0001", then "0" and "001".
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    const std::string integer = stripLeadingZeros(digits.substr(0, digits.size() - 3));
    std::string fraction = digits.substr(digits.size() - 3);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return (negative ? "-" : "") + integer + (fraction.empty() ? "" : separator + fraction);
}

} // namespace reference
