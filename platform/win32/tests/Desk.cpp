#include "Desk.h"

#include "application/TApplication.h"

#include <vector>

namespace desk {

namespace {

void send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    settle();
}

INPUT keyInput(WORD key, bool up, bool extended = false)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

INPUT mouseInput(POINT screen, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    return input;
}

// Wine's virtual desktop sends each move of the pointer through the X
// server too and hears it back from there as the pointer's own motion, a
// while later. Under load such an echo of one move can come after the next
// and put the pointer back where it was (seen: a move onto a box, undone by
// the echo of the move before, reached no box). So a move is made again
// until the pointer stays where it was sent.
constexpr DWORD pointerRest = 100;
constexpr int moveAttempts = 10;

bool pointerStaysAt(POINT screen)
{
    const DWORD start = GetTickCount();
    do {
        POINT at{};
        GetCursorPos(&at);
        if (at.x != screen.x || at.y != screen.y)
            return false;
        platform::TApplication::instance()->processMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (GetTickCount() - start < pointerRest);
    return true;
}

} // namespace

void pumpFor(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    do {
        platform::TApplication::instance()->processMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
}

bool pumpUntil(const std::function<bool()>& condition, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    for (;;) {
        platform::TApplication::instance()->processMessages();
        if (condition())
            return true;
        if (GetTickCount() - start >= milliseconds)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

void settle()
{
    // Input reaches the queue through Wine's server a little later.
    const DWORD start = GetTickCount();
    DWORD quietSince = start;
    while (GetTickCount() - quietSince < 40 && GetTickCount() - start < 2000) {
        if (GetQueueStatus(QS_ALLINPUT) != 0)
            quietSince = GetTickCount();
        platform::TApplication::instance()->processMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

void press(WORD key, const std::vector<WORD>& modifiers, bool extended)
{
    std::vector<INPUT> inputs;
    inputs.reserve(2 * modifiers.size() + 2);
    for (WORD modifier : modifiers)
        inputs.push_back(keyInput(modifier, false));
    inputs.push_back(keyInput(key, false, extended));
    inputs.push_back(keyInput(key, true, extended));
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier)
        inputs.push_back(keyInput(*modifier, true));
    send(inputs);
}

void type(wchar_t character)
{
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wScan = character;
    down.ki.dwFlags = KEYEVENTF_UNICODE;
    INPUT up = down;
    up.ki.dwFlags |= KEYEVENTF_KEYUP;
    send({down, up});
}

void moveTo(POINT screen)
{
    for (int attempt = 0; attempt < moveAttempts; ++attempt) {
        send({mouseInput(screen, 0)});
        if (pointerStaysAt(screen))
            return;
    }
}

// The buttons are pressed where the pointer has come to rest.
void click(POINT screen)
{
    moveTo(screen);
    send({mouseInput(screen, MOUSEEVENTF_LEFTDOWN), mouseInput(screen, MOUSEEVENTF_LEFTUP)});
}

void pressAndReleaseElsewhere(POINT down, POINT up)
{
    moveTo(down);
    send({mouseInput(down, MOUSEEVENTF_LEFTDOWN)});
    moveTo(up);
    send({mouseInput(up, MOUSEEVENTF_LEFTUP)});
}

void doubleClick(POINT screen)
{
    moveTo(screen);
    send({mouseInput(screen, MOUSEEVENTF_LEFTDOWN), mouseInput(screen, MOUSEEVENTF_LEFTUP),
        mouseInput(screen, MOUSEEVENTF_LEFTDOWN), mouseInput(screen, MOUSEEVENTF_LEFTUP)});
}

RECT screenRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT rectInParent(HWND window)
{
    RECT rect = screenRect(window);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

POINT centreOf(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::wstring textOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

COLORREF pixel(HWND window, int x, int y)
{
    HDC const context = GetDC(window);
    const COLORREF colour = GetPixel(context, x, y);
    ReleaseDC(window, context);
    return colour;
}

bool anyPixelIs(HWND window, const RECT& area, COLORREF colour)
{
    HDC const context = GetDC(window);
    bool found = false;
    for (int y = area.top; y < area.bottom && !found; ++y)
        for (int x = area.left; x < area.right && !found; ++x)
            found = GetPixel(context, x, y) == colour;
    ReleaseDC(window, context);
    return found;
}

} // namespace desk
