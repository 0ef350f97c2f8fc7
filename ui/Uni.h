#pragma once

#include "components/TForm.h"
#include "ui_Uni.h"

namespace platform {
class TApplication;
} // namespace platform

// The main window: three boxes for the aquarium's sides, the calculate
// button and the result field. Its layout is the Designer form Uni.ui.
// The names of the class, its components and its two handlers are the
// design's own; the form binds the handlers by these names. The
// application it is handed shows its messages and gives the separator.
class TForm1 : public platform::TForm, private Ui::Form1 {
public:
    explicit TForm1(platform::TApplication& application);

    void FormCreate();
    void BitBtn1Click();

private:
    platform::TApplication& application_;
};
