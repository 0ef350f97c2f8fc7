/*
 * Asks the system about one window, usually another program's, and writes the answers as JSON
 * fields. write and writeFocus open no object for themselves, so the caller must have one open and
 * can put both into the same one. Text and selection come from the window itself by messages with
 * a timeout; the rest comes from system calls.
 */
#include "WindowFacts.h"

#include "Json.h"

#include <vector>

namespace {

// A window of a program that hangs is not waited for longer than this.
constexpr UINT answerTimeoutMs = 2000;

long long handleNumber(HWND window)
{
    return static_cast<long long>(reinterpret_cast<UINT_PTR>(window));
}

std::wstring classOf(HWND window)
{
    wchar_t name[256]{};
    GetClassNameW(window, name, 256);
    return name;
}

void writeRect(Json& json, std::string_view key, const RECT& rect)
{
    json.name(key)
        .beginArray()
        .value(static_cast<long long>(rect.left))
        .value(static_cast<long long>(rect.top));
    json.value(static_cast<long long>(rect.right)).value(static_cast<long long>(rect.bottom)).endArray();
}

void writeHandle(Json& json, std::string_view key, HWND window)
{
    if (window == nullptr)
        json.name(key).null();
    else
        json.field(key, handleNumber(window));
}

} // namespace

WindowFacts::WindowFacts(HWND window)
    : window_(window)
{
}

// Sends the messages itself because GetWindowTextW cannot read the text of a control in another
// process. The system carries the WM_GETTEXT buffer across.
std::wstring WindowFacts::text() const
{
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window_, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, answerTimeoutMs, &length) == 0)
        return {};
    // One more for the terminator, which WM_GETTEXT counts in the buffer size but not in the
    // number copied.
    std::vector<wchar_t> buffer(length + 1);
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window_, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
        SMTO_ABORTIFHUNG, answerTimeoutMs, &copied);
    return {buffer.data(), copied};
}

void WindowFacts::write(Json& json) const
{
    json.field("handle", handleNumber(window_));
    json.field("class", std::wstring_view(classOf(window_)));
    json.field("text", std::wstring_view(text()));
    RECT rect{};
    GetWindowRect(window_, &rect);
    writeRect(json, "rect", rect);
    RECT client{};
    GetClientRect(window_, &client);
    // Maps the rectangle as two points to the screen: a client area of 300 x 200 with its corner
    // at (105, 130) becomes 105, 130, 405, 330.
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    writeRect(json, "client", client);
    // Through DWORD, as WS_POPUP is the top bit and would make the number negative.
    json.field("style", static_cast<long long>(static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE))));
    json.field("exStyle", static_cast<long long>(static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE))));
    json.field("id", static_cast<long long>(GetWindowLongPtrW(window_, GWLP_ID)));
    json.field("visible", IsWindowVisible(window_) != FALSE);
    json.field("enabled", IsWindowEnabled(window_) != FALSE);
    writeHandle(json, "owner", GetWindow(window_, GW_OWNER));
    // Unlike GetParent, this never returns the owner; for a top-level window it gives the desktop
    // window.
    writeHandle(json, "parent", GetAncestor(window_, GA_PARENT));
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(window_, &process);
    json.field("process", static_cast<long long>(process));
    json.field("thread", static_cast<long long>(thread));
}

void WindowFacts::writeFocus(Json& json) const
{
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is set.
    info.cbSize = sizeof info;
    json.name("focus");
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info) == FALSE) {
        json.null();
        return;
    }
    json.beginObject();
    writeHandle(json, "focus", info.hwndFocus);
    writeHandle(json, "active", info.hwndActive);
    writeHandle(json, "capture", info.hwndCapture);
    writeHandle(json, "caret", info.hwndCaret);
    // Class names ignore case, so "EDIT" must match too.
    if (info.hwndFocus != nullptr && lstrcmpiW(classOf(info.hwndFocus).c_str(), L"Edit") == 0) {
        DWORD_PTR both = 0;
        SendMessageTimeoutW(info.hwndFocus, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, answerTimeoutMs, &both);
        // EM_GETSEL packs the start into the low word and the end, one past the last selected
        // character, into the high word: 0x00070003 gives [3, 7].
        json.name("selection").beginArray().value(static_cast<long long>(LOWORD(both)));
        json.value(static_cast<long long>(HIWORD(both))).endArray();
    }
    json.endObject();
}
