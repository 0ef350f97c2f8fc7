/*
 * Runs a thread that looks about every 10 milliseconds for visible dialogs of this process, reads
 * each new one, hands it to the callback and answers it with OK. A test can so open a modal box on
 * its own thread and look at the record afterwards. The record is shared under a mutex; the list
 * of answered boxes belongs to the watching thread alone.
 */
#include "BoxWatcher.h"

#include "Desk.h"

#include <algorithm>

namespace {

BOOL CALLBACK collectTopLevel(HWND window, LPARAM windows)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId())
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

std::vector<HWND> programWindows()
{
    std::vector<HWND> windows;
    EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

BOOL CALLBACK collectChild(HWND window, LPARAM windows)
{
    // EnumChildWindows visits nested children too, so controls at any depth are collected.
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

} // namespace

// The thread starts in the initialiser list and uses the other members at once, so it must stay
// the last member declared.
BoxWatcher::BoxWatcher(std::function<void(const Box&)> whileUp)
    : whileUp_(std::move(whileUp))
    , thread_([this] { watch(); })
{
}

BoxWatcher::~BoxWatcher()
{
    // The flag is looked at between passes: a pass under way, callback included, is finished
    // before the join returns.
    stopping_ = true;
    thread_.join();
}

std::vector<BoxWatcher::Box> BoxWatcher::boxes() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return boxes_;
}

std::vector<HWND> BoxWatcher::boxesUp()
{
    std::vector<HWND> boxes;
    // "#32770" is the system's window class for dialogs, message boxes among them.
    for (HWND window : programWindows())
        if (desk::classOf(window) == L"#32770" && IsWindowVisible(window))
            boxes.push_back(window);
    return boxes;
}

BoxWatcher::Box BoxWatcher::read(HWND box)
{
    Box read{box, desk::textOf(box), {}, {}, nullptr, GetWindow(box, GW_OWNER), {}, boxesUp().size(), {}, {}};
    GetWindowRect(box, &read.place);
    GetWindowRect(GetDlgItem(box, IDOK), &read.okPlace);
    std::vector<HWND> children;
    EnumChildWindows(box, collectChild, reinterpret_cast<LPARAM>(&children));
    for (HWND child : children) {
        if (!IsWindowVisible(child))
            continue;
        const std::wstring kind = desk::classOf(child);
        if (kind == L"Button") {
            read.buttons.push_back(desk::textOf(child));
        } else if (kind == L"Static") {
            // The kind of a static control is a number in the low style bits, so it is masked out
            // and compared whole.
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                read.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            else if (!desk::textOf(child).empty())
                read.text = desk::textOf(child);
        }
    }
    for (HWND window : programWindows())
        if (window != box && IsWindowVisible(window))
            read.others.emplace_back(window, IsWindowEnabled(window) != FALSE);
    return read;
}

void BoxWatcher::watch()
{
    while (!stopping_) {
        for (HWND box : boxesUp()) {
            // An answered box stays up until its own thread handles the message, so without this
            // list the next pass would record it twice.
            if (std::find(answered_.begin(), answered_.end(), box) != answered_.end())
                continue;
            answered_.push_back(box);
            const Box seen = read(box);
            {
                // Held only for the push, so the callback can itself call boxes().
                const std::lock_guard<std::mutex> lock(mutex_);
                boxes_.push_back(seen);
            }
            if (whileUp_)
                whileUp_(seen);
            // Posted, so this thread does not wait for the box to close. It is the notification a
            // click on OK would send.
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
        }
        Sleep(10);
    }
}
