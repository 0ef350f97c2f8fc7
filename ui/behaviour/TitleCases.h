#pragma once

#include <span>

// The application's title as every platform must take it from the name of
// the file it was started from, which each platform's suite runs through a
// driver of its own: the program started from a file of that name reports
// the title, and an error box (a letter in Edit1, then a click) has it as
// its caption.
namespace behaviour {

struct TitleCase {
    // The program file's name, without its folders, in UTF-8.
    const char* file;
    const char* title;
};

std::span<const TitleCase> titleCases();

} // namespace behaviour
