#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The application's own window: of no size, it owns the main window and
// carries the program's taskbar entry, with the application's title and
// icon. The whole application minimises and is restored from the entry;
// the entry's menu offers no maximising, sizing or moving, and its Close
// closes the main window. It also hears the system's settings-change
// broadcast for the application.
class ApplicationWindow {
public:
    // The icon is the program's of that name, in the system's two sizes.
    ApplicationWindow(
        const std::wstring& title, const wchar_t* iconName, std::function<void()> settingsChanged);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND handle() const { return handle_; }
    void setMainWindow(HWND window) { mainWindow_ = window; }

    // Shows the entry without taking the activation.
    void show() const;
    void hide() const;
    // Minimises the whole application, the main window and the boxes it
    // shows hidden with the entry (SW_MINIMIZE, or SW_SHOWMINNOACTIVE to
    // leave the activation).
    void minimize(int showCommand);
    // Restores it, its boxes shown again, and activates the main window, or
    // the box that waits.
    void restore();

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void activate() const;
    static LRESULT CALLBACK boxShown(int code, WPARAM wParam, LPARAM lParam);
    void stopWatchingBoxes();

    std::function<void()> settingsChanged_;
    HWND handle_ = nullptr;
    HWND mainWindow_ = nullptr;
    std::vector<HWND> hiddenBoxes_;
    // While boxes are hidden with the minimised application, any that shows
    // itself again is hidden again.
    HHOOK boxWatch_ = nullptr;
    static ApplicationWindow* minimised_;
};

} // namespace platform
