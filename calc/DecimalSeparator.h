#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace calc {

// The decimal separator a volume is written with: one character, of any
// script, whatever encoding the platform read it in, kept as UTF-8.
class DecimalSeparator {
public:
    // A full stop.
    DecimalSeparator() = default;

    // The separator a locale gives as UTF-8 text: its one character, and a
    // full stop for none, for more than one, or for text that is not UTF-8
    // (a separator that cannot be shown is no separator).
    static DecimalSeparator fromText(std::string_view utf8);

    std::string_view text() const { return {bytes_.data(), size_}; }

    bool operator==(const DecimalSeparator& other) const { return text() == other.text(); }

private:
    std::array<char, 4> bytes_{'.'};
    std::size_t size_ = 1;
};

} // namespace calc
