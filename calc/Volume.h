#pragma once

#include "calc/Dimension.h"

namespace calc {

// Wide enough for the exact product of any three Dimensions, scaled to
// ten-thousandths: |product * 10| < 2^97.
__extension__ typedef __int128 VolumeCount;

// Litres as a fixed-point decimal with four fractional digits.
struct Volume {
    VolumeCount tenThousandths = 0;

    // The water held by a cuboid of these inner sides in centimetres; one
    // litre is 1,000 cubic centimetres. Exact for every three Dimensions.
    static Volume ofCuboid(Dimension length, Dimension width, Dimension height);

    friend bool operator==(const Volume&, const Volume&) = default;
};

} // namespace calc
