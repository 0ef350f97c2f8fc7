#pragma once

#include <windows.h>

class Json;

// The colours painted on the screen in a rectangle, with how many pixels
// each covers, most first: what a person sees there, whoever drew it.
class PaintedColours {
public:
    explicit PaintedColours(const RECT& onScreen);

    void write(Json& json) const;

private:
    RECT rect_;
};
