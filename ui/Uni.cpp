#include "ui/Uni.h"

#include "Uni_handlers.h"
#include "application/TApplication.h"
#include "calc/CalculationSurroundings.h"
#include "calc/VolumeCalculation.h"

#include <array>

namespace {

// The calculation's view of the window for one click: the three boxes, the
// result field and the application's message box and separator. A click
// while the zero message waits makes its own.
class WindowSurroundings final : public calc::CalculationSurroundings {
public:
    WindowSurroundings(
        platform::TForm& form, std::array<const platform::TEdit*, 3> boxes, platform::TLabel& result)
        : form_(form)
        , boxes_(boxes)
        , result_(result)
    {
    }

    std::string editText(calc::DimensionBox box) const override
    {
        return boxes_.at(static_cast<std::size_t>(box))->Text();
    }

    void showMessage(std::string_view text, std::string_view caption) override
    {
        platform::TApplication::instance()->showMessage(text, caption);
    }

    // A screen reader hears each outcome as it comes, wherever the focus is.
    void setResultCaption(std::string_view text) override
    {
        result_.setCaption(text);
        form_.announce(text);
    }

    char decimalSeparator() const override { return platform::TApplication::instance()->decimalSeparator(); }

private:
    platform::TForm& form_;
    std::array<const platform::TEdit*, 3> boxes_;
    platform::TLabel& result_;
};

} // namespace

TForm1::TForm1()
{
    setupUi(client());
    loadForm(handlersOf(*this));
}

void TForm1::FormCreate()
{
    calc::resetCalculation(calc::calculationState);
}

void TForm1::BitBtn1Click()
{
    WindowSurroundings surroundings(*this, {Edit1, Edit2, Edit3}, *Label4);
    calc::calculate(calc::calculationState, surroundings);
}
