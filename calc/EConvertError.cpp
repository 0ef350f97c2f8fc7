#include "calc/EConvertError.h"

namespace calc {

namespace {

// Built by concatenation: the rejected text is data and must never be read
// as a format string.
std::string conversionMessage(std::string_view rejectedText)
{
    std::string message;
    message.reserve(rejectedText.size() + 32);
    message += '\'';
    message += rejectedText;
    message += "' is not a valid integer value";
    return message;
}

} // namespace

EConvertError::EConvertError(std::string_view rejectedText)
    : message_(conversionMessage(rejectedText))
{
}

} // namespace calc
