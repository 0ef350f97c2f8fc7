#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The application's title, which the program does not set: the program
// file's name without its folders, up to its first ".", and every
// character after the first in lower case; empty for a name that starts
// with ".". The path is UTF-16, as both platforms hold their texts.
class ProgramFileTitle {
public:
    // Lower-cases a text by the platform's own mapping.
    using LowerCase = std::u16string (*)(std::u16string_view);

    // What differs between the platforms' paths.
    struct Paths {
        char16_t separator; // between a path's folders
        // The characters of the path that are read, where the platform reads
        // only a path's start; none where the path is already cut.
        std::optional<std::size_t> longest;
        LowerCase lowerCase;
    };

    static std::u16string of(std::u16string_view path, const Paths& paths);
};

} // namespace platform
