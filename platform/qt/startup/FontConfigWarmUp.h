#pragma once

#include "startup/WarmUpThread.h"

#include <clocale>
#include <optional>

namespace platform {

// Reads the font configuration on a second thread while Qt connects
// to the window system, so that the first text the window measures does not
// wait for it. Made before the application object, waited for after it.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Whether the second thread was started; with a launcher's startup id
    // set, or no thread to be had, it is not.
    bool started() const { return reader_ && reader_->started(); }
    // Returns once the configuration is read.
    void wait();

private:
    locale_t cLocale_ = nullptr;
    std::optional<WarmUpThread> reader_;
};

} // namespace platform
