#pragma once

#include <QString>

namespace platform {

// The application's title, which the program does not set: the program
// file's name, from the first 255 characters of its path, up to its first
// "." and in lower case after the first letter; empty for a name that
// starts with ".".
class ProgramTitle {
public:
    static QString fromPath(const QString& programPath);
};

} // namespace platform
