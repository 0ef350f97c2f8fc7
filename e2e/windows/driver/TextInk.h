#pragma once

#include <windows.h>

#include <string>

class Json;

// Whether a text on the screen is drawn in a given font: the pixels that
// differ from the most common colour of a rectangle (its background) are
// compared with the same text drawn here in that font, the two laid over
// each other by their top-left ink. Bitmap faces are drawn unsmoothed, so
// the same font gives the same pixels; another face or size does not.
class TextInk {
public:
    struct Font {
        std::wstring face;
        int characterHeight; // pixels, as a form gives it
        int weight;
    };

    TextInk(const RECT& onScreen, Font font, std::wstring text);

    // {"seen": pixels, "drawn": pixels, "differing": pixels, "extent": [width, height]},
    // the extent being the text's in that font.
    void write(Json& json) const;

private:
    RECT rect_;
    Font font_;
    std::wstring text_;
};
