#pragma once

#include <cstdint>

namespace calc {

// One aquarium side in whole centimetres. Negative values are accepted;
// only zero is refused by the calculation.
using Dimension = std::int32_t;

} // namespace calc
