#include "calc/Volume.h"

namespace calc {

Volume Volume::ofCuboid(Dimension length, Dimension width, Dimension height)
{
    // cm^3 / 1000 = litres, and litres * 10000 = ten-thousandths: the count is
    // the product times ten, formed in integers so that no rounding happens.
    return Volume{VolumeCount::tenfoldProduct(length, width, height)};
}

} // namespace calc
