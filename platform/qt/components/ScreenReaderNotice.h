#pragma once

#include <QStringList>
#include <QWidget>

namespace platform {

// Tells a screen reader a short phrase unprompted, as a notification that
// comes into view: it takes no focus, and being of no size it shows
// nothing to the eye.
class ScreenReaderNotice : public QWidget {
    Q_OBJECT

public:
    explicit ScreenReaderNotice(QWidget* parent);

    void announce(const QString& text);
};

} // namespace platform
