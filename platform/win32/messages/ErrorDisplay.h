#pragma once

#include <windows.h>

#include <exception>
#include <string>

namespace platform {

// The central display of errors that leave an event handler: each is shown
// in a box modal for the whole application, owned by the application's own
// window and captioned with its title, and the program goes on. A silent
// abort (EAbort) shows nothing. Every window procedure of the program runs
// inside guard(), so that no error unwinds through Windows' own frames.
class ErrorDisplay {
public:
    // The program's display from now on, for as long as it lives.
    ErrorDisplay(std::wstring caption, HWND owner);
    ~ErrorDisplay();
    ErrorDisplay(const ErrorDisplay&) = delete;
    ErrorDisplay& operator=(const ErrorDisplay&) = delete;

    template <class Handler> static void guard(Handler&& handler)
    {
        try {
            handler();
        } catch (...) {
            showCurrentError();
        }
    }

    // Shows the error being handled; call only from a catch block.
    static void showCurrentError();

private:
    void show(const std::exception_ptr& error) const;

    static ErrorDisplay* current_;
    std::wstring caption_;
    HWND owner_;
};

} // namespace platform
