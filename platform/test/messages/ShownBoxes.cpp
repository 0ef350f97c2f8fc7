/*
 * Appends boxes to one list made on first use and shared by the whole program, so they stay until
 * cleared.
 */
#include "messages/ShownBoxes.h"

namespace platform {

namespace {

std::vector<ShownBoxes::Box>& boxes()
{
    static std::vector<ShownBoxes::Box> shown;
    return shown;
}

} // namespace

void ShownBoxes::show(Box box)
{
    boxes().push_back(std::move(box));
}

const std::vector<ShownBoxes::Box>& ShownBoxes::all()
{
    return boxes();
}

void ShownBoxes::clear()
{
    boxes().clear();
}

} // namespace platform
