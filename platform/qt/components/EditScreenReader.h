#pragma once

#include "components/EditText.h"

#include <optional>

class QWidget;

namespace platform {

// What screen readers are told of a box as it changes. The box tells it of
// every change; the accessibility module provides it, so that the
// components do not depend on that module.
class EditScreenReader {
public:
    virtual ~EditScreenReader() = default;

    static void install(EditScreenReader* reader);
    static EditScreenReader* installed();

    // `box` changed from its caret and selection `before`: its text, where
    // `change` says, its selection or its caret, or nothing.
    virtual void changed(QWidget& box, const EditText& text, const EditText::Marks& before,
        const std::optional<EditText::Change>& change)
        = 0;

private:
    static EditScreenReader* installed_;
};

} // namespace platform
