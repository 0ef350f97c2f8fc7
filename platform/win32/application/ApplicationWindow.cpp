/*
 * Creates the window behind the taskbar entry and turns what the user does to the entry into
 * actions on the main window. The constructor passes this to the system, windowProcedure stores it
 * with the window, and later messages go through it to handleMessage. Until setMainWindow is
 * called, the main window is null and the methods that act on it skip it.
 */
#include "application/ApplicationWindow.h"

#include "messages/ErrorDisplay.h"

namespace platform {

namespace {

constexpr const wchar_t* className = L"TApplication";

} // namespace

ApplicationWindow::ApplicationWindow(
    const std::wstring& title, const wchar_t* iconName, std::function<void()> settingsChanged)
    : settingsChanged_(std::move(settingsChanged))
{
    HINSTANCE const instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, iconName);
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, iconName, IMAGE_ICON,
        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
    // In the middle of the screen, where the system shows it shrink and grow.
    handle_ = CreateWindowExW(0, className, title.c_str(),
        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr,
        instance, this);
    // FALSE gives this window its own copy of the system menu, so the deletions affect no other
    // window.
    HMENU const menu = GetSystemMenu(handle_, FALSE);
    DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_MOVE, MF_BYCOMMAND);
}

ApplicationWindow::~ApplicationWindow()
{
    // The window goes first, since a class cannot be unregistered while a window of it exists. Its
    // last messages still reach this object, whose members are intact here.
    DestroyWindow(handle_);
    UnregisterClassW(className, GetModuleHandleW(nullptr));
}

void ApplicationWindow::show() const
{
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
        SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

void ApplicationWindow::hide() const
{
    ShowWindow(handle_, SW_HIDE);
}

void ApplicationWindow::minimize(int showCommand) const
{
    // Hidden by hand: not every system hides a minimised window's owned
    // windows for every way of minimising it.
    if (mainWindow_ != nullptr)
        ShowWindow(mainWindow_, SW_HIDE);
    ShowWindow(handle_, showCommand);
}

void ApplicationWindow::restore() const
{
    // The entry is restored before the main window it owns, which is shown without activation and
    // activated only by the last step.
    ShowWindow(handle_, SW_RESTORE);
    if (mainWindow_ != nullptr)
        SetWindowPos(mainWindow_, nullptr, 0, 0, 0, 0,
            SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    activateMainWindow();
}

void ApplicationWindow::activateMainWindow() const
{
    // A main window that is hidden or disabled, as behind a modal dialog, is left alone.
    if (mainWindow_ != nullptr && IsWindowVisible(mainWindow_) && IsWindowEnabled(mainWindow_))
        SetActiveWindow(mainWindow_);
}

LRESULT CALLBACK ApplicationWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE brings the pointer given to CreateWindowExW. A message that comes before it,
    // such as WM_GETMINMAXINFO, finds null and gets the default handling.
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* const application = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (application == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    // Messages arrive before CreateWindowExW returns, and handleMessage needs the handle by then.
    application->handle_ = window;
    LRESULT result = 0;
    // An exception must not unwind through the system code that calls this procedure.
    ErrorDisplay::guard([&] { result = application->handleMessage(message, wParam, lParam); });
    return result;
}

LRESULT ApplicationWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        // The system uses the low four bits itself: dragging by the title bar can send 0xF012,
        // which masks to 0xF010, SC_MOVE.
        switch (wParam & 0xFFF0) {
        // Deleting the menu items does not stop these commands from being sent, so they are
        // swallowed too.
        case SC_MAXIMIZE:
        case SC_SIZE:
        case SC_MOVE:
            return 0;
        case SC_MINIMIZE:
            minimize(SW_MINIMIZE);
            return 0;
        case SC_RESTORE:
            if (IsIconic(handle_) != FALSE)
                restore();
            return 0;
        default:
            break;
        }
        break;
    case WM_SETFOCUS:
        // Activated from the taskbar: the main window takes over.
        activateMainWindow();
        return 0;
    case WM_CLOSE:
        // This window stays; the destructor destroys it.
        if (mainWindow_ != nullptr)
            SendMessageW(mainWindow_, WM_CLOSE, 0, 0);
        return 0;
    // WM_SETTINGCHANGE has the same value, so it arrives here as well.
    case WM_WININICHANGE:
        if (settingsChanged_)
            settingsChanged_();
        break;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

} // namespace platform
