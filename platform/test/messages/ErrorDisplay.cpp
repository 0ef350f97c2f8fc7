/*
 * Runs event handlers so that what they throw ends here as a box, while an exception ErrorText
 * gives no text for is swallowed silently. The caption is empty while no display lives.
 */
#include "messages/ErrorDisplay.h"

#include "errors/ErrorText.h"
#include "messages/ShownBoxes.h"

namespace platform {

ErrorDisplay* ErrorDisplay::current_ = nullptr;

ErrorDisplay::ErrorDisplay(std::string caption)
    : caption_(std::move(caption))
{
    current_ = this;
}

ErrorDisplay::~ErrorDisplay()
{
    current_ = nullptr;
}

void ErrorDisplay::guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        const auto text = ErrorText::of(std::current_exception());
        if (text)
            ShownBoxes::show({*text, current_ != nullptr ? current_->caption_ : std::string()});
    }
}

} // namespace platform
