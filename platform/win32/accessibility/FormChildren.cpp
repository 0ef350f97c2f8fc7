/*
 * Takes a snapshot of a form's accessible children when constructed, then translates between
 * components and child numbers. The vector holds bare pointers into the form's component list, so
 * an object of this class is good only while those components live and the list stays as it was.
 */
#include "accessibility/FormChildren.h"

#include "components/TForm.h"
#include "components/TLabel.h"

#include <algorithm>

namespace platform {

FormChildren::FormChildren(const TForm& form)
    : announced_(!form.announcement().empty())
{
    for (const auto& component : form.client()->components())
        if (component->handle() != nullptr || dynamic_cast<const TLabel*>(component.get()) != nullptr)
            components_.push_back(component.get());
}

LONG FormChildren::count() const
{
    return static_cast<LONG>(components_.size()) + (announced_ ? 1 : 0);
}

const TControl* FormChildren::component(LONG child) const
{
    // With three components, 1 to 3 give indexes 0 to 2, while 0 and the announcement's 4 give
    // null.
    if (child < 1 || child > static_cast<LONG>(components_.size()))
        return nullptr;
    return components_[static_cast<std::size_t>(child - 1)];
}

LONG FormChildren::numberOf(const TControl& control) const
{
    const auto found = std::find(components_.begin(), components_.end(), &control);
    return found == components_.end() ? 0 : static_cast<LONG>(found - components_.begin()) + 1;
}

LONG FormChildren::announcementNumber() const
{
    // Gives a number even when nothing is announced; isAnnouncement checks that too.
    return static_cast<LONG>(components_.size()) + 1;
}

bool FormChildren::isAnnouncement(LONG child) const
{
    return announced_ && child == announcementNumber();
}

} // namespace platform
