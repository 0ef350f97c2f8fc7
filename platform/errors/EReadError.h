#pragma once

#include <exception>
#include <string>
#include <utility>

namespace platform {

// Raised when a form description cannot be read: a malformed text, a class
// or property the platform does not know, a value outside a property's set,
// or an event bound to a handler the form does not have.
class EReadError : public std::exception {
public:
    explicit EReadError(std::string message)
        : message_(std::move(message))
    {
    }

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace platform
