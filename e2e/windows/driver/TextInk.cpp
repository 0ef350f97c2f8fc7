/*
 * Copies a rectangle of the screen into memory, draws the wanted text in the wanted font into a
 * second picture, and counts the pixels where the two disagree. Both pictures become masks of
 * marked pixels: on the screen a mark is whatever differs from the commonest colour, in the
 * drawing whatever is not white. The masks are then laid over each other by their left and top
 * edges, so neither the text's place in the rectangle nor its colour matters.
 */
#include "TextInk.h"

#include "Json.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// A picture of width x height pixels, 0x00RRGGBB, top row first.
class Picture {
public:
    Picture(int width, int height)
        : width_(width)
        , memory_(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = width;
        // The negative height makes the rows run from the top down, which the index in at() relies
        // on.
        format.bmiHeader.biHeight = -height;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(memory_, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<std::uint32_t*>(bits);
        previous_ = SelectObject(memory_, bitmap_);
    }
    ~Picture()
    {
        // A bitmap cannot be deleted while a device context holds it, so the old one goes back
        // first.
        SelectObject(memory_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(memory_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    HDC dc() const { return memory_; }
    std::uint32_t at(int x, int y) const
    {
        // GDI may still hold drawing calls in a batch; they must reach the bitmap before its
        // memory is read directly.
        GdiFlush();
        return bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)
                   + static_cast<std::size_t>(x)]
            & 0xFFFFFFu;
    }

private:
    int width_;
    HDC memory_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    std::uint32_t* bits_ = nullptr;
};

struct Ink {
    std::vector<bool> marked;
    int width;
    int height;
    int left;
    int top;
    long long count;
};

template <typename IsInk> Ink inkOf(int width, int height, IsInk isInk)
{
    // left and top start at width and height, one past the last pixel, so a picture without ink
    // keeps them there and its count stays 0.
    Ink ink{std::vector<bool>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)), width,
        height, width, height, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (isInk(x, y)) {
                ink.marked[static_cast<std::size_t>(y * width + x)] = true;
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ++ink.count;
            }
    return ink;
}

bool marked(const Ink& ink, int x, int y)
{
    // A place outside the picture counts as unmarked, so write() may pass shifted coordinates that
    // are negative or too large.
    return x >= 0 && y >= 0 && x < ink.width && y < ink.height
        && ink.marked[static_cast<std::size_t>(y * ink.width + x)];
}

} // namespace

TextInk::TextInk(const RECT& onScreen, Font font, std::wstring text)
    : rect_(onScreen)
    , font_(std::move(font))
    , text_(std::move(text))
{
}

void TextInk::write(Json& json) const
{
    const int width = rect_.right - rect_.left;
    const int height = rect_.bottom - rect_.top;
    if (width <= 0 || height <= 0) {
        json.null();
        return;
    }
    const Picture screen(width, height);
    HDC const desktop = GetDC(nullptr);
    BitBlt(screen.dc(), 0, 0, width, height, desktop, rect_.left, rect_.top, SRCCOPY);
    ReleaseDC(nullptr, desktop);
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ++counts[screen.at(x, y)];
    // On a tie the lowest colour value wins: the map is ordered by colour, and max_element keeps
    // the first of equals.
    const std::uint32_t background
        = std::max_element(counts.begin(), counts.end(), [](const auto& one, const auto& other) {
              return one.second < other.second;
          })->first;
    const Ink seen = inkOf(width, height, [&](int x, int y) { return screen.at(x, y) != background; });

    // Drawn as the program would draw it: black on white, wide enough that
    // nothing is cut.
    const int room = width * 2;
    const Picture drawing(room, height);
    RECT all{0, 0, room, height};
    FillRect(drawing.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The minus sign makes GDI take the height as that of the characters, not of the whole line
    // cell.
    HFONT const font
        = CreateFontW(-font_.characterHeight, 0, 0, 0, font_.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, font_.face.c_str());
    HGDIOBJ const previous = SelectObject(drawing.dc(), font);
    SetTextColor(drawing.dc(), RGB(0, 0, 0));
    SetBkMode(drawing.dc(), TRANSPARENT);
    TextOutW(drawing.dc(), 0, 0, text_.c_str(), static_cast<int>(text_.size()));
    SIZE extent{};
    GetTextExtentPoint32W(drawing.dc(), text_.c_str(), static_cast<int>(text_.size()), &extent);
    SelectObject(drawing.dc(), previous);
    DeleteObject(font);
    const Ink drawn = inkOf(room, height, [&](int x, int y) { return drawing.at(x, y) != 0xFFFFFFu; });

    long long differing = 0;
    // Ink seen from x = 7 and drawn from x = 1 gives shiftX = -6, so screen pixel 7 is compared
    // with drawn pixel 1. With nothing seen, the shift puts the drawn ink outside the rectangle,
    // and differing ends up equal to drawn.
    const int shiftX = drawn.left - seen.left;
    const int shiftY = drawn.top - seen.top;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (marked(seen, x, y) != marked(drawn, x + shiftX, y + shiftY))
                ++differing;
    // Drawn ink that falls outside the rectangle is missing from the screen.
    long long inside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (marked(drawn, x + shiftX, y + shiftY))
                ++inside;
    differing += drawn.count - inside;
    json.beginObject().field("seen", seen.count).field("drawn", drawn.count).field("differing", differing);
    // The casts choose the overload: a LONG converts equally well to long long and to bool, so the
    // bare call would be ambiguous.
    json.name("extent")
        .beginArray()
        .value(static_cast<long long>(extent.cx))
        .value(static_cast<long long>(extent.cy));
    json.endArray().endObject();
}
