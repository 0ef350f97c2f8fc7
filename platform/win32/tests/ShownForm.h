#pragma once

#include "ui/Uni.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

// The program's window, TForm1, made and shown as the program shows it,
// with its focus where it starts; gone again after each test.
class ShownForm : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND window() const { return form_->handle(); }
    platform::TForm& form() const { return *form_; }
    template <class Component> Component& component(const std::string& name) const
    {
        auto* found = dynamic_cast<Component*>(form_->client()->findComponent(name));
        if (found == nullptr)
            throw std::invalid_argument(name);
        return *found;
    }
    platform::TEdit& edit(int number) const
    {
        return component<platform::TEdit>("Edit" + std::to_string(number));
    }
    platform::TLabel& label(int number) const
    {
        return component<platform::TLabel>("Label" + std::to_string(number));
    }
    platform::TBitBtn& button() const { return component<platform::TBitBtn>("BitBtn1"); }
    // A window's place in the form's client area.
    RECT placeOf(HWND control) const;
    // Types the three sides, replacing what the boxes held.
    void enterSides(const char* length, const char* width, const char* height) const;

private:
    std::unique_ptr<TForm1> form_;
};
