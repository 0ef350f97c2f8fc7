/*
 * Makes the test platform's application object and keeps a pointer to it for instance(), from its
 * construction to its destruction. The title is worked out from the program's path before the
 * object exists, and the error display is built from that title. Running shows the main form and
 * returns, and messages go to ShownBoxes.
 */
#include "application/TApplication.h"

#include "components/TForm.h"
#include "messages/ShownBoxes.h"
#include "rules/ProgramFileTitle.h"

#include <cctype>

namespace platform {

namespace {

// The test platform's program paths are ASCII, as its tests give them.
std::u16string asciiLowerCase(std::u16string_view text)
{
    std::u16string lower(text);
    // std::tolower is defined for the values of an unsigned char and EOF, so larger units are left
    // as they are.
    for (char16_t& character : lower)
        if (character < 0x80)
            character = static_cast<char16_t>(std::tolower(character));
    return lower;
}

} // namespace

TApplication* TApplication::instance_ = nullptr;

std::unique_ptr<TApplication> TApplication::create(char* programName)
{
    // programName must point to a null-terminated string, as its length is found by reading up to
    // the null.
    const std::string_view path(programName);
    const std::u16string title = ProgramFileTitle::of(
        std::u16string(path.begin(), path.end()), {u'/', std::nullopt, asciiLowerCase});
    // std::make_unique could not reach the private constructor, hence the plain new.
    return std::unique_ptr<TApplication>(new TApplication(std::string(title.begin(), title.end())));
}

TApplication* TApplication::instance()
{
    return instance_;
}

// title_ is declared before errors_ in the class and so is initialised first; errors_ reads the
// member, as the parameter has been moved from by then.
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
