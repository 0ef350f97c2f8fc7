/*
 * Holds three compile-time tables of key strokes and their expected outcomes: whether a stroke
 * clicks, where the focus ends up, and what text a box then holds. The small functions at the top
 * build the strokes, wrapping a letter or a bare key in modifiers. Each table is private to this
 * unit and leaves it only as a read-only span, so a new row reaches callers with no count to
 * update.
 */
#include "behaviour/KeyCases.h"

#include <array>

namespace behaviour {

namespace {

using Key = Stroke::Key;

// Digits go through here too, as letter('5'). The character names the key, not the text typed:
// letter('O') without shift is expected to type "o".
constexpr Stroke letter(char capital)
{
    return {Key::Letter, capital};
}

// Works on its own copy and leaves the other flags alone, so modifiers nest:
// withShift(withAlt(letter('O'))) has both set.
constexpr Stroke withAlt(Stroke stroke)
{
    stroke.alt = true;
    return stroke;
}

constexpr Stroke withShift(Stroke stroke)
{
    stroke.shift = true;
    return stroke;
}

constexpr Stroke withControl(Stroke stroke)
{
    stroke.control = true;
    return stroke;
}

// The button's caption is "&OBLICZ !": its access key is O.
constexpr std::array clicks{
    ClickCase{"Space on the button", "BitBtn1", {Key::Space}, true},
    ClickCase{"Enter on the button", "BitBtn1", {Key::Enter}, true},
    ClickCase{"keypad Enter on the button", "BitBtn1", {Key::KeypadEnter}, true},
    ClickCase{"Shift+Enter on the button", "BitBtn1", withShift({Key::Enter}), false},
    ClickCase{"Ctrl+Enter on the button", "BitBtn1", withControl({Key::Enter}), false},
    ClickCase{"Alt+Enter on the button", "BitBtn1", withAlt({Key::Enter}), false},
    ClickCase{"Enter in a box", "Edit1", {Key::Enter}, false},
    ClickCase{"o on the button", "BitBtn1", letter('O'), true},
    ClickCase{"O on the button", "BitBtn1", withShift(letter('O')), true},
    ClickCase{"another letter on the button", "BitBtn1", letter('K'), false},
    ClickCase{"Alt+O on the button", "BitBtn1", withAlt(letter('O')), true},
    ClickCase{"Alt+O in a box", "Edit2", withAlt(letter('O')), true},
    ClickCase{"Alt+Shift+O on the button", "BitBtn1", withShift(withAlt(letter('O'))), true},
    ClickCase{"Alt+Shift+O in a box", "Edit3", withShift(withAlt(letter('O'))), true},
    ClickCase{"Alt+X in a box", "Edit2", withAlt(letter('X')), false},
    ClickCase{"Escape on the button", "BitBtn1", {Key::Escape}, false},
    ClickCase{"Escape in a box", "Edit2", {Key::Escape}, false},
    ClickCase{"F1 on the button", "BitBtn1", {Key::F1}, false},
    ClickCase{"F1 in a box", "Edit1", {Key::F1}, false},
};

// Expects a ring of Edit1, Edit2, Edit3, BitBtn1. On the button, Right and Down act like Tab, Left
// and Up like Shift+Tab. Equal names in a row mean the focus must stay.
constexpr std::array focus{
    FocusCase{"Tab from the first box", "Edit1", {Key::Tab}, "Edit2"},
    FocusCase{"Tab from the last box", "Edit3", {Key::Tab}, "BitBtn1"},
    FocusCase{"Tab from the button, round", "BitBtn1", {Key::Tab}, "Edit1"},
    FocusCase{"Shift+Tab from the first box, round", "Edit1", withShift({Key::Tab}), "BitBtn1"},
    FocusCase{"Shift+Tab from the button", "BitBtn1", withShift({Key::Tab}), "Edit3"},
    FocusCase{"Right on the button", "BitBtn1", {Key::Right}, "Edit1"},
    FocusCase{"Down on the button", "BitBtn1", {Key::Down}, "Edit1"},
    FocusCase{"Left on the button", "BitBtn1", {Key::Left}, "Edit3"},
    FocusCase{"Up on the button", "BitBtn1", {Key::Up}, "Edit3"},
    FocusCase{"Right in a box", "Edit2", {Key::Right}, "Edit2"},
    FocusCase{"Escape in a box", "Edit2", {Key::Escape}, "Edit2"},
    FocusCase{"F1 on the button", "BitBtn1", {Key::F1}, "BitBtn1"},
};

// A row expecting "10" means the key typed nothing, since that is the text beforehand.
constexpr std::array typing{
    TypingCase{"o in a box, though it is the button's access key", "Edit2", letter('O'), "o"},
    TypingCase{"Shift+O in a box", "Edit2", withShift(letter('O')), "O"},
    TypingCase{"a digit in a box", "Edit1", letter('5'), "5"},
    TypingCase{"Alt+X in a box", "Edit3", withAlt(letter('X')), "10"},
    TypingCase{"Alt+Shift+X in a box", "Edit3", withShift(withAlt(letter('X'))), "10"},
    TypingCase{"Alt+5 in a box", "Edit3", withAlt(letter('5')), "10"},
};

} // namespace

// The table has static storage, so the span stays valid after the return.
std::span<const ClickCase> clickCases()
{
    return clicks;
}

std::span<const FocusCase> focusCases()
{
    return focus;
}

std::span<const TypingCase> typingCases()
{
    return typing;
}

} // namespace behaviour
