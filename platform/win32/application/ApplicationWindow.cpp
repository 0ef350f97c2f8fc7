#include "application/ApplicationWindow.h"

#include "messages/ErrorDisplay.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr const wchar_t* className = L"TApplication";
// Posted to the application's window to hide its boxes again.
constexpr UINT hideBoxesAgain = WM_APP;

struct BoxSearch {
    HWND application;
    HWND mainWindow;
    std::vector<HWND> boxes;
};

bool isOwnedBy(HWND window, HWND owner)
{
    for (HWND each = GetWindow(window, GW_OWNER); each != nullptr; each = GetWindow(each, GW_OWNER))
        if (each == owner)
            return true;
    return false;
}

BOOL CALLBACK addIfShownBox(HWND window, LPARAM search)
{
    auto& [application, mainWindow, boxes] = *reinterpret_cast<BoxSearch*>(search);
    if (window != mainWindow && IsWindowVisible(window) != FALSE
        && (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION && isOwnedBy(window, application))
        boxes.push_back(window);
    return TRUE;
}

// The boxes the application shows now: the thread's visible windows with a
// caption that the application's window owns, directly or through the main
// window, in the order the system lists them (its stack, topmost first).
std::vector<HWND> shownBoxes(HWND application, HWND mainWindow)
{
    BoxSearch search{application, mainWindow, {}};
    EnumThreadWindows(GetCurrentThreadId(), addIfShownBox, reinterpret_cast<LPARAM>(&search));
    return search.boxes;
}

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

ApplicationWindow* ApplicationWindow::minimised_ = nullptr;

ApplicationWindow::~ApplicationWindow()
{
    stopWatchingBoxes();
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

void ApplicationWindow::minimize(int showCommand)
{
    // Hidden by hand: not every system hides a minimised window's owned
    // windows for every way of minimising it, and none hides a box owned
    // by a window of no size.
    const std::vector<HWND> boxes = shownBoxes(handle_, mainWindow_);
    if (mainWindow_ != nullptr)
        ShowWindow(mainWindow_, SW_HIDE);
    ShowWindow(handle_, showCommand);
    for (HWND box : boxes) {
        ShowWindow(box, SW_HIDE);
        hiddenBoxes_.push_back(box);
    }
    // A box's loop shows it once more the first time it has nothing to do.
    if (!hiddenBoxes_.empty() && boxWatch_ == nullptr) {
        minimised_ = this;
        boxWatch_ = SetWindowsHookExW(WH_CALLWNDPROCRET, boxShown, nullptr, GetCurrentThreadId());
    }
}

LRESULT CALLBACK ApplicationWindow::boxShown(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& call = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call.message == WM_SHOWWINDOW && call.wParam != FALSE && minimised_ != nullptr
        && std::find(minimised_->hiddenBoxes_.begin(), minimised_->hiddenBoxes_.end(), call.hwnd)
            != minimised_->hiddenBoxes_.end())
        PostMessageW(minimised_->handle_, hideBoxesAgain, 0, 0);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ApplicationWindow::stopWatchingBoxes()
{
    if (boxWatch_ != nullptr)
        UnhookWindowsHookEx(boxWatch_);
    boxWatch_ = nullptr;
    if (minimised_ == this)
        minimised_ = nullptr;
}

void ApplicationWindow::restore()
{
    stopWatchingBoxes();
    ShowWindow(handle_, SW_RESTORE);
    constexpr UINT shown = SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    if (mainWindow_ != nullptr)
        SetWindowPos(mainWindow_, nullptr, 0, 0, 0, 0, shown);
    for (HWND box : hiddenBoxes_)
        if (IsWindow(box) != FALSE)
            SetWindowPos(box, nullptr, 0, 0, 0, 0, shown);
    hiddenBoxes_.clear();
    activate();
}

void ApplicationWindow::activate() const
{
    // While a box waits, the windows under it are disabled: the keyboard
    // belongs in the box, as the system gives a disabled window's box the
    // activation.
    HWND target = mainWindow_;
    if (target == nullptr || IsWindowEnabled(target) == FALSE) {
        const std::vector<HWND> boxes = shownBoxes(handle_, mainWindow_);
        const auto waiting = std::find_if(
            boxes.begin(), boxes.end(), [](HWND box) { return IsWindowEnabled(box) != FALSE; });
        target = waiting != boxes.end() ? *waiting : nullptr;
    }
    if (target != nullptr && IsWindowVisible(target) != FALSE)
        SetActiveWindow(target);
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
        switch (wParam & 0xFFF0) {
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
        // Activated from the taskbar: the main window, or the box that
        // waits, takes over.
        activate();
        return 0;
    case hideBoxesAgain:
        if (IsIconic(handle_) != FALSE)
            for (HWND box : hiddenBoxes_)
                if (IsWindowVisible(box) != FALSE)
                    ShowWindow(box, SW_HIDE);
        return 0;
    case WM_CLOSE:
        if (mainWindow_ != nullptr)
            SendMessageW(mainWindow_, WM_CLOSE, 0, 0);
        return 0;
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
