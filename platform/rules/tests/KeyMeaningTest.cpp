// What each key means in the window, on a box and on the button.
#include "rules/KeyMeaning.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::KeyMeaning;
using platform::KeyPress;
using Key = KeyPress::Key;

struct KeyCase {
    const char* name;
    KeyPress press;
    KeyMeaning meaning;
};

void PrintTo(const KeyCase& keyCase, std::ostream* out)
{
    *out << keyCase.name;
}

class Meaning : public testing::TestWithParam<KeyCase> { };

TEST_P(Meaning, OfTheKey)
{
    EXPECT_EQ(platform::meaningOf(GetParam().press), GetParam().meaning);
}

// The button's access key is O; "accessKey" marks a character that is it.
INSTANTIATE_TEST_SUITE_P(KeysThatClick, Meaning,
    testing::Values(
        KeyCase{"Space on the button", {.key = Key::Space, .onButton = true}, KeyMeaning::PressButton},
        KeyCase{"Space in a box", {.key = Key::Space}, KeyMeaning::ComponentsOwn},
        KeyCase{"Alt+Space on the button", {.key = Key::Space, .alt = true, .onButton = true},
            KeyMeaning::Window},
        KeyCase{"Enter on the button", {.key = Key::Enter, .onButton = true}, KeyMeaning::ClickButton},
        KeyCase{"keypad Enter on the button", {.key = Key::KeypadEnter, .onButton = true},
            KeyMeaning::ClickButton},
        KeyCase{"Shift+Enter on the button", {.key = Key::Enter, .shift = true, .onButton = true},
            KeyMeaning::ComponentsOwn},
        KeyCase{"Ctrl+Enter on the button", {.key = Key::Enter, .control = true, .onButton = true},
            KeyMeaning::ComponentsOwn},
        KeyCase{"Alt+Enter on the button", {.key = Key::Enter, .alt = true, .onButton = true},
            KeyMeaning::Window},
        KeyCase{"Shift+keypad Enter on the button",
            {.key = Key::KeypadEnter, .shift = true, .onButton = true}, KeyMeaning::ComponentsOwn},
        KeyCase{"Enter in a box", {.key = Key::Enter}, KeyMeaning::ComponentsOwn},
        KeyCase{"keypad Enter in a box", {.key = Key::KeypadEnter}, KeyMeaning::ComponentsOwn},
        KeyCase{"Alt+O in a box", {.key = Key::Character, .alt = true, .accessKey = true},
            KeyMeaning::ClickAccessKey},
        KeyCase{"Alt+Shift+O in a box",
            {.key = Key::Character, .shift = true, .alt = true, .accessKey = true},
            KeyMeaning::ClickAccessKey},
        KeyCase{"Alt+O on the button",
            {.key = Key::Character, .alt = true, .onButton = true, .accessKey = true},
            KeyMeaning::ClickAccessKey},
        KeyCase{"Alt+Shift+O on the button",
            {.key = Key::Character, .shift = true, .alt = true, .onButton = true, .accessKey = true},
            KeyMeaning::ClickAccessKey},
        KeyCase{"o on the button", {.key = Key::Character, .onButton = true, .accessKey = true},
            KeyMeaning::ClickAccessKey},
        KeyCase{"O on the button",
            {.key = Key::Character, .shift = true, .onButton = true, .accessKey = true},
            KeyMeaning::ClickAccessKey},
        KeyCase{"o in a box is text", {.key = Key::Character, .accessKey = true}, KeyMeaning::ComponentsOwn},
        KeyCase{"Ctrl+O on the button",
            {.key = Key::Character, .control = true, .onButton = true, .accessKey = true},
            KeyMeaning::ComponentsOwn},
        KeyCase{"AltGr and the key's letter, typed as Ctrl+Alt",
            {.key = Key::Character, .control = true, .alt = true, .accessKey = true},
            KeyMeaning::ComponentsOwn},
        KeyCase{"another letter on the button", {.key = Key::Character, .onButton = true},
            KeyMeaning::ComponentsOwn},
        KeyCase{"Alt+X in a box types nothing", {.key = Key::Character, .alt = true}, KeyMeaning::Window},
        KeyCase{"Escape on the button", {.key = Key::Other, .onButton = true}, KeyMeaning::ComponentsOwn},
        KeyCase{"Escape or F1 in a box", {.key = Key::Other}, KeyMeaning::ComponentsOwn},
        KeyCase{"Alt+F4 in a box", {.key = Key::Other, .alt = true}, KeyMeaning::ComponentsOwn}));

INSTANTIATE_TEST_SUITE_P(KeysThatMoveTheFocus, Meaning,
    testing::Values(KeyCase{"Tab in a box", {.key = Key::Tab}, KeyMeaning::FocusNext},
        KeyCase{"Tab on the button", {.key = Key::Tab, .onButton = true}, KeyMeaning::FocusNext},
        KeyCase{"Shift+Tab in a box", {.key = Key::Tab, .shift = true}, KeyMeaning::FocusPrevious},
        KeyCase{"Shift+Tab on the button", {.key = Key::Tab, .shift = true, .onButton = true},
            KeyMeaning::FocusPrevious},
        KeyCase{"Ctrl+Tab", {.key = Key::Tab, .control = true}, KeyMeaning::ComponentsOwn},
        KeyCase{"Alt+Tab", {.key = Key::Tab, .alt = true}, KeyMeaning::Window},
        KeyCase{"Right on the button", {.key = Key::Right, .onButton = true}, KeyMeaning::FocusNext},
        KeyCase{"Down on the button", {.key = Key::Down, .onButton = true}, KeyMeaning::FocusNext},
        KeyCase{"Left on the button", {.key = Key::Left, .onButton = true}, KeyMeaning::FocusPrevious},
        KeyCase{"Up on the button", {.key = Key::Up, .onButton = true}, KeyMeaning::FocusPrevious},
        KeyCase{"Shift+Right on the button", {.key = Key::Right, .shift = true, .onButton = true},
            KeyMeaning::FocusNext},
        KeyCase{"Ctrl+Left on the button", {.key = Key::Left, .control = true, .onButton = true},
            KeyMeaning::FocusPrevious},
        KeyCase{"Alt+Right on the button", {.key = Key::Right, .alt = true, .onButton = true},
            KeyMeaning::Window},
        KeyCase{"Right in a box moves the caret", {.key = Key::Right}, KeyMeaning::ComponentsOwn},
        KeyCase{"Shift+Left in a box selects", {.key = Key::Left, .shift = true}, KeyMeaning::ComponentsOwn},
        KeyCase{"Up in a box", {.key = Key::Up}, KeyMeaning::ComponentsOwn},
        KeyCase{"Down in a box", {.key = Key::Down}, KeyMeaning::ComponentsOwn}));

} // namespace
