#pragma once

#include "calc/DecimalSeparator.h"

#include <string>
#include <string_view>

namespace calc {

enum class DimensionBox { Length, Width, Height };

// What the calculation needs from the window around it. The window provides
// it for real; tests provide a recording fake.
class CalculationSurroundings {
public:
    virtual ~CalculationSurroundings() = default;

    // The full current text of the box, as UTF-8.
    virtual std::string editText(DimensionBox box) const = 0;
    // Shows a message with one OK button and returns once it is dismissed.
    virtual void showMessage(std::string_view text, std::string_view caption) = 0;
    virtual void setResultCaption(std::string_view text) = 0;
    // The separator the volume text is written with.
    virtual DecimalSeparator decimalSeparator() const = 0;
};

} // namespace calc
