#pragma once

#include "components/TForm.h"
#include "ui_Sample.h"

// A small form of the tests' own (Sample.ui) whose handlers count how
// often they run.
class SampleForm : public platform::TForm, public Ui::Sample {
public:
    SampleForm()
    {
        setupUi(client());
        loadForm({{"SampleCreate", [this] { ++created; }}, {"Button1Click", [this] { ++clicks; }}});
    }

    int created = 0;
    int clicks = 0;
};
