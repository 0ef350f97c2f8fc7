#pragma once

#include <functional>
#include <string>

namespace platform {

// The central display of errors that leave an event handler: each is shown
// as a box with the program's title as its caption, and the program goes
// on; a silent abort shows nothing.
class ErrorDisplay {
public:
    // The program's display from now on, for as long as it lives.
    explicit ErrorDisplay(std::string caption);
    ~ErrorDisplay();
    ErrorDisplay(const ErrorDisplay&) = delete;
    ErrorDisplay& operator=(const ErrorDisplay&) = delete;

    static void guard(const std::function<void()>& handler);

private:
    static ErrorDisplay* current_;
    std::string caption_;
};

} // namespace platform
