#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace platform {

class TEdit;

// Shows a box's Hint (when its ShowHint is true) as a tooltip
// once the pointer has rested over it, hides it after a while or when the
// pointer leaves, and does so only while the program is active.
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
    QTimer showTimer_;
    QTimer hideTimer_;
};

} // namespace platform
