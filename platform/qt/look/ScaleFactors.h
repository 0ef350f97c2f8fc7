#pragma once

#include <QString>

#include <optional>

namespace platform {

// The device pixel ratio Qt's environment asks for, as one factor for the
// whole program. Qt takes QT_SCREEN_SCALE_FACTORS as a ratio per screen and
// divides that screen's density by it, so the style's metrics, which follow
// the density, shrink as the text grows: message boxes came out with their
// text at the ratio and their button, icon and margins at 1. Where every
// screen is given the same factor, it is QT_SCALE_FACTOR's instead.
class ScaleFactors {
public:
    // The factor every screen in the list is given ("2", "1.5;1.5",
    // "DP-1=2,HDMI-1=2"), or none where they differ or one does not read.
    static std::optional<double> commonScreenFactor(const QString& list);

    // Moves a common screen factor into QT_SCALE_FACTOR, times any factor
    // it holds. Runs before the application object exists.
    static void foldIntoGlobalFactor();
};

} // namespace platform
