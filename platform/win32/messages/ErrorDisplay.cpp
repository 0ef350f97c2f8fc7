#include "messages/ErrorDisplay.h"

#include "calc/EConvertError.h"
#include "messages/DisabledTaskWindows.h"
#include "messages/EAbort.h"
#include "text/WideText.h"

#include <optional>

namespace platform {

namespace {

// What the display shows for an error; nothing for a silent abort.
std::optional<std::string> messageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return std::nullopt;
    } catch (const calc::EConvertError& conversion) {
        return conversion.message();
    } catch (const std::exception& other) {
        return std::string(other.what());
    } catch (...) {
        return std::string("Unknown exception");
    }
}

} // namespace

ErrorDisplay* ErrorDisplay::current_ = nullptr;

ErrorDisplay::ErrorDisplay(std::wstring caption, HWND owner)
    : caption_(std::move(caption))
    , owner_(owner)
{
    current_ = this;
}

ErrorDisplay::~ErrorDisplay()
{
    if (current_ == this)
        current_ = nullptr;
}

void ErrorDisplay::showCurrentError()
{
    if (current_ == nullptr)
        throw; // no application to show it in
    current_->show(std::current_exception());
}

std::string ErrorDisplay::errorText(std::string message)
{
    // Compared as bytes: the last byte of a character beyond ASCII is above "." in UTF-8 too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

void ErrorDisplay::show(const std::exception_ptr& error) const
{
    ReleaseCapture();
    const std::optional<std::string> message = messageOf(error);
    if (!message)
        return;
    HWND const previouslyActive = GetActiveWindow();
    {
        // The box disables its owner itself.
        const DisabledTaskWindows others(owner_);
        MessageBoxW(owner_, widened(errorText(*message)).c_str(), caption_.c_str(), MB_ICONERROR | MB_OK);
    }
    if (previouslyActive != nullptr && IsWindow(previouslyActive))
        SetActiveWindow(previouslyActive);
}

} // namespace platform
