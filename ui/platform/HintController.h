#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace platform {

// Shows a widget's Hint (when its ShowHint property is true) as a tooltip
// once the pointer has rested over it, hides it after a while or when the
// pointer leaves, and does so only while the program is active.
class HintController : public QObject {
    Q_OBJECT

public:
    static constexpr int pauseMs = 500;
    static constexpr int shortPauseMs = 50; // from one hint to the next
    static constexpr int hideMs = 2500;

    explicit HintController(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QWidget* hintControl(QObject* object);
    void enter(QWidget* control);
    void cancel();
    void show();

    QPointer<QWidget> control_;
    QTimer showTimer_;
    QTimer hideTimer_;
};

} // namespace platform
