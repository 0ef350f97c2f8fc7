/*
 * Keeps a window's two scroll bars in step with the extent of its components and moves the content
 * to match. Both update and scroll end in scrollTo, which stores the new position in the
 * FormClient and shifts the window's pixels and child windows by the same distance. The position
 * is held by the client, so that components work out their place from the same value.
 */
#include "components/FormScrolling.h"

#include "components/FormClient.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr int scrollStep = 8;

} // namespace

void FormScrolling::update()
{
    HWND const window = client_.handle();
    // Showing or hiding a bar changes the client area, which can bring a size message while this
    // call is still running; an update asked for from there returns at once.
    if (window == nullptr || updating_)
        return;
    updating_ = true;
    RECT area{};
    GetClientRect(window, &area);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // The client area as it would be without either bar.
    const int fullWidth = area.right + ((style & WS_VSCROLL) != 0 ? barWidth : 0);
    const int fullHeight = area.bottom + ((style & WS_HSCROLL) != 0 ? barHeight : 0);
    const SIZE extent = client_.extent();
    // One bar takes room from the other direction, which may then need one too.
    bool horizontal = false;
    bool vertical = false;
    // The second pass lets a bar found late count for the other direction. With 200 by 100 pixels,
    // bars of 17 and an extent of 190 by 120, the first pass finds only the vertical bar; the
    // second has 183 < 190 and adds the horizontal one.
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = fullWidth - (vertical ? barWidth : 0) < extent.cx;
        vertical = fullHeight - (horizontal ? barHeight : 0) < extent.cy;
    }
    const std::array<std::array<int, 3>, 2> bars{{{SB_HORZ, horizontal ? static_cast<int>(extent.cx) : 0,
                                                      fullWidth - (vertical ? barWidth : 0)},
        {SB_VERT, vertical ? static_cast<int>(extent.cy) : 0, fullHeight - (horizontal ? barHeight : 0)}}};
    for (const auto& [bar, range, page] : bars) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        // The range includes its last pixel: an extent of 300 runs from 0 to 299.
        info.nMax = std::max(range - 1, 0);
        info.nPage = range > 0 ? static_cast<UINT>(page) : 0;
        SetScrollInfo(window, bar, &info, TRUE);
        ShowScrollBar(window, bar, range > 0 ? TRUE : FALSE);
        // A larger page may have moved the position back.
        info.fMask = SIF_POS;
        GetScrollInfo(window, bar, &info);
        // A direction without a bar goes back to 0, or content would stay scrolled out of reach.
        scrollTo(bar, range > 0 ? info.nPos : 0);
    }
    updating_ = false;
}

void FormScrolling::scroll(int bar, WORD request)
{
    HWND const window = client_.handle();
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= scrollStep;
        break;
    case SB_LINEDOWN:
        position += scrollStep;
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // Read from the bar, as the message itself carries only 16 bits of the position.
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    // The last position puts the content's end at the client area's edge: nMax 299 with a page of
    // 100 gives 299 - 100 + 1 = 200.
    const int last = std::max(info.nMax - static_cast<int>(info.nPage) + 1, 0);
    position = std::clamp(position, 0, last);
    SetScrollPos(window, bar, position, TRUE);
    scrollTo(bar, position);
}

void FormScrolling::scrollTo(int bar, int position)
{
    POINT scrolled = client_.scrollPosition();
    LONG& current = bar == SB_HORZ ? scrolled.x : scrolled.y;
    if (current == position)
        return;
    // Taken before current, a reference into scrolled, is overwritten. Going from 40 back to 24
    // gives 16, which moves the pixels right or down.
    const int shift = current - position;
    current = position;
    client_.setScrollPosition(scrolled);
    // The components' windows move with the content.
    ScrollWindowEx(client_.handle(), bar == SB_HORZ ? shift : 0, bar == SB_VERT ? shift : 0, nullptr, nullptr,
        nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

} // namespace platform
