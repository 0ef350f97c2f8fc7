#pragma once

#include "hints/HintWindow.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

namespace platform {

class TEdit;

// Shows a box's Hint (when its ShowHint is true) in the hint window once
// the pointer has rested over the box, and hides it after a while or the
// moment the pointer leaves, doing so only while the program is active.
class HintController : public QObject {
    Q_OBJECT

public:
    explicit HintController(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static TEdit* hintControl(QObject* object);
    void enter(TEdit* control);
    void cancel();
    void show();

    QPointer<TEdit> control_;
    QPoint pointer_; // where the pointer was last seen over the box
    HintWindow window_;
    QTimer showTimer_;
    QTimer hideTimer_;
};

} // namespace platform
