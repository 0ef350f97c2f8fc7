#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Message boxes of this program, watched for from a thread of their own
// while the program's thread waits in a box: each box is read as it comes
// up, then answered with OK.
class BoxWatcher {
public:
    struct Box {
        HWND handle;
        std::wstring caption;
        std::wstring text;
        std::vector<std::wstring> buttons;
        HICON icon; // null where it shows none
        HWND owner;
        // The other top-level windows of the program, and whether each was enabled.
        std::vector<std::pair<HWND, bool>> others;
        // How many boxes were up at once, this one among them.
        std::size_t boxesUp;
        // Where the box and its OK button are on the screen.
        RECT place;
        RECT okPlace;
    };

    // Each box, once read, is given to `whileUp` on the watching thread
    // before it is answered.
    explicit BoxWatcher(std::function<void(const Box&)> whileUp = {});
    ~BoxWatcher();
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    std::vector<Box> boxes() const;

    // The boxes of this program up now.
    static std::vector<HWND> boxesUp();
    // What a box shows, of this program or another.
    static Box read(HWND box);

private:
    void watch();

    std::function<void(const Box&)> whileUp_;
    mutable std::mutex mutex_;
    std::vector<Box> boxes_;
    std::vector<HWND> answered_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
