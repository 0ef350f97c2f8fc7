#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {

// The properties a form description may give each class of component, as
// the description names them, with the kind of value each takes: the one
// vocabulary of the form, which every platform's build checks the form
// against, so that a misspelt or unknown property fails to build.
class FormVocabulary {
public:
    enum class Kind { Integer, Text, Boolean, Component, Colour, Bounds };

    struct Property {
        std::string_view className;
        std::string_view name;
        Kind kind;
    };

    // The entry of that class's property, or null for one it does not have.
    static constexpr const Property* find(std::string_view className, std::string_view name)
    {
        const auto* found = std::find_if(properties.begin(), properties.end(), [&](const Property& property) {
            return property.className == className && property.name == name;
        });
        return found == properties.end() ? nullptr : found;
    }

    static constexpr bool has(std::string_view className, std::string_view name, Kind kind)
    {
        const Property* property = find(className, name);
        return property != nullptr && property->kind == kind;
    }

private:
    static constexpr std::array properties{
        // The window's own: its title, its place and outer size, frame
        // included, the title bar's buttons, the window font with the
        // density and text height it was designed at, and the handler run
        // once it is made.
        Property{"FormClient", "windowTitle", Kind::Text},
        Property{"FormClient", "Left", Kind::Integer},
        Property{"FormClient", "Top", Kind::Integer},
        Property{"FormClient", "Width", Kind::Integer},
        Property{"FormClient", "Height", Kind::Integer},
        Property{"FormClient", "BorderIcons", Kind::Text},
        Property{"FormClient", "FontName", Kind::Text},
        Property{"FormClient", "FontHeight", Kind::Integer},
        Property{"FormClient", "PixelsPerInch", Kind::Integer},
        Property{"FormClient", "TextHeight", Kind::Integer},
        Property{"FormClient", "OnCreate", Kind::Text},
        Property{"TLabel", "geometry", Kind::Bounds},
        Property{"TLabel", "text", Kind::Text},
        Property{"TLabel", "buddy", Kind::Component},
        Property{"TLabel", "FontName", Kind::Text},
        Property{"TLabel", "FontHeight", Kind::Integer},
        Property{"TLabel", "FontColor", Kind::Colour},
        Property{"TEdit", "geometry", Kind::Bounds},
        Property{"TEdit", "text", Kind::Text},
        Property{"TEdit", "Hint", Kind::Text},
        Property{"TEdit", "ShowHint", Kind::Boolean},
        Property{"TBitBtn", "geometry", Kind::Bounds},
        Property{"TBitBtn", "text", Kind::Text},
        Property{"TBitBtn", "Kind", Kind::Text},
        Property{"TBitBtn", "OnClick", Kind::Text},
        Property{"TBevel", "geometry", Kind::Bounds},
    };
};

} // namespace platform
