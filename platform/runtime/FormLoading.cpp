/*
 * Runs the steps of loading a form in one fixed order through the virtual methods a platform
 * supplies, and ends with the OnCreate handler if one is found.
 */
#include "runtime/FormLoading.h"

namespace platform {

void FormLoading::load(const Handlers& handlers)
{
    applyWindowProperties();
    scaleForDensity();
    // Must come before bindEvents: TForm finds the buttons to bind by walking the tab order made
    // here.
    arrangeTabOrder();
    makeComponents();
    bindEvents(handlers);
    if (const auto onCreateHandler = handlerNamed(handlers, onCreate()))
        runGuarded(onCreateHandler);
}

} // namespace platform
