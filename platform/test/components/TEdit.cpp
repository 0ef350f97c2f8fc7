#include "components/TEdit.h"

namespace platform {

void TEdit::setText(std::string_view text)
{
    set("text", std::string(text));
    allSelected_ = false;
}

void TEdit::type(std::string_view characters)
{
    // The caret stands at the end, where a test's typing goes.
    const std::string kept = allSelected_ ? std::string() : Text();
    setText(kept + std::string(characters));
}

} // namespace platform
