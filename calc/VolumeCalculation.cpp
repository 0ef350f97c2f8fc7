#include "calc/VolumeCalculation.h"

#include "calc/IntegerText.h"
#include "calc/VolumeText.h"

namespace calc {

CalculationState calculationState;

void resetCalculation(CalculationState& state)
{
    state.LengthCm = 0;
    state.WidthCm = 0;
    state.HeightCm = 0;
    state.InputError = false;
}

void calculate(CalculationState& state, CalculationSurroundings& surroundings)
{
    state.LengthCm = textToInteger(surroundings.editText(DimensionBox::Length));
    state.WidthCm = textToInteger(surroundings.editText(DimensionBox::Width));
    state.HeightCm = textToInteger(surroundings.editText(DimensionBox::Height));
    state.InputError = false;

    if (state.LengthCm == 0 || state.WidthCm == 0 || state.HeightCm == 0) {
        // The box is not modal for the window: a click while it waits runs a
        // nested calculation on the same state, which is why nothing here is
        // cached across the call.
        surroundings.showMessage(zeroDimensionText, zeroDimensionCaption);
        surroundings.setResultCaption(rejectedResultCaption);
        state.InputError = true;
        return;
    }

    state.VolumeLitres = Volume::ofCuboid(state.LengthCm, state.WidthCm, state.HeightCm);
    surroundings.setResultCaption(volumeToText(state.VolumeLitres, surroundings.decimalSeparator().text()));
}

} // namespace calc
