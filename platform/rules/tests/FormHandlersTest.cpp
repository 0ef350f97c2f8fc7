// Which handler a form's event binds to, and a name the form has none for.
#include "rules/FormHandlers.h"

#include "errors/EReadError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormHandlers, AnEventBindsToTheHandlerOfItsName)
{
    std::string ran;
    const platform::Handlers handlers{
        {"FormCreate", [&] { ran += "create "; }}, {"BitBtn1Click", [&] { ran += "click"; }}};
    platform::handlerNamed(handlers, "FormCreate")();
    platform::handlerNamed(handlers, "BitBtn1Click")();
    EXPECT_EQ(ran, "create click");
}

TEST(FormHandlers, AnEventWithoutANameBindsNothing)
{
    EXPECT_FALSE(platform::handlerNamed({{"FormCreate", [] {}}}, ""));
}

TEST(FormHandlers, ANameWithoutAHandlerIsAFormThatCannotBeRead)
{
    const platform::Handlers handlers{{"FormCreate", [] {}}};
    try {
        platform::handlerNamed(handlers, "formcreate");
        FAIL() << "bound";
    } catch (const platform::EReadError& error) {
        EXPECT_EQ(std::string(error.what()), "Method formcreate not found");
    }
}

} // namespace
