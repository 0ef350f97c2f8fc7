#pragma once

#include <cstdint>

namespace platform {

// The colours the window's texts and edges are drawn in under the system's
// colour scheme. A colour of the design (a label's, the glyph's, an edge's)
// is kept wherever its contrast with the face it is drawn on reaches 2:1,
// as every one of them does on the classic light faces; where it does not,
// it gives way to the system's text colour.
// When the system asks for high contrast, every text and edge takes the
// system's text colour.
class ReadableColours {
public:
    struct Colour {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;

        bool operator==(const Colour&) const = default;
    };

    // The least contrast a design's colour keeps its place at; the design's
    // own lowest, red on the classic grey, is 2.2:1.
    static constexpr double leastContrast = 2.0;

    // How much two colours stand apart, as WCAG measures it: from 1 (the
    // same) to 21 (black and white).
    static double contrast(Colour first, Colour second);

    // Whether a scheme, from its window and window-text colours, is a
    // high-contrast one, where the system gives no flag of its own: its
    // text stands out from its window at least as much as black on a
    // yellow or a white, beyond what ordinary schemes keep (black on Qt's
    // light grey is 18.3:1).
    static bool isHighContrastScheme(Colour window, Colour windowText);

    // The rule for components drawn on `face`, with the system's own text
    // colour and whether it asks for high contrast.
    ReadableColours(Colour face, Colour systemText, bool highContrast);

    // The colour a text, glyph or edge meant to be `wanted` is drawn in.
    Colour shown(Colour wanted) const;

private:
    Colour face_;
    Colour systemText_;
    bool highContrast_;
};

} // namespace platform
