#pragma once

#include "rules/ReadableColours.h"

#include <QColor>
#include <QPalette>

namespace platform {

// The colours components are drawn in under the application's colour
// scheme, by the readable-colours rule: a high-contrast scheme is one whose
// window text stands out from its window as black from yellow or more.
class SchemeColours {
public:
    // For components on `face`, whose own text the scheme draws in `systemText`.
    SchemeColours(const QColor& face, const QColor& systemText);

    // Whether the application's scheme is a high-contrast one.
    static bool highContrast();

    // The colour shown for a text, glyph or edge meant to be `wanted`.
    QColor shown(const QColor& wanted) const;

    // The palette with the dark edges of boxes, buttons and frames (its
    // dark and shadow colours) readable against its button face.
    static QPalette withReadableEdges(QPalette palette);

private:
    ReadableColours rule_;
};

} // namespace platform
