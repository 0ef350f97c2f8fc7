#include "Desk.h"
#include "ShownForm.h"

namespace {

// The form on a screen of 120 pixels per inch (run in a prefix set to it):
// the window font grows from 11 to 14 pixels, whose text height in the
// face is 16, not the 13 the form was laid out with, so every component is
// scaled by 16/13; the window keeps its place and outer size.
class Density : public ShownForm {
protected:
    void SetUp() override
    {
        HDC const screen = GetDC(nullptr);
        const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        if (pixelsPerInch != 120)
            GTEST_SKIP() << "for a screen of 120 pixels per inch, not " << pixelsPerInch;
        ShownForm::SetUp();
    }
};

TEST_F(Density, TheWindowFontFollowsTheScreenAndTheLayoutItsTextHeight)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(edit(1).handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -14);
    ASSERT_EQ(form().client()->font().textHeight(), 16) << "the face's strike for 14 pixels";

    // Edit1's edges 72, 112, 122 at 16/13: 89, 138, 150; its height is its font's line and eight borders.
    const RECT box = placeOf(edit(1).handle());
    EXPECT_EQ(box.left, 89);
    EXPECT_EQ(box.top, 138);
    EXPECT_EQ(box.right, 150);
    EXPECT_EQ(box.bottom - box.top, form().client()->font().lineHeight() + 8);
    // BitBtn1's edges 168, 152, 265, 177: 207, 187, 326, 218.
    const RECT button = placeOf(this->button().handle());
    const RECT scaledButton{207, 187, 326, 218};
    EXPECT_TRUE(EqualRect(&button, &scaledButton));
    // Label2 at 16,16: 20,20.
    EXPECT_EQ(label(2).left(), 20);
    EXPECT_EQ(label(2).top(), 20);
}

TEST_F(Density, AFontOfAComponentsOwnIsScaledInWholePoints)
{
    // Label1's 15 pixels are 9 points at 120 per inch; 11 points scaled; 18 pixels.
    EXPECT_EQ(label(1).font().height(), 18);
    // Label7's 19 pixels are 11 points; 14 scaled (13.5); 23 pixels (23.3).
    EXPECT_EQ(label(7).font().height(), 23);
}

TEST_F(Density, TheWindowKeepsItsPlaceAndSizeAndScrollsItsLargerLayout)
{
    const RECT frame = desk::screenRect(window());
    EXPECT_EQ(frame.left, 566);
    EXPECT_EQ(frame.top, 118);
    EXPECT_EQ(frame.right - frame.left, 424);
    EXPECT_EQ(frame.bottom - frame.top, 318);
    EXPECT_NE(GetWindowLongW(window(), GWL_STYLE) & WS_VSCROLL, 0);
}

} // namespace
