#pragma once

#include "accessibility/WindowsAccessibility.h"
#include "application/ApplicationWindow.h"
#include "calc/DecimalSeparator.h"
#include "messages/ErrorDisplay.h"

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TForm;

// The application object: its own window with the taskbar entry, its
// title and icon, the decimal separator of the user's regional settings,
// message boxes, the central display of errors that leave an event
// handler, and the message loop, which ends when the main window closes.
class TApplication {
public:
    // The one way to make the application object. Its title comes from the
    // program file (the name given is not used), its icon from the
    // program's MAINICON. An error that leaves the main program, such as a
    // missing form description, is shown like any other, and the process
    // still ends with status 0.
    static std::unique_ptr<TApplication> create(char* programName);
    static TApplication* instance();

    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Shows the main window as the process was asked to when started, runs
    // the message loop until the window closes, and gives the exit code, 0.
    int run(TForm& mainForm);
    // Handles every message waiting, as the loop does, and returns.
    void processMessages();

    const std::wstring& title() const { return title_; }
    HWND handle() const { return window_.handle(); }
    calc::DecimalSeparator decimalSeparator() const { return decimalSeparator_; }

    // A message with one OK button and no icon, owned by no window: the
    // other windows stay usable while it waits to be dismissed.
    void showMessage(std::string_view text, std::string_view caption);

private:
    TApplication();

    // Handles one message as the loop does: translated, then to its window.
    static void dispatch(const MSG& message);
    [[noreturn]] static void showEscapedErrorAndExit();

    static TApplication* instance_;
    std::wstring title_;
    ApplicationWindow window_;
    ErrorDisplay errors_;
    calc::DecimalSeparator decimalSeparator_;
    WindowsAccessibility accessibility_;
};

} // namespace platform
