/*
 * Compares the handles of separate ComponentFont objects to see when they share one GDI font, and
 * asks GDI about the handle to see when that font is deleted.
 */
#include "components/ComponentFont.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using platform::ComponentFont;

ComponentFont fontOf(const char* face, int height)
{
    ComponentFont font;
    font.setName(face);
    font.setHeight(height);
    return font;
}

TEST(SharedFonts, FontsOfOneFaceAndHeightShareOneFontObject)
{
    const ComponentFont window = fontOf("MS Sans Serif", 11);
    ComponentFont label = fontOf("MS Sans Serif", 11);
    label.setColour(RGB(255, 0, 0));
    EXPECT_EQ(label.handle(), window.handle()) << "the colour is no part of the font object";
    // A copy keeps sharing the font object even after its colour changes.
    ComponentFont copy = window;
    copy.setColour(RGB(0, 0, 255));
    EXPECT_EQ(copy.handle(), window.handle());

    const ComponentFont larger = fontOf("MS Sans Serif", 17);
    const ComponentFont otherFace = fontOf("Arial", 11);
    EXPECT_NE(larger.handle(), window.handle());
    EXPECT_NE(otherFace.handle(), window.handle());
    // Changing the height moves the label to the object that the larger font already holds.
    label.setHeight(17);
    EXPECT_EQ(label.handle(), larger.handle());

    LOGFONTW described{};
    ASSERT_EQ(GetObjectW(larger.handle(), sizeof described, &described), static_cast<int>(sizeof described));
    EXPECT_STREQ(described.lfFaceName, L"MS Sans Serif");
    // A negative lfHeight asks for the character height without internal leading, so 17 becomes
    // -17.
    EXPECT_EQ(described.lfHeight, -17);
    EXPECT_EQ(described.lfCharSet, DEFAULT_CHARSET);
}

TEST(SharedFonts, AFontObjectIsDeletedOnceNoFontHoldsIt)
{
    HFONT held = nullptr;
    {
        // The test above uses other heights; another font holding this one would keep the object
        // alive past the end.
        const ComponentFont font = fontOf("MS Sans Serif", 23);
        held = font.handle();
        {
            const ComponentFont other = fontOf("MS Sans Serif", 23);
            ASSERT_EQ(other.handle(), held);
        }
        EXPECT_EQ(GetObjectType(held), static_cast<DWORD>(OBJ_FONT)) << "deleted while a font held it";
    }
    // GetObjectType gives 0 for a handle that no longer names an object.
    EXPECT_EQ(GetObjectType(held), 0U);
}

} // namespace
