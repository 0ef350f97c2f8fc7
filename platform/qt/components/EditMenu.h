#pragma once

#include "components/EditKeys.h"

#include <QPoint>

#include <optional>

class QWidget;

namespace platform {

class EditText;

// A box's context menu: the classic box's own, in its words, each command
// offered only where it can act.
class EditMenu {
public:
    // Shows the menu at a point on the screen until it closes: the command
    // chosen, if any.
    static std::optional<EditAction> choose(QWidget* box, const EditText& text, const QPoint& at);
};

} // namespace platform
