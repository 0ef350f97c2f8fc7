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
    // What a property means, for a platform that reads the form's properties
    // by their names as the program runs.
    enum class Meaning {
        Title,
        Left,
        Top,
        Width,
        Height,
        BorderIcons,
        FontName,
        FontHeight,
        PixelsPerInch,
        TextHeight,
        OnCreate,
        Bounds,
        Text,
        FocusControl,
        FontColor,
        Hint,
        ShowHint,
        ButtonKind,
        OnClick,
    };

    struct Property {
        std::string_view className;
        std::string_view name;
        Kind kind;
        Meaning meaning;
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
        Property{"FormClient", "windowTitle", Kind::Text, Meaning::Title},
        Property{"FormClient", "Left", Kind::Integer, Meaning::Left},
        Property{"FormClient", "Top", Kind::Integer, Meaning::Top},
        Property{"FormClient", "Width", Kind::Integer, Meaning::Width},
        Property{"FormClient", "Height", Kind::Integer, Meaning::Height},
        Property{"FormClient", "BorderIcons", Kind::Text, Meaning::BorderIcons},
        Property{"FormClient", "FontName", Kind::Text, Meaning::FontName},
        Property{"FormClient", "FontHeight", Kind::Integer, Meaning::FontHeight},
        Property{"FormClient", "PixelsPerInch", Kind::Integer, Meaning::PixelsPerInch},
        Property{"FormClient", "TextHeight", Kind::Integer, Meaning::TextHeight},
        Property{"FormClient", "OnCreate", Kind::Text, Meaning::OnCreate},
        Property{"TLabel", "geometry", Kind::Bounds, Meaning::Bounds},
        Property{"TLabel", "text", Kind::Text, Meaning::Text},
        Property{"TLabel", "buddy", Kind::Component, Meaning::FocusControl},
        Property{"TLabel", "FontName", Kind::Text, Meaning::FontName},
        Property{"TLabel", "FontHeight", Kind::Integer, Meaning::FontHeight},
        Property{"TLabel", "FontColor", Kind::Colour, Meaning::FontColor},
        Property{"TEdit", "geometry", Kind::Bounds, Meaning::Bounds},
        Property{"TEdit", "text", Kind::Text, Meaning::Text},
        Property{"TEdit", "Hint", Kind::Text, Meaning::Hint},
        Property{"TEdit", "ShowHint", Kind::Boolean, Meaning::ShowHint},
        Property{"TBitBtn", "geometry", Kind::Bounds, Meaning::Bounds},
        Property{"TBitBtn", "text", Kind::Text, Meaning::Text},
        Property{"TBitBtn", "Kind", Kind::Text, Meaning::ButtonKind},
        Property{"TBitBtn", "OnClick", Kind::Text, Meaning::OnClick},
        Property{"TBevel", "geometry", Kind::Bounds, Meaning::Bounds},
    };
};

} // namespace platform
