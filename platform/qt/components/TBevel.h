#pragma once

#include <QWidget>

namespace platform {

// A lowered one-pixel box: shadow on the left and top edges, highlight on
// the right and bottom. Its inside is not filled.
class TBevel : public QWidget {
    Q_OBJECT

public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
