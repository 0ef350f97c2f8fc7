#pragma once

#include <optional>
#include <string_view>

namespace platform {

// A caption's access key: the character after its first single "&" ("&&"
// shows one "&" and marks nothing). "&OBLICZ !" has the key O.
class AccessKey {
public:
    // Upper-cases one UTF-16 unit by the platform's own mapping, so that
    // "ą" and "Ą" are the same key as the platform's users expect.
    using UpperCase = char16_t (*)(char16_t);

    static std::optional<char16_t> of(std::u16string_view caption);

    // Whether a typed text (one character) is the caption's key, in either case.
    static bool matches(std::u16string_view caption, std::u16string_view typed, UpperCase upperCase);
};

} // namespace platform
