#include "ui/Uni.h"

#include "Uni_handlers.h"
#include "application/TApplication.h"
#include "calc/CalculationSurroundings.h"
#include "calc/VolumeCalculation.h"
#include "components/TBevel.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TLabel.h"
#include "ui/FormPlatform.h"

#include <array>
#include <initializer_list>
#include <string_view>

static_assert(ui::FormPlatform<platform::TForm, platform::FormClient, platform::TLabel, platform::TEdit,
                  platform::TApplication>,
    "the platform lacks what the form needs of it");
static_assert(
    ui::DescriptionOn<Ui::Form1, platform::FormClient>, "the form's description is not set up on its client");

namespace {

// Words as they stand on the window, each without the spaces round it, one
// space between: "Akwarium mieści: 200 litrów wody".
std::string phraseOf(std::initializer_list<std::string> words)
{
    std::string phrase;
    for (const std::string& word : words) {
        const std::size_t first = word.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        if (!phrase.empty())
            phrase += ' ';
        phrase.append(word, first, word.find_last_not_of(' ') - first + 1);
    }
    return phrase;
}

// The calculation's view of the window for one click: the three boxes, the
// result field with the words on either side of it, and the application's
// message box and separator. A click while the zero message waits makes
// its own.
class WindowSurroundings final : public calc::CalculationSurroundings {
public:
    WindowSurroundings(platform::TApplication& application, platform::TForm& form,
        std::array<const platform::TEdit*, 3> boxes, const platform::TLabel& before, platform::TLabel& result,
        const platform::TLabel& after)
        : application_(application)
        , form_(form)
        , boxes_(boxes)
        , before_(before)
        , result_(result)
        , after_(after)
    {
    }

    std::string editText(calc::DimensionBox box) const override
    {
        return boxes_.at(static_cast<std::size_t>(box))->Text();
    }

    void showMessage(std::string_view text, std::string_view caption) override
    {
        application_.showMessage(text, caption);
    }

    // A screen reader hears each outcome as it comes, wherever the focus
    // is, and with what it means: the words on either side of it.
    void setResultCaption(std::string_view text) override
    {
        result_.setCaption(text);
        form_.announce(phraseOf({before_.Caption(), result_.Caption(), after_.Caption()}));
    }

    calc::DecimalSeparator decimalSeparator() const override { return application_.decimalSeparator(); }

private:
    platform::TApplication& application_;
    platform::TForm& form_;
    std::array<const platform::TEdit*, 3> boxes_;
    const platform::TLabel& before_;
    platform::TLabel& result_;
    const platform::TLabel& after_;
};

} // namespace

TForm1::TForm1(platform::TApplication& application)
    : application_(application)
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
    WindowSurroundings surroundings(application_, *this, {Edit1, Edit2, Edit3}, *Label3, *Label4, *Label5);
    calc::calculate(calc::calculationState, surroundings);
}
