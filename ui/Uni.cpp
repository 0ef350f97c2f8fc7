#include "ui/Uni.h"

#include "calc/CalculationSurroundings.h"
#include "calc/VolumeCalculation.h"
#include "platform/TApplication.h"

#include <array>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
        return boxes_.at(static_cast<std::size_t>(box))->text().toStdString();
    }

    void showMessage(std::string_view text, std::string_view caption) override
    {
        platform::TApplication::instance()->showMessage(fromUtf8(text), fromUtf8(caption));
    }

    // A screen reader hears each outcome as it comes, wherever the focus is.
    void setResultCaption(std::string_view text) override
    {
        result_.setText(fromUtf8(text));
        form_.announce(result_.text());
    }

    char decimalSeparator() const override { return platform::TApplication::instance()->decimalSeparator(); }

private:
    platform::TForm& form_;
    std::array<const platform::TEdit*, 3> boxes_;
    platform::TLabel& result_;
};

} // namespace

TForm1::TForm1(QWidget* parent)
    : TForm(parent)
{
    setupUi(client());
    publish("FormCreate", &TForm1::FormCreate);
    publish("BitBtn1Click", &TForm1::BitBtn1Click);
    loadForm();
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
