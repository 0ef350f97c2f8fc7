#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace calc {

// Raised when a text is not a whole number; the message names the whole
// text exactly as it was read.
class EConvertError : public std::exception {
public:
    explicit EConvertError(std::string_view rejectedText);

    // The whole message; what() stops at a NUL that the text may hold.
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace calc
