#include "rules/LabelAutoSize.h"

namespace platform {

std::u16string_view LabelAutoSize::measuredText(std::u16string_view caption)
{
    return caption.empty() ? u" " : caption;
}

} // namespace platform
