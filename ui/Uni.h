#pragma once

#include "components/TForm.h"
#include "ui_Uni.h"

// The main window: three boxes for the aquarium's sides, the calculate
// button and the result field. Its layout is the Designer form Uni.ui.
// The names of the class, its components and its two handlers are the
// design's own; the form binds the handlers by these names.
class TForm1 : public platform::TForm, private Ui::Form1 {
public:
    TForm1();

    void FormCreate();
    void BitBtn1Click();
};
