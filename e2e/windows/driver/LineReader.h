#pragma once

#include <windows.h>

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Reads standard input on a thread of its own, so that the main thread can
// go on serving its message queue (the WinEvent hook's calls come through
// it) while it waits for the next command.
class LineReader {
public:
    LineReader();
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Signalled while a line, or the end of input, waits to be taken.
    HANDLE ready() const { return ready_; }
    // The next line, without its line end; nothing once input has ended.
    // Call only while ready() is signalled.
    std::optional<std::string> take();

private:
    void read();

    HANDLE ready_;
    std::mutex mutex_;
    std::deque<std::string> lines_;
    bool ended_ = false;
    std::thread thread_;
};
