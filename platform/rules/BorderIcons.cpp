/*
 * Splits the list at its commas, looks each trimmed piece up in a table that ties a name to the
 * flag it sets, and throws at the first piece the table lacks.
 */
#include "rules/BorderIcons.h"

#include "errors/EReadError.h"

#include <array>
#include <string>

namespace platform {

namespace {

struct Icon {
    std::string_view name;
    bool BorderIcons::*member;
};

constexpr std::array icons{Icon{"biSystemMenu", &BorderIcons::systemMenu},
    Icon{"biMinimize", &BorderIcons::minimize}, Icon{"biMaximize", &BorderIcons::maximize}};

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // For " biMinimize " the first letter is at 1 and the last at 10, which gives 10 characters.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

BorderIcons BorderIcons::parse(std::string_view names)
{
    BorderIcons parsed;
    // An empty set asks for no button.
    if (trimmed(names).empty())
        return parsed;
    while (true) {
        const std::size_t comma = names.find(',');
        // On the last piece the comma is npos, and substr then takes all that is left.
        const std::string_view name = trimmed(names.substr(0, comma));
        bool known = false;
        for (const Icon& icon : icons)
            if (icon.name == name) {
                parsed.*icon.member = true;
                known = true;
            }
        // An empty piece is unknown too, so "biMinimize," throws; a repeated name just sets its
        // flag again.
        if (!known)
            throw EReadError("Invalid property value: BorderIcons = " + std::string(name));
        if (comma == std::string_view::npos)
            return parsed;
        names.remove_prefix(comma + 1);
    }
}

} // namespace platform
