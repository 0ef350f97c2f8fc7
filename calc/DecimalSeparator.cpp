#include "calc/DecimalSeparator.h"

#include <clocale>
#include <string>

namespace calc {

char decimalSeparatorOfLocale(const char* localeName)
{
    const char* const current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string previous = current != nullptr ? current : "C";

    char separator = '.';
    if (std::setlocale(LC_NUMERIC, localeName) != nullptr) {
        // localeconv() shows the whole separator, where the C++ facets keep
        // only its first byte; a non-ASCII one would be several bytes.
        const char* const point = std::localeconv()->decimal_point;
        const auto first = static_cast<unsigned char>(point[0]);
        if (first != 0 && first < 0x80 && point[1] == '\0')
            separator = point[0];
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    return separator;
}

} // namespace calc
