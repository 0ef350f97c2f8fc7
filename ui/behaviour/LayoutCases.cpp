/*
 * Compares a shown window with the form's design and collects the departures as lines of text
 * instead of stopping at the first. The order of the components is checked once; then each
 * designed component is looked up by name and its place, size, text and hint are compared.
 * Designed bounds go through the window's own scaling before they are compared.
 */
#include "behaviour/LayoutCases.h"

namespace behaviour {

namespace {

bool operator==(const Rect& one, const Rect& other)
{
    return one.left == other.left && one.top == other.top && one.width == other.width
        && one.height == other.height;
}

// For example, {8, 16, 75, 25} reads "8,16 75x25".
std::string shown(const Rect& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.width) + "x"
        + std::to_string(rect.height);
}

// A label's size is its text's, measured in each platform's own fonts; a
// box's height is its font's with the border, which at the design's
// density is the designed one.
bool sizeAsDesigned(const ComponentDesign& component, const Rect& bounds, const Rect& expected)
{
    if (component.className == "TLabel")
        return true;
    if (bounds.width != expected.width)
        return false;
    // Scaled bounds that differ from the designed ones mean another density, where a box's height
    // is not checked; if they are equal, the height is compared below.
    if (component.className == "TEdit" && !(expected == component.bounds))
        return true;
    return bounds.height == expected.height;
}

} // namespace

std::vector<std::string> layoutMismatches(const ShownLayout& window)
{
    std::vector<std::string> mismatches;
    const FormDesign& design = formDesign();
    std::vector<std::string> designedOrder;
    for (const ComponentDesign& component : design.components)
        designedOrder.emplace_back(component.name);
    // Whole lists are compared, so an extra or absent name counts too, not just a swapped pair.
    if (window.componentNames() != designedOrder)
        mismatches.emplace_back("the components are not made in the form's order");
    for (const ComponentDesign& component : design.components) {
        const std::string name(component.name);
        const std::optional<Rect> bounds = window.boundsOf(name);
        if (!bounds) {
            mismatches.push_back(name + " is missing");
            // With no bounds to compare, its text and hint are not asked for either.
            continue;
        }
        const Rect expected = window.scaled(component.bounds);
        if (bounds->left != expected.left || bounds->top != expected.top)
            mismatches.push_back(name + " is at " + shown(*bounds) + ", designed at " + shown(expected));
        if (!sizeAsDesigned(component, *bounds, expected))
            mismatches.push_back(name + " is " + shown(*bounds) + ", designed " + shown(expected));
        if (component.className != "TBevel" && window.textOf(name) != component.text)
            mismatches.push_back(name + " shows \"" + window.textOf(name) + "\", designed \""
                + std::string(component.text) + "\"");
        // With showHint false the expected hint is empty, even if the design has a hint text.
        const std::string_view hint = component.showHint ? component.hint : std::string_view();
        if (window.hintOf(name) != hint)
            mismatches.push_back(
                name + " hints \"" + window.hintOf(name) + "\", designed \"" + std::string(hint) + "\"");
    }
    return mismatches;
}

} // namespace behaviour
