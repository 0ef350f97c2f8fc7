#pragma once

#include <QString>

namespace platform {

// The application's title, which the program does not set: the program
// file's name up to its first ".", lower case after the first letter.
class ProgramTitle {
public:
    static QString fromPath(const QString& programPath);
};

} // namespace platform
