#include "behaviour/CalculationCases.h"

#include <array>

namespace behaviour {

namespace {

using Box = CalculationCase::Box;

// The result field shows "?" before each click. A zero side gives the zero
// message and then the error mark; a side that is no number goes to the
// error display, with the program's title as its caption, before anything
// is shown.
constexpr std::array cases{
    CalculationCase{"100 x 50 x 40", {"100", "50", "40"}, "200", Box::None},
    CalculationCase{"1 x 1 x 1", {"1", "1", "1"}, "0,001", Box::None},
    CalculationCase{"a negative side", {"-10", "20", "30"}, "-6", Box::None},
    CalculationCase{"a volume past 32 bits", {"1300", "1300", "1300"}, "2197000", Box::None},
    CalculationCase{"a hexadecimal side", {"$A", "10", "10"}, "1", Box::None},
    CalculationCase{"a zero side", {"10", "0", "10"}, " BŁĄD!", Box::Zero},
    CalculationCase{"letters", {"abc", "1", "1"}, "?", Box::Error, "'abc' is not a valid integer value."},
    CalculationCase{"markup and a format, before a zero", {"0", "5", "<b>abc</b> %s"}, "?", Box::Error,
        "'<b>abc</b> %s' is not a valid integer value."},
    CalculationCase{"the text as typed", {"1", "1", "%s %n &x <b>ż</b>"}, "?", Box::Error,
        "'%s %n &x <b>ż</b>' is not a valid integer value."},
};

} // namespace

std::span<const CalculationCase> calculationCases()
{
    return cases;
}

std::string expectedResult(const CalculationCase& each, std::string_view separator)
{
    std::string result;
    for (const char* character = each.result; *character != '\0'; ++character)
        if (*character == ',')
            result += separator;
        else
            result += *character;
    return result;
}

} // namespace behaviour
