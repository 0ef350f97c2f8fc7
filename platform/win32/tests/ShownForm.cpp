/*
 * Puts the program's form up, focused and settled, before each test, and destroys it afterwards.
 */
#include "ShownForm.h"

#include "Desk.h"

#include "application/TApplication.h"

void ShownForm::SetUp()
{
    // The application object must exist by now, since its pointer is dereferenced here.
    form_ = std::make_unique<TForm1>(*platform::TApplication::instance());
    form_->showDesigned();
    // Failure leaves SetUp at once; gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(desk::pumpUntil([this] { return GetForegroundWindow() == window() && edit(1).focused(); }))
        << "the window did not come up with the focus in Edit1";
    desk::settle();
}

void ShownForm::TearDown()
{
    form_.reset();
    desk::settle();
}

RECT ShownForm::placeOf(HWND control) const
{
    return desk::rectInParent(control);
}

void ShownForm::enterSides(const char* length, const char* width, const char* height) const
{
    edit(1).setText(length);
    edit(2).setText(width);
    edit(3).setText(height);
}
