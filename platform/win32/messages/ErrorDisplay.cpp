/*
 * Shows an exception that reached a handler's edge in a message box, through the one display
 * registered in current_.
 */
#include "messages/ErrorDisplay.h"

#include "errors/ErrorText.h"
#include "messages/BoxHeightFit.h"
#include "messages/DisabledTaskWindows.h"
#include "messages/FittedMessage.h"

namespace platform {

ErrorDisplay* ErrorDisplay::current_ = nullptr;

ErrorDisplay::ErrorDisplay(std::wstring caption, HWND owner)
    : caption_(std::move(caption))
    , owner_(owner)
{
    current_ = this;
}

ErrorDisplay::~ErrorDisplay()
{
    // A display made later may have taken the place; its registration must survive the end of this
    // one.
    if (current_ == this)
        current_ = nullptr;
}

void ErrorDisplay::showCurrentError()
{
    if (current_ == nullptr)
        throw; // no application to show it in
    current_->show(std::current_exception());
}

void ErrorDisplay::show(const std::exception_ptr& error) const
{
    // A handler that failed in mid-drag may still hold the mouse, which the box needs.
    ReleaseCapture();
    const std::optional<std::string> message = ErrorText::of(error);
    if (!message)
        return;
    // Remembered before the box takes activation, and restored only after the block's end has
    // enabled the other windows again.
    HWND const previouslyActive = GetActiveWindow();
    {
        // The box disables its owner itself.
        const DisabledTaskWindows others(owner_);
        const BoxHeightFit fitted;
        MessageBoxW(
            owner_, FittedMessage::of(*message, true).c_str(), caption_.c_str(), MB_ICONERROR | MB_OK);
    }
    if (previouslyActive != nullptr && IsWindow(previouslyActive))
        SetActiveWindow(previouslyActive);
}

} // namespace platform
