#pragma once

#include "ui_Uni.h"

#include <CalculationSurroundings.h>
#include <platform/TForm.h>

// The main window: three boxes for the aquarium's sides, the calculate
// button and the result field. Its layout is the Designer form Uni.ui.
class TForm1 : public platform::TForm, private Ui::Form1, private calc::CalculationSurroundings {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    void FormCreate();
    void BitBtn1Click();

private:
    std::string editText(calc::DimensionBox box) const override;
    void showMessage(std::string_view text, std::string_view caption) override;
    void setResultCaption(std::string_view text) override;
    char decimalSeparator() const override;
};
