#include "errors/ErrorText.h"

#include "calc/EConvertError.h"
#include "errors/EAbort.h"

namespace platform {

namespace {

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

std::optional<std::string> ErrorText::of(const std::exception_ptr& error)
{
    std::optional<std::string> message = messageOf(error);
    // Compared as bytes: the last byte of a character beyond ASCII is above "." in UTF-8 too.
    if (message && !message->empty() && static_cast<unsigned char>(message->back()) > '.')
        *message += '.';
    return message;
}

} // namespace platform
