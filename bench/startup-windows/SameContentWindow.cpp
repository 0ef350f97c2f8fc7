// The least a Win32 program does to show Tirelon's window: the same
// windows, texts, fonts, colours and pictures, made straight from the
// window's design, with nothing behind them (no form description, no
// components, no calculation, no hints, no screen reader's objects). The
// start-up benchmark measures Tirelon.exe against it, so that the figure
// is the program's own cost, not its window's.
//
// It is built as Tirelon is (mingw-w64, static, no manifest) and carries
// the same icon and button glyph.
#include <windows.h>

#include <array>
#include <cstddef>

namespace {

struct Font {
    int characterHeight;
    HFONT handle = nullptr;
};

// Each face and height once; the labels and the controls share them.
std::array<Font, 4> fonts{Font{11}, Font{15}, Font{17}, Font{19}};

HFONT fontOf(int characterHeight)
{
    for (const Font& font : fonts)
        if (font.characterHeight == characterHeight)
            return font.handle;
    return nullptr;
}

struct Label {
    int left, top;
    int characterHeight;
    COLORREF colour; // the window text's where CLR_INVALID
    const wchar_t* text;
};

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF purple = RGB(128, 0, 128);
constexpr COLORREF olive = RGB(128, 128, 0);
constexpr COLORREF windowText = CLR_INVALID;

// In the design's order, which is the order they are painted in.
constexpr std::array<Label, 13> labels{
    Label{56, 48, 15, windowText, L"Podaj długość, szerokość i wysokość akwarium w cm"},
    Label{16, 16, 11, red, L"Program oblicza ile litrów wody może pomieścić akwarium o podanych wymiarach"},
    Label{56, 192, 17, purple, L"Akwarium mieści: "}, Label{216, 192, 17, olive, L"?"},
    Label{296, 192, 17, purple, L"litrów wody"}, Label{128, 232, 11, windowText, L"Autor - Dulcimo 2003"},
    Label{152, 256, 19, red, L"www.dulcimo.example"}, Label{184, 96, 11, windowText, L"szerokość"},
    Label{96, 96, 11, windowText, L"dłogość"}, Label{288, 96, 11, windowText, L"wysokość"},
    Label{128, 120, 11, windowText, L"cm"}, Label{224, 120, 11, windowText, L"cm"},
    Label{320, 120, 11, windowText, L"cm"}};
// The frame round the result comes in that order before the result, Label4.
constexpr std::size_t labelsBeforeBevel = 3;

constexpr RECT bevel{200, 184, 200 + 81, 184 + 33};
constexpr RECT button{168, 152, 168 + 97, 152 + 25};
constexpr int buttonIdentifier = 4;
constexpr wchar_t buttonCaption[] = L"&OBLICZ !";
constexpr int glyphSize = 18;
constexpr int glyphSpacing = 4;

HBITMAP glyph = nullptr;

void paintLabel(HDC context, const Label& label)
{
    SelectObject(context, fontOf(label.characterHeight));
    SetTextColor(context, label.colour == windowText ? GetSysColor(COLOR_WINDOWTEXT) : label.colour);
    TextOutW(context, label.left, label.top, label.text, lstrlenW(label.text));
}

void paintBevel(HDC context)
{
    HPEN const shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HPEN const highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HGDIOBJ const previous = SelectObject(context, shadow);
    MoveToEx(context, bevel.left, bevel.bottom - 1, nullptr);
    LineTo(context, bevel.left, bevel.top);
    LineTo(context, bevel.right - 1, bevel.top);
    SelectObject(context, highlight);
    LineTo(context, bevel.right - 1, bevel.bottom - 1);
    LineTo(context, bevel.left, bevel.bottom - 1);
    SelectObject(context, previous);
    DeleteObject(shadow);
    DeleteObject(highlight);
}

void paintForm(HWND form)
{
    PAINTSTRUCT paint;
    HDC const context = BeginPaint(form, &paint);
    SetBkMode(context, TRANSPARENT); // on the window's own face
    HGDIOBJ const previousFont = GetCurrentObject(context, OBJ_FONT);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i == labelsBeforeBevel)
            paintBevel(context);
        paintLabel(context, labels[i]);
    }
    SelectObject(context, previousFont);
    EndPaint(form, &paint);
}

// The button as it first shows: raised, the glyph and the caption centred
// together.
void drawButton(const DRAWITEMSTRUCT& item)
{
    RECT face = item.rcItem;
    DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH);
    HGDIOBJ const previousFont = SelectObject(item.hDC, fontOf(11));
    RECT text{};
    DrawTextW(item.hDC, buttonCaption, -1, &text, DT_SINGLELINE | DT_CALCRECT);
    const int width = item.rcItem.right - item.rcItem.left;
    const int height = item.rcItem.bottom - item.rcItem.top;
    const int left = (width - glyphSize - glyphSpacing - text.right + 1) / 2;

    HDC const glyphContext = CreateCompatibleDC(item.hDC);
    HGDIOBJ const previousGlyph = SelectObject(glyphContext, glyph);
    BitBlt(item.hDC, left, (height - glyphSize + 1) / 2, glyphSize, glyphSize, glyphContext, 0, 0, SRCCOPY);
    SelectObject(glyphContext, previousGlyph);
    DeleteDC(glyphContext);

    OffsetRect(&text, left + glyphSize + glyphSpacing, (height - text.bottom + 1) / 2);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, buttonCaption, -1, &text, DT_SINGLELINE);
    SelectObject(item.hDC, previousFont);
}

// The glyph's transparent colour, its bottom-left pixel's, turned into the
// button's face once, so that it is drawn with one copy.
HBITMAP loadGlyph(HINSTANCE instance)
{
    auto* const bitmap
        = static_cast<HBITMAP>(LoadImageW(instance, L"BBHELP", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    HDC const context = CreateCompatibleDC(nullptr);
    HGDIOBJ const previous = SelectObject(context, bitmap);
    const COLORREF transparent = GetPixel(context, 0, glyphSize - 1);
    std::array<RGBQUAD, 16> colours{};
    const UINT count = GetDIBColorTable(context, 0, colours.size(), colours.data());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (UINT i = 0; i < count; ++i)
        if (RGB(colours[i].rgbRed, colours[i].rgbGreen, colours[i].rgbBlue) == transparent)
            colours[i] = RGBQUAD{GetBValue(face), GetGValue(face), GetRValue(face), 0};
    SetDIBColorTable(context, 0, count, colours.data());
    SelectObject(context, previous);
    DeleteDC(context);
    return bitmap;
}

LRESULT CALLBACK formProcedure(HWND form, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paintForm(form);
        return 0;
    case WM_DRAWITEM:
        drawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(form, message, wParam, lParam);
    }
}

HWND createChild(HWND form, DWORD extendedStyle, const wchar_t* className, const wchar_t* text, DWORD style,
    const RECT& place, int identifier)
{
    HWND const child
        = CreateWindowExW(extendedStyle, className, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
            place.left, place.top, place.right - place.left, place.bottom - place.top, form,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifier)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(11)), FALSE);
    return child;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    for (Font& font : fonts)
        font.handle
            = CreateFontW(-font.characterHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
    glyph = loadGlyph(instance);
    HICON const icon = LoadIconW(instance, L"MAINICON");
    HCURSOR const arrow = LoadCursorW(nullptr, IDC_ARROW);

    // The application's window, of no size: the taskbar entry, and the
    // form's owner.
    WNDCLASSW applicationClass{};
    applicationClass.lpfnWndProc = DefWindowProcW;
    applicationClass.hInstance = instance;
    applicationClass.hIcon = icon;
    applicationClass.hCursor = arrow;
    applicationClass.lpszClassName = L"SameContentApplication";
    RegisterClassW(&applicationClass);
    HWND const application = CreateWindowExW(0, L"SameContentApplication", L"Tirelon",
        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr,
        instance, nullptr);

    WNDCLASSW formClass{};
    formClass.style = CS_DBLCLKS;
    formClass.lpfnWndProc = formProcedure;
    formClass.hInstance = instance;
    formClass.hIcon = icon;
    formClass.hCursor = arrow;
    formClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    formClass.lpszClassName = L"SameContentForm";
    RegisterClassW(&formClass);
    HWND const form = CreateWindowExW(0, L"SameContentForm", L"Tirelon - Dulcimo 2003 - www.dulcimo.example",
        WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_CLIPCHILDREN, 566, 118, 424, 318,
        application, nullptr, instance, nullptr);

    constexpr std::array<RECT, 3> boxes{RECT{72, 112, 72 + 50, 112 + 21}, RECT{168, 112, 168 + 50, 112 + 21},
        RECT{264, 112, 264 + 50, 112 + 21}};
    std::array<HWND, boxes.size()> boxWindows{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxWindows[i] = createChild(
            form, WS_EX_CLIENTEDGE, L"EDIT", L"0", ES_AUTOHSCROLL, boxes[i], static_cast<int>(i) + 1);
    createChild(form, 0, L"BUTTON", buttonCaption, BS_OWNERDRAW, button, buttonIdentifier);

    SetWindowPos(application, nullptr, 0, 0, 0, 0,
        SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(form, show);
    // The first box has the focus with its text selected, as the window opens.
    SetFocus(boxWindows[0]);
    SendMessageW(boxWindows[0], EM_SETSEL, 0, -1);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
