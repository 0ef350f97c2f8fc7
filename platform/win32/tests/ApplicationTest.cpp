/*
 * Checks the program's taskbar window, with its title, styles, system menu and icon, and the
 * decimal separator that the application object keeps. The separator tests change the user's
 * regional setting, announce it to that window by message, and read the result the form then
 * shows. The setting and the application object outlive a single test, so these tests end by
 * restoring the setting and announcing it again.
 */
#include "Desk.h"
#include "ShownForm.h"

#include "application/TApplication.h"

namespace {

using platform::TApplication;

HWND applicationWindow()
{
    return TApplication::instance()->handle();
}

TEST(ApplicationWindow, HasNoSizeAndCarriesTheTitleAndIconOfTheTaskbarEntry)
{
    HWND const window = applicationWindow();
    EXPECT_EQ(desk::classOf(window), L"TApplication");
    EXPECT_EQ(desk::textOf(window), TApplication::instance()->title());
    // The title of this program, win32_window_tests.exe.
    EXPECT_EQ(TApplication::instance()->title(), L"win32_window_tests");
    const RECT place = desk::screenRect(window);
    EXPECT_EQ(place.right - place.left, 0);
    EXPECT_EQ(place.bottom - place.top, 0);
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
    EXPECT_EQ(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0) << "it has a taskbar entry";
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    // WS_CAPTION is two bits, so the masked style is compared with the whole set; a test for
    // non-zero would pass with only some of them.
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
        DWORD{WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX});
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0U);
    // LoadIconW shares its icons: loading the same one again gives the same handle, so handles can
    // be compared.
    EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON)),
        LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"));
}

TEST(ApplicationWindow, ItsMenuOffersNoMaximisingSizingOrMoving)
{
    HMENU const menu = GetSystemMenu(applicationWindow(), FALSE);
    // GetMenuState gives -1 for a command the menu does not hold. A greyed item would still give
    // its flags, so these must be absent, not just disabled.
    for (const int command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE})
        EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND), static_cast<UINT>(-1))
            << command;
    for (const int command : {SC_MINIMIZE, SC_RESTORE, SC_CLOSE})
        EXPECT_NE(GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND), static_cast<UINT>(-1))
            << command;
}

TEST(ApplicationIcon, IsTheProgramsSixteenColourMainIconAtThirtyTwoPixels)
{
    HICON const icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 32);
    EXPECT_EQ(colour.bmHeight, 32);
    // GetIconInfo makes new bitmaps that belong to the caller. The icon itself is shared and is
    // not destroyed.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    // As stored: 16 colours.
    HRSRC const group = FindResourceW(nullptr, L"MAINICON", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, group)));
    // GRPICONDIR: reserved, type, count; then each entry: width, height, colour count, ...
    EXPECT_EQ(directory[4], 1) << "one image";
    // The header is three 16-bit words, so the first entry starts at byte 6; byte 4 above is the
    // low byte of the count.
    EXPECT_EQ(directory[6], 32);
    EXPECT_EQ(directory[7], 32);
    EXPECT_EQ(directory[8], 16);
}

using Separator = ShownForm;

TEST_F(Separator, IsReadAgainWhenTheSystemsSettingsChange)
{
    // Kept to be put back at the end, as the change is made to the user's own settings.
    char saved[8] = {};
    ASSERT_NE(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, sizeof saved), 0);
    ASSERT_EQ(TApplication::instance()->decimalSeparator().text(), ",");
    // As the user would in the regional settings.
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, "!"));
    EXPECT_EQ(TApplication::instance()->decimalSeparator().text(), ",") << "read at start, until told";
    // Sent rather than posted, so the message has been handled by the time the separator is read.
    // "intl" names the section of settings that changed.
    SendMessageW(applicationWindow(), WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(TApplication::instance()->decimalSeparator().text(), "!");
    enterSides("1", "1", "1");
    button().click();
    EXPECT_EQ(label(4).Caption(), "0!001");

    SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
    SendMessageW(applicationWindow(), WM_WININICHANGE, 0, 0);
    EXPECT_EQ(TApplication::instance()->decimalSeparator().text(), ",");
}

// Read in UTF-16, a separator shows as the character it is: read in the
// code page, "ą" showed as "�" and "٫" as "?", and none cut the fraction.
TEST_F(Separator, IsOneCharacterOfAnyScriptOrAFullStop)
{
    wchar_t saved[8] = {};
    ASSERT_NE(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8), 0);
    // 45 × 30 × 35 is 47250 cubic centimetres, 47.25 litres, and 1 × 1 × 1 is 0.001. A single
    // character is used as it is; an empty separator or one of two characters, such as "::", gives
    // way to a full stop.
    const struct {
        const wchar_t* chosen;
        const char* volume;
        const char* small;
    } cases[] = {{L"\u0105", "47ą25", "0ą001"}, {L"\u066B", "47\u066B25", "0\u066B001"},
        {L"", "47.25", "0.001"}, {L"::", "47.25", "0.001"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.volume);
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, each.chosen));
        SendMessageW(applicationWindow(), WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
        // The sides are entered and the button clicked anew for each separator, so the caption is
        // made after the change.
        enterSides("45", "30", "35");
        button().click();
        EXPECT_EQ(label(4).Caption(), each.volume);
        enterSides("1", "1", "1");
        button().click();
        EXPECT_EQ(label(4).Caption(), each.small);
    }
    // Restored through the same UTF-16 call it was read with, then announced so that later tests
    // find the usual separator.
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
    SendMessageW(applicationWindow(), WM_WININICHANGE, 0, 0);
}

} // namespace
