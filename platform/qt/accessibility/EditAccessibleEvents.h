#pragma once

#include "components/EditScreenReader.h"

namespace platform {

// A box's changes told to screen readers as Qt's accessibility events, in
// the order Qt's own line edit tells them: the text, the selection, the
// caret. Nothing is told, or made, while no screen reader listens.
class EditAccessibleEvents final : public EditScreenReader {
public:
    void changed(QWidget& box, const EditText& text, const EditText::Marks& before,
        const std::optional<EditText::Change>& change) override;
};

} // namespace platform
