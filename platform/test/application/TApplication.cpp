#include "application/TApplication.h"

#include "components/TForm.h"
#include "messages/ShownBoxes.h"

namespace platform {

TApplication* TApplication::instance_ = nullptr;

std::unique_ptr<TApplication> TApplication::create(char* programName)
{
    // The program's file name, as the title bar of a box would show it.
    const std::string path(programName);
    return std::unique_ptr<TApplication>(new TApplication(path.substr(path.find_last_of('/') + 1)));
}

TApplication* TApplication::instance()
{
    return instance_;
}

TApplication::TApplication(std::string title)
    : title_(std::move(title))
    , errors_(title_)
{
    instance_ = this;
}

TApplication::~TApplication()
{
    instance_ = nullptr;
}

int TApplication::run(TForm& mainForm)
{
    mainForm.showDesigned();
    return 0;
}

void TApplication::showMessage(std::string_view text, std::string_view caption)
{
    ShownBoxes::show({std::string(text), std::string(caption)});
}

} // namespace platform
