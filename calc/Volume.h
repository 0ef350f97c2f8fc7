#pragma once

#include "calc/Dimension.h"
#include "calc/VolumeCount.h"

namespace calc {

// Litres as a fixed-point decimal with four fractional digits.
struct Volume {
    VolumeCount tenThousandths;

    // The water held by a cuboid of these inner sides in centimetres; one
    // litre is 1,000 cubic centimetres. Exact for every three Dimensions.
    static Volume ofCuboid(Dimension length, Dimension width, Dimension height);

    friend bool operator==(const Volume&, const Volume&) = default;
};

} // namespace calc
