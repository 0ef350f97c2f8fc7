#pragma once

#include <windows.h>

#include <string>
#include <vector>

class Json;

// The events a program tells screen readers of (NotifyWinEvent), heard
// through an out-of-context WinEvent hook, each with what the object it
// names said of itself when it was heard. The hook is called from the
// message loop of the thread that set it.
class WinEventLog {
public:
    WinEventLog() = default;
    ~WinEventLog();
    WinEventLog(const WinEventLog&) = delete;
    WinEventLog& operator=(const WinEventLog&) = delete;

    // Listens to one process from now on, and forgets what was heard.
    void listenTo(DWORD process);
    // Writes what was heard since the last call, and forgets it.
    void writeAndForget(Json& json);

private:
    struct Heard {
        DWORD event;
        HWND window;
        LONG object;
        LONG child;
        DWORD time;
        std::wstring name;
        std::wstring value;
        long role;
    };

    static void CALLBACK heard(
        HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD thread, DWORD time);

    static WinEventLog* listening_;
    HWINEVENTHOOK hook_ = nullptr;
    std::vector<Heard> heard_;
};
