#include "rules/MessageFitting.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr int narrowestBox = 200;
constexpr int roomBesideBox = 480;
constexpr int widestBox = 1000;
constexpr int shareOfScreenHeight = 3;
constexpr int fewestLines = 3;
constexpr char16_t ellipsis = u'\u2026';

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

template <class Lines> std::u16string joined(Lines first, Lines last)
{
    std::u16string text;
    for (Lines line = first; line != last; ++line) {
        if (line != first)
            text += u'\n';
        text.append(*line);
    }
    return text;
}

} // namespace

MessageFitting::Room MessageFitting::roomOnScreen(
    int screenWidth, int screenHeight, int besideText, int lineHeight)
{
    const int boxWidth = std::clamp(screenWidth - roomBesideBox, narrowestBox, widestBox);
    const int lines = std::max(fewestLines, screenHeight / shareOfScreenHeight / std::max(lineHeight, 1));
    return {std::max(boxWidth - besideText, 1), lines};
}

MessageFitting::MessageFitting(Room room, TextWidth width)
    : room_{std::max(room.width, 1), std::max(room.lines, fewestLines)}
    , width_(std::move(width))
{
}

std::u16string MessageFitting::fitted(std::u16string_view text) const
{
    const auto lines = static_cast<std::size_t>(room_.lines);
    const std::size_t head = (lines - 1) / 2;
    const std::size_t tail = lines - 1 - head;
    // Breaking a pasted novel into lines takes long: beyond what the lines
    // could ever hold (no character that shows is narrower than a pixel),
    // only as much of each end is broken.
    const std::size_t room = static_cast<std::size_t>(room_.width) * lines;
    std::vector<std::u16string_view> beginning;
    std::vector<std::u16string_view> end;
    if (text.size() <= 2 * room) {
        std::vector<std::u16string_view> all = brokenLines(text, lines + 1);
        if (all.size() <= lines)
            return joined(all.begin(), all.end());
        all = brokenLines(text, text.size() + 1);
        beginning.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(head));
        end.assign(all.end() - static_cast<std::ptrdiff_t>(tail), all.end());
    } else {
        beginning = brokenLines(text.substr(0, room), head);
        std::size_t start = text.size() - room;
        if (isLowSurrogate(text[start]))
            --start;
        // The part starts inside a line, whose end is no line of its own.
        end = brokenLines(text.substr(start), text.size());
        end.erase(end.begin(), end.end() - static_cast<std::ptrdiff_t>(std::min(tail, end.size() - 1)));
    }
    return joined(beginning.begin(), beginning.end()) + u'\n' + ellipsis + u'\n'
        + joined(end.begin(), end.end());
}

std::vector<std::u16string_view> MessageFitting::brokenLines(std::u16string_view text, std::size_t most) const
{
    std::vector<std::u16string_view> lines;
    while (lines.size() < most) {
        const std::size_t lineBreak = text.find(u'\n');
        std::u16string_view paragraph = text.substr(0, lineBreak);
        do {
            const std::size_t length = paragraph.empty() ? 0 : lineLength(paragraph);
            lines.push_back(paragraph.substr(0, length));
            paragraph.remove_prefix(length);
        } while (!paragraph.empty() && lines.size() < most);
        if (lineBreak == std::u16string_view::npos)
            break;
        text.remove_prefix(lineBreak + 1);
    }
    return lines;
}

std::size_t MessageFitting::lineLength(std::u16string_view text) const
{
    // Whole words as long as they fit; the spaces after the last one end
    // the line, where they take no room.
    std::size_t fits = 0;
    std::size_t wordEnd = 0;
    while (true) {
        const std::size_t wordStart = text.find_first_not_of(u' ', fits);
        if (wordStart == std::u16string_view::npos)
            return text.size();
        wordEnd = std::min(text.find(u' ', wordStart), text.size());
        // Each character takes a pixel at least, so a longer run cannot fit.
        if (wordEnd > static_cast<std::size_t>(room_.width) || width_(text.substr(0, wordEnd)) > room_.width)
            break;
        fits = std::min(text.find_first_not_of(u' ', wordEnd), text.size());
        if (fits == text.size())
            return fits;
    }
    if (fits > 0)
        return fits;
    return longestFittingPart(text.substr(0, wordEnd));
}

std::size_t MessageFitting::longestFittingPart(std::u16string_view word) const
{
    // At least one character, so that every line takes some of the text.
    std::size_t fitting = 1;
    std::size_t tooLong = std::min(word.size(), static_cast<std::size_t>(room_.width)) + 1;
    while (tooLong - fitting > 1) {
        const std::size_t middle = fitting + (tooLong - fitting) / 2;
        if (width_(word.substr(0, middle)) <= room_.width)
            fitting = middle;
        else
            tooLong = middle;
    }
    // A character of two units stays whole.
    if (fitting < word.size() && isLowSurrogate(word[fitting])) {
        if (fitting > 1)
            --fitting;
        else
            ++fitting;
    }
    return fitting;
}

} // namespace platform
