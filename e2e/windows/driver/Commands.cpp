/*
 * Runs one command, given as words, against the windows on the desktop and returns a JSON object
 * as text. The first word picks the command and the rest are its arguments, often a window handle
 * followed by numbers. Results go under "ok", and a Usage exception thrown while reading the words
 * becomes "error". The commands listen and events work through events_, which lasts from one run
 * to the next, so listen has to come first to choose the process.
 */
#include "Commands.h"

#include "AccessibleTree.h"
#include "Json.h"
#include "PaintedColours.h"
#include "TextInk.h"
#include "WindowFacts.h"

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <stdexcept>

namespace {

// Its text becomes the "error" field of the answer, so it is worded for whoever sent the command.
struct Usage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Base 0 lets the prefix choose the notation: 16 and 0x10 are the same number, while 010 is 8. The
// whole word must be used up, so 12a and an empty word are refused.
long long number(const std::vector<std::wstring>& words, std::size_t index)
{
    if (index >= words.size())
        throw Usage("too few arguments");
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(words[index].c_str(), &end, 0);
    if (end == words[index].c_str() || *end != L'\0')
        throw Usage("not a number");
    return value;
}

// IsWindow refuses a number that names no window at this moment; a window may still close before
// the caller uses the handle.
HWND windowArgument(const std::vector<std::wstring>& words, std::size_t index)
{
    HWND const window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(number(words, index)));
    if (IsWindow(window) == FALSE)
        throw Usage("no such window");
    return window;
}

// Words 1-5, HWND X Y WIDTH HEIGHT: a rectangle of the window's client
// area, on the screen.
RECT clientRect(const std::vector<std::wstring>& words)
{
    POINT origin{};
    ClientToScreen(windowArgument(words, 1), &origin);
    const auto at = [&](std::size_t index) { return static_cast<LONG>(number(words, index)); };
    // Words 4 and 5 are sizes, not corners: with the client origin at 100 on the screen, X 10 and
    // WIDTH 50, left is 110 and right is 160.
    return {origin.x + at(2), origin.y + at(3), origin.x + at(2) + at(4), origin.y + at(3) + at(5)};
}

// Offers the text on the clipboard, as another program's copy would.
bool offerOnClipboard(const std::wstring& text)
{
    // The extra character is the closing null that CF_UNICODETEXT needs, and the size is in bytes,
    // not characters.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL const memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr)
        return false;
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (OpenClipboard(nullptr) == FALSE) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool offered = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    // Once SetClipboardData succeeds the system owns the memory, so it may be freed here only
    // after a refusal.
    if (!offered)
        GlobalFree(memory);
    return offered;
}

// Serves both EnumWindows and EnumChildWindows; the LPARAM carries the address of the caller's
// vector, and TRUE keeps the enumeration going.
BOOL CALLBACK collect(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

void writeWindows(Json& json, const std::vector<HWND>& windows)
{
    json.beginArray();
    for (HWND const window : windows) {
        json.beginObject();
        WindowFacts(window).write(json);
        json.endObject();
    }
    json.endArray();
}

} // namespace

std::string Commands::run(const std::vector<std::wstring>& words)
{
    Json json;
    json.beginObject();
    try {
        const std::wstring command = words.empty() ? std::wstring() : words[0];
        if (command == L"windows") {
            std::vector<HWND> windows;
            EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
            writeWindows(json.name("ok"), windows);
        } else if (command == L"window") {
            // Checking the handle before "ok" is begun means that a bad one leaves only "error" in
            // the object.
            const WindowFacts facts(windowArgument(words, 1));
            json.name("ok").beginObject();
            facts.write(json);
            facts.writeFocus(json);
            json.endObject();
        } else if (command == L"children") {
            std::vector<HWND> windows;
            EnumChildWindows(windowArgument(words, 1), collect, reinterpret_cast<LPARAM>(&windows));
            writeWindows(json.name("ok"), windows);
        } else if (command == L"colours") {
            PaintedColours(clientRect(words)).write(json.name("ok"));
        } else if (command == L"ink") {
            const RECT rect = clientRect(words);
            const TextInk::Font font{
                words.at(6), static_cast<int>(number(words, 7)), static_cast<int>(number(words, 8))};
            TextInk(rect, font, words.at(9)).write(json.name("ok"));
        } else if (command == L"accessible") {
            AccessibleTree::writeWindow(json.name("ok"), windowArgument(words, 1));
        } else if (command == L"listen") {
            DWORD process = 0;
            GetWindowThreadProcessId(windowArgument(words, 1), &process);
            events_.listenTo(process);
            json.field("ok", true);
        } else if (command == L"events") {
            events_.writeAndForget(json.name("ok"));
        } else if (command == L"post" || command == L"send") {
            HWND const window = windowArgument(words, 1);
            const auto message = static_cast<UINT>(number(words, 2));
            const auto wParam = static_cast<WPARAM>(number(words, 3));
            const auto lParam = static_cast<LPARAM>(number(words, 4));
            if (command == L"post") {
                json.field("ok", PostMessageW(window, message, wParam, lParam) != FALSE);
            } else {
                DWORD_PTR result = 0;
                // Waits for the window to handle the message, up to 5000 milliseconds and less if
                // it hangs, so that a stuck program cannot block the driver for good. Posting only
                // queues the message and reports whether that worked.
                SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result);
                json.field("ok", static_cast<long long>(result));
            }
        } else if (command == L"clipboard") {
            json.field("ok", offerOnClipboard(words.size() > 1 ? words[1] : std::wstring()));
        } else {
            throw Usage("unknown command");
        }
    } catch (const Usage& error) {
        json.field("error", error.what());
    }
    json.endObject();
    return json.text();
}
