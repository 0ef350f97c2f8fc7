#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace platform {

// Raised when a resource the program needs is not in its file.
class EResNotFound : public std::exception {
public:
    explicit EResNotFound(std::string_view resourceName);

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace platform
