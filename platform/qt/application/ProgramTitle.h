#pragma once

#include <QString>

namespace platform {

// The application's title, which the program does not set, by the title
// rule: of the program file's path, only the first 255 characters are
// read, its folders end at "/", and Qt's mapping lower-cases.
class ProgramTitle {
public:
    static QString fromPath(const QString& programPath);
};

} // namespace platform
