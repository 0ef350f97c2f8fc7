#pragma once

#include <exception>
#include <optional>
#include <string>

namespace platform {

// What the central error display shows for an error that left an event
// handler, on every platform.
class ErrorText {
public:
    // The error's message in UTF-8, whole (a conversion error's may hold a
    // NUL), with a full stop added where its last character has a higher
    // code than "."; nothing for the silent abort (EAbort).
    static std::optional<std::string> of(const std::exception_ptr& error);
};

} // namespace platform
