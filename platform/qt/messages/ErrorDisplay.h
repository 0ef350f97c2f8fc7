#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace platform {

// The central display of errors that leave an event handler: each is shown
// in a box modal for the application, with the program's title as its
// caption, and the program goes on. A silent abort (EAbort) shows nothing.
class ErrorDisplay {
public:
    // The program's display from now on, for as long as it lives.
    explicit ErrorDisplay(QString caption);
    ~ErrorDisplay();
    ErrorDisplay(const ErrorDisplay&) = delete;
    ErrorDisplay& operator=(const ErrorDisplay&) = delete;

    // Runs an event handler; whatever it throws is shown by the program's
    // display and never unwinds through Qt.
    static void guard(const std::function<void()>& handler);

private:
    void show(const std::exception_ptr& error) const;

    static ErrorDisplay* current_;
    QString caption_;
};

} // namespace platform
