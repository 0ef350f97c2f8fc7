#include "calc/Volume.h"

namespace calc {

Volume Volume::ofCuboid(Dimension length, Dimension width, Dimension height)
{
    // cm^3 / 1000 = litres, and litres * 10000 = ten-thousandths: the count is
    // the product times ten, formed in integers so that no rounding happens.
    const VolumeCount cubicCentimetres = VolumeCount{length} * width * height;
    return Volume{cubicCentimetres * 10};
}

} // namespace calc
