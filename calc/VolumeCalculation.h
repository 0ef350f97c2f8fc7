#pragma once

#include "calc/CalculationSurroundings.h"
#include "calc/Dimension.h"
#include "calc/Volume.h"

#include <string_view>

namespace calc {

inline constexpr std::string_view zeroDimensionText
    = "podane dane nie są odpowiednie. Podaj dane w centymetrach";
inline constexpr std::string_view zeroDimensionCaption = "BŁĄD!!";
inline constexpr std::string_view rejectedResultCaption = " BŁĄD!";

// The field names are the design's own, kept as it spells them.
struct CalculationState {
    Dimension LengthCm = 0;
    Dimension WidthCm = 0;
    Dimension HeightCm = 0;
    bool InputError = false;
    Volume VolumeLitres;
};

// The one state of the process; it outlives the window's events.
extern CalculationState calculationState;

// Run when the main window is created. VolumeLitres is left as it is.
void resetCalculation(CalculationState& state);

// Run for each click of the calculate button. Throws EConvertError for the
// first box whose text is not a whole number, before anything is shown.
void calculate(CalculationState& state, CalculationSurroundings& surroundings);

} // namespace calc
