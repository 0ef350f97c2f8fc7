#pragma once

#include <exception>

namespace platform {

// The silent abort: leaves an event handler without any message.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace platform
