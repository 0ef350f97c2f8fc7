/*
 * Finds components by name or window, measures how far they reach and has them paint, walking one
 * list in the order it was filled.
 */
#include "components/FormClient.h"

#include "components/TForm.h"

#include <algorithm>

namespace platform {

FormClient::FormClient(TForm& form)
    : form_(form)
{
}

FormClient::~FormClient() = default;

HWND FormClient::handle() const
{
    return form_.handle();
}

TControl* FormClient::findComponent(std::string_view name) const
{
    for (const auto& component : components_)
        if (component->name() == name)
            return component.get();
    return nullptr;
}

TControl* FormClient::componentOfWindow(HWND window) const
{
    // A component painted by the form reports a null handle, so without this check a null window
    // would match the first such component.
    if (window == nullptr)
        return nullptr;
    for (const auto& component : components_)
        if (component->handle() == window)
            return component.get();
    return nullptr;
}

SIZE FormClient::extent() const
{
    // Starts at zero, so a form without components has no extent and edges at negative places do
    // not count.
    SIZE extent{};
    for (const auto& component : components_) {
        extent.cx = std::max(extent.cx, component->bounds().right);
        extent.cy = std::max(extent.cy, component->bounds().bottom);
    }
    return extent;
}

void FormClient::paint(HDC context) const
{
    for (const auto& component : components_)
        component->paint(context);
}

} // namespace platform
