#pragma once

#include <windows.h>

#include <vector>

namespace platform {

class TControl;
class TForm;

// The children a screen reader finds in a form's client area, numbered
// from 1 in the form's order: the labels, which have no window of their
// own, and the components that do (a frame says nothing); and last, once
// the form has announced something, the announcement.
class FormChildren {
public:
    explicit FormChildren(const TForm& form);

    LONG count() const;
    // The component of a child number; null for the announcement and for
    // numbers that are no child's.
    const TControl* component(LONG child) const;
    // A component's child number, or 0.
    LONG numberOf(const TControl& control) const;
    LONG announcementNumber() const;
    bool isAnnouncement(LONG child) const;

private:
    std::vector<const TControl*> components_;
    bool announced_;
};

} // namespace platform
