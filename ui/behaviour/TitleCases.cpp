#include "behaviour/TitleCases.h"

#include <array>

namespace behaviour {

namespace {

// The name up to its first ".", every character after the first in lower
// case, the first as it is.
constexpr std::array cases{
    TitleCase{"Tirelon", "Tirelon"},
    TitleCase{"TIRELON.EXE", "Tirelon"},
    TitleCase{"tIRELON.exe", "tirelon"},
    TitleCase{"AkwaRium.v2.exe", "Akwarium"},
    TitleCase{"ŁÓDŹ.exe", "Łódź"},
    TitleCase{".hidden", ""},
};

} // namespace

std::span<const TitleCase> titleCases()
{
    return cases;
}

} // namespace behaviour
