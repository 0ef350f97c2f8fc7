#pragma once

#include <QAccessibleWidget>

namespace platform {

class HintWindow;

// The hint window is a tool tip to a screen reader, as Qt's own tooltip
// is, and is named by the hint it shows.
class HintAccessible : public QAccessibleWidget {
public:
    explicit HintAccessible(HintWindow* window);

    QString text(QAccessible::Text type) const override;
};

} // namespace platform
