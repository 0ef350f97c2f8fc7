/*
 * Reduces Qt colours to 8-bit red, green and blue, lets ReadableColours choose the colour to show,
 * and turns its answer back into a QColor. Alpha is dropped on the way, so what comes back is
 * opaque.
 */
#include "look/SchemeColours.h"

#include <QGuiApplication>

namespace platform {

namespace {

ReadableColours::Colour colourOf(const QColor& colour)
{
    const QRgb rgb = colour.rgb();
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
        static_cast<std::uint8_t>(qBlue(rgb))};
}

} // namespace

// The scheme's contrast is read once, here: after a change of scheme a new object is needed.
SchemeColours::SchemeColours(const QColor& face, const QColor& systemText)
    : rule_(colourOf(face), colourOf(systemText), highContrast())
{
}

bool SchemeColours::highContrast()
{
    const QPalette scheme = QGuiApplication::palette();
    return ReadableColours::isHighContrastScheme(
        colourOf(scheme.color(QPalette::Window)), colourOf(scheme.color(QPalette::WindowText)));
}

QColor SchemeColours::shown(const QColor& wanted) const
{
    const ReadableColours::Colour colour = rule_.shown(colourOf(wanted));
    return {colour.red, colour.green, colour.blue};
}

QPalette SchemeColours::withReadableEdges(QPalette palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Each group is judged by its own face and text, since a disabled button's may differ from
        // an active one's.
        const SchemeColours colours(
            palette.color(group, QPalette::Button), palette.color(group, QPalette::WindowText));
        for (const QPalette::ColorRole edge : {QPalette::Dark, QPalette::Shadow}) {
            const QColor shown = colours.shown(palette.color(group, edge));
            // Setting a colour marks it as explicitly chosen, and it would no longer be inherited,
            // so unchanged edges are left alone.
            if (shown != palette.color(group, edge))
                palette.setColor(group, edge, shown);
        }
    }
    return palette;
}

} // namespace platform
