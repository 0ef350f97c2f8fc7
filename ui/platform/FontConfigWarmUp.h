#pragma once

#include <clocale>
#include <thread>

namespace platform {

// Reads the font configuration on a second thread while the toolkit connects
// to the window system, so that the first text the window measures does not
// wait for it. Made before the application object, waited for after it.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once the configuration is read.
    void wait();

private:
    locale_t cLocale_ = nullptr;
    std::thread reader_;
};

} // namespace platform
