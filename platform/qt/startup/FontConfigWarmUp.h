#pragma once

#include "startup/WarmUpThread.h"

#include <clocale>
#include <optional>

namespace platform {

// Reads the font configuration and makes the program's own current
// (ProgramFontConfig), on a second thread while Qt connects to the window
// system, so that the first text the window measures does not wait for it.
// Made before the application object, waited for after it, and before Qt
// reads the fonts.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Whether the second thread was started; with a launcher's startup id
    // set, or no thread to be had, it is not.
    bool started() const { return reader_ && reader_->started(); }
    // Returns once the configuration is read: where the second thread was
    // not started, reads it on this one.
    void wait();

private:
    locale_t cLocale_ = nullptr;
    bool read_ = false;
    std::optional<WarmUpThread> reader_;
};

} // namespace platform
