#include "rules/ProgramFileTitle.h"

namespace platform {

namespace {

// The units of the character that starts a text: two for a surrogate pair.
std::size_t characterLength(std::u16string_view text)
{
    const bool pair
        = text.size() > 1 && text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF;
    return pair ? 2 : 1;
}

// The start of a text up to so many characters, a surrogate pair counted as one.
std::u16string_view firstCharacters(std::u16string_view text, std::size_t characters)
{
    std::size_t end = 0;
    for (std::size_t counted = 0; counted < characters && end < text.size(); ++counted)
        end += characterLength(text.substr(end));
    return text.substr(0, end);
}

} // namespace

std::u16string ProgramFileTitle::of(std::u16string_view path, const Paths& paths)
{
    if (paths.longest)
        path = firstCharacters(path, *paths.longest);
    std::u16string_view name = path.substr(path.find_last_of(paths.separator) + 1);
    name = name.substr(0, name.find(u'.'));
    if (name.empty())
        return {};
    const std::size_t first = characterLength(name);
    return std::u16string(name.substr(0, first)) + paths.lowerCase(name.substr(first));
}

} // namespace platform
