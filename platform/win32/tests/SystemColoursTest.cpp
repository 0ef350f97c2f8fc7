// The window under changed system colours: every label, the glyph and the
// dark edges of the boxes, the button and the frame stand out from the face,
// and under high contrast the system's text colour draws them all.
#include "Desk.h"
#include "ShownForm.h"

#include "components/TBevel.h"
#include "rules/ReadableColours.h"

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace {

using platform::ReadableColours;

constexpr std::array schemeElements{COLOR_BTNFACE, COLOR_WINDOWTEXT, COLOR_BTNTEXT, COLOR_BTNSHADOW,
    COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT, COLOR_WINDOW};

struct Scheme {
    const char* name;
    // In the order of schemeElements; none: the system's as they are.
    std::optional<std::array<COLORREF, schemeElements.size()>> colours;
    bool highContrast;
};

void PrintTo(const Scheme& scheme, std::ostream* out)
{
    *out << scheme.name;
}

double contrast(COLORREF first, COLORREF second)
{
    const auto colour = [](COLORREF value) {
        return ReadableColours::Colour{GetRValue(value), GetGValue(value), GetBValue(value)};
    };
    return ReadableColours::contrast(colour(first), colour(second));
}

// The colour of a text's ink in a part of a window on `face`: the one that
// stands out from it most.
COLORREF inkIn(HWND window, const RECT& part, COLORREF face)
{
    HDC const context = GetDC(window);
    COLORREF ink = face;
    for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x) {
            const COLORREF pixel = GetPixel(context, x, y);
            if (contrast(pixel, face) > contrast(ink, face))
                ink = pixel;
        }
    ReleaseDC(window, context);
    return ink;
}

// A pixel of a window's frame, which its client area leaves out.
COLORREF framePixel(HWND window, int x, int y)
{
    HDC const context = GetWindowDC(window);
    const COLORREF colour = GetPixel(context, x, y);
    ReleaseDC(window, context);
    return colour;
}

bool setHighContrast(bool on)
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    contrast.dwFlags = on ? HCF_HIGHCONTRASTON : 0;
    return SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof contrast, &contrast, 0) != FALSE;
}

bool highContrastIsOn()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) != FALSE
        && (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

class SystemColours : public ShownForm, public testing::WithParamInterface<Scheme> {
protected:
    void SetUp() override
    {
        for (std::size_t element = 0; element < schemeElements.size(); ++element)
            before_[element] = GetSysColor(schemeElements[element]);
        if (GetParam().colours)
            SetSysColors(
                static_cast<int>(schemeElements.size()), schemeElements.data(), GetParam().colours->data());
        if (GetParam().highContrast && !(setHighContrast(true) && highContrastIsOn()))
            GTEST_SKIP() << "the system takes no high-contrast request";
        ShownForm::SetUp();
    }
    void TearDown() override
    {
        ShownForm::TearDown();
        SetSysColors(static_cast<int>(schemeElements.size()), schemeElements.data(), before_.data());
        if (GetParam().highContrast)
            setHighContrast(false);
    }

private:
    std::array<COLORREF, schemeElements.size()> before_{};
};

TEST_P(SystemColours, EveryTextAndEdgeStandsOutFromTheFace)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF systemText = GetSysColor(COLOR_WINDOWTEXT);
    std::map<std::string, COLORREF> drawn;
    for (int number = 1; number <= 13; ++number) {
        const COLORREF ink = inkIn(window(), label(number).placeOnClient(), face);
        drawn["Label" + std::to_string(number)] = ink;
        // The design's colour is kept where it reads, as on the classic grey.
        const COLORREF designed = label(number).font().colour();
        if (!GetParam().highContrast && contrast(designed, face) >= 2) {
            EXPECT_EQ(ink, designed) << "Label" << number;
        }
    }
    HWND const calculate = button().handle();
    const RECT button = desk::rectInParent(calculate);
    const int width = button.right - button.left, height = button.bottom - button.top;
    // Inside the frame's edges and left of the caption, which starts 38
    // pixels in.
    drawn["glyph"] = inkIn(calculate, RECT{3, 3, 36, height - 3}, face);
    drawn["button outer"] = desk::pixel(calculate, width - 1, height / 2);
    drawn["button inner"] = desk::pixel(calculate, width - 2, height / 2);
    for (int number = 1; number <= 3; ++number) {
        const RECT box = desk::rectInParent(edit(number).handle());
        const int middle = (box.bottom - box.top) / 2;
        drawn["Edit" + std::to_string(number) + " outer"] = framePixel(edit(number).handle(), 0, middle);
        drawn["Edit" + std::to_string(number) + " inner"] = framePixel(edit(number).handle(), 1, middle);
    }
    const RECT frame = component<platform::TBevel>("Bevel1").placeOnClient();
    drawn["Bevel1"] = desk::pixel(window(), frame.left, (frame.top + frame.bottom) / 2);

    for (const auto& [part, colour] : drawn) {
        EXPECT_GE(contrast(colour, face), 2.0) << part;
        if (GetParam().highContrast) {
            EXPECT_EQ(colour, systemText) << part;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, SystemColours,
    testing::Values(Scheme{"classic", std::nullopt, false},
        // Face, window text, button text, shadow, dark shadow, highlight, light, window.
        Scheme{"dark",
            std::array{RGB(53, 53, 53), RGB(255, 255, 255), RGB(255, 255, 255), RGB(35, 35, 35),
                RGB(20, 20, 20), RGB(90, 90, 90), RGB(70, 70, 70), RGB(30, 30, 30)},
            false},
        Scheme{"black faces",
            std::array{RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0),
                RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)},
            false},
        Scheme{"high contrast",
            std::array{RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255), RGB(128, 128, 128),
                RGB(255, 255, 255), RGB(255, 255, 255), RGB(192, 192, 192), RGB(0, 0, 0)},
            true}));

} // namespace
