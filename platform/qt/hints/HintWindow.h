#pragma once

#include <QLabel>

namespace platform {

// The small window a hint shows in: the tooltip's colours and frame, plain
// text, never the focus or the pointer's. Unlike Qt's own tooltip
// it goes the moment it is hidden, with no fading delay of its own.
class HintWindow : public QLabel {
    Q_OBJECT

public:
    HintWindow();

    // Shows the text just below the pointer's position, within its screen.
    void showBelowPointer(const QString& text, const QPoint& pointer);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
