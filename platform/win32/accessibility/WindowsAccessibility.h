#pragma once

#include "components/AccessibleProvider.h"

namespace platform {

// The components as screen readers find them through Microsoft Active
// Accessibility: the form's client area with its painted labels
// (FormAccessible), the boxes named by their labels (EditAccessible), the
// owner-drawn button as a push button (ButtonAccessible), and the events
// that tell of a changed caption and of an announcement.
class WindowsAccessibility final : public AccessibleProvider {
public:
    LRESULT formClient(TForm& form, WPARAM flags) override;
    LRESULT controlClient(TWinControl& control, WPARAM flags) override;
    void captionChanged(TControl& control) override;
    void announced(TForm& form) override;
};

} // namespace platform
