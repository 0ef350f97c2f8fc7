#pragma once

#include <windows.h>

namespace platform {

// A system library loaded when a program first needs it rather than at its
// start, and its functions. It stays loaded for the rest of the process.
class SystemLibrary {
public:
    explicit SystemLibrary(const wchar_t* name);

    bool loaded() const { return module_ != nullptr; }
    // The function of that name, or null where the library lacks it.
    template <class Function> Function function(const char* name) const
    {
        // Through the one function type GCC takes as a stand-in for any other.
        return module_ == nullptr
            ? nullptr
            : reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module_, name)));
    }

private:
    HMODULE module_;
};

} // namespace platform
