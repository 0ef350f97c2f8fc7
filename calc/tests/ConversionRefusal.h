#pragma once

#include "calc/EConvertError.h"

#include <optional>
#include <string>

// The message of the conversion failure that `run` raises, or nothing when
// it raises none.
template <class Run> std::optional<std::string> refusalOf(Run&& run)
{
    try {
        run();
    } catch (const calc::EConvertError& error) {
        return error.message();
    }
    return std::nullopt;
}
