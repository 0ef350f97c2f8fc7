#pragma once

#include "rules/FormHandlers.h"

#include <functional>
#include <string>

namespace platform {

// What loading a form means, on every platform, once its description is set
// up on the client: the window's own properties, the scaling for the
// screen's density, the tab order, the components made ready, the events
// bound to the form's handlers, and last the handler of OnCreate, run
// inside the central error display. Each platform does the steps its own
// way; the order is this class's.
class FormLoading {
public:
    virtual ~FormLoading() = default;

    void load(const Handlers& handlers);

protected:
    FormLoading() = default;
    FormLoading(const FormLoading&) = default;
    FormLoading& operator=(const FormLoading&) = default;

private:
    virtual void applyWindowProperties() = 0;
    virtual void scaleForDensity() = 0;
    virtual void arrangeTabOrder() = 0;
    virtual void makeComponents() = 0;
    virtual void bindEvents(const Handlers& handlers) = 0;
    // The name of the handler the window's OnCreate names; empty for none.
    virtual std::string onCreate() const = 0;
    // Runs a handler as an event does, inside the central error display.
    virtual void runGuarded(const std::function<void()>& handler) = 0;
};

} // namespace platform
