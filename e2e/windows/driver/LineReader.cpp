/*
 * A worker thread queues lines from standard input under a mutex, and a manual-reset event tells
 * the main thread when take has something to return. The thread is the last member, so it starts
 * after all it uses exists.
 */
#include "LineReader.h"

#include <iostream>

LineReader::LineReader()
    : ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    , thread_(&LineReader::read, this)
{
}

LineReader::~LineReader()
{
    // Input has ended by the time the loop lets go of the reader.
    if (thread_.joinable())
        thread_.join();
    CloseHandle(ready_);
}

void LineReader::read()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::lock_guard lock(mutex_);
        lines_.push_back(line);
        SetEvent(ready_);
    }
    const std::lock_guard lock(mutex_);
    ended_ = true;
    SetEvent(ready_);
}

std::optional<std::string> LineReader::take()
{
    const std::lock_guard lock(mutex_);
    if (lines_.empty())
        return std::nullopt; // only once input has ended
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    // After the end the event stays set, so the waiting thread wakes once more and gets nothing.
    if (lines_.empty() && !ended_)
        ResetEvent(ready_);
    return line;
}
