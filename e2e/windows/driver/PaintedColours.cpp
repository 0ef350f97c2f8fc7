/*
 * Copies a rectangle of the screen into a 32-bit bitmap, counts its pixels by colour in a map, and
 * writes the counts as a JSON array, largest first. An empty or inverted rectangle gives an empty
 * array.
 */
#include "PaintedColours.h"

#include "Json.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

PaintedColours::PaintedColours(const RECT& onScreen)
    : rect_(onScreen)
{
}

void PaintedColours::write(Json& json) const
{
    const int width = rect_.right - rect_.left;
    const int height = rect_.bottom - rect_.top;
    json.beginArray();
    if (width <= 0 || height <= 0) {
        json.endArray();
        return;
    }
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC const screen = GetDC(nullptr);
    HDC const memory = CreateCompatibleDC(screen);
    HBITMAP const bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ const previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect_.left, rect_.top, SRCCOPY);
    // GDI may batch its drawing; the copy must be finished before the pixels are read from memory.
    GdiFlush();

    std::map<std::uint32_t, long long> counts;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    const auto total = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The top byte carries no colour and is masked off, or one colour could be counted as several.
    // Rows of 32-bit pixels need no padding, so one index runs through them all.
    for (std::size_t index = 0; index < total; ++index)
        ++counts[pixels[index] & 0xFFFFFFu];
    // A bitmap must not be deleted while selected. Its pixels go with it, which is why the
    // counting comes first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    std::vector<std::pair<std::uint32_t, long long>> sorted(counts.begin(), counts.end());
    // The map yields colours in ascending order and the sort is stable, so equal counts stay in
    // that order.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const auto& one, const auto& other) { return one.second > other.second; });
    for (const auto& [colour, count] : sorted) {
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "#%06x", static_cast<unsigned>(colour));
        json.beginObject().field("colour", rgb).field("pixels", count).endObject();
    }
    json.endArray();
}
