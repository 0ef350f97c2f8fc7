#include "hints/HintController.h"

#include "components/TEdit.h"
#include "rules/HintTimings.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace platform {

HintController::HintController(QObject* parent)
    : QObject(parent)
    , showTimer_(this)
    , hideTimer_(this)
{
    // The figures are the design's, to the millisecond.
    showTimer_.setObjectName(QStringLiteral("hintShowTimer"));
    showTimer_.setSingleShot(true);
    showTimer_.setTimerType(Qt::PreciseTimer);
    hideTimer_.setObjectName(QStringLiteral("hintHideTimer"));
    hideTimer_.setSingleShot(true);
    hideTimer_.setTimerType(Qt::PreciseTimer);
    hideTimer_.setInterval(hintTimings::showing);
    connect(&showTimer_, &QTimer::timeout, this, &HintController::show);
    connect(&hideTimer_, &QTimer::timeout, &window_, &QWidget::hide);
}

TEdit* HintController::hintControl(QObject* object)
{
    auto* box = qobject_cast<TEdit*>(object);
    if (box == nullptr || !box->showHint() || box->hint().isEmpty())
        return nullptr;
    return box;
}

bool HintController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (TEdit* control = hintControl(watched)) {
            // Where the event puts the pointer, on the window's own terms,
            // which a Wayland popup is placed by: on mutter QCursor gave the
            // window's corner instead.
            pointer_ = static_cast<const QSinglePointEvent*>(event)->globalPosition().toPoint();
            if (control != control_)
                enter(control);
            else if (showTimer_.isActive())
                showTimer_.start(); // the pause counts from when the pointer comes to rest
        }
        break;
    case QEvent::Leave:
        // Only a move straight onto another box keeps the hint going, so
        // that its hint follows after the short pause.
        if (watched == control_ && hintControl(QApplication::widgetAt(QCursor::pos())) == nullptr)
            cancel();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::ApplicationDeactivate:
        if (control_ != nullptr)
            cancel();
        break;
    default:
        break;
    }
    return false;
}

void HintController::enter(TEdit* control)
{
    const bool hintShowing = window_.isVisible();
    window_.hide();
    hideTimer_.stop();
    control_ = control;
    showTimer_.start(hintShowing ? hintTimings::shortPause : hintTimings::pause);
}

void HintController::cancel()
{
    control_ = nullptr;
    showTimer_.stop();
    hideTimer_.stop();
    window_.hide();
}

void HintController::show()
{
    if (control_ == nullptr || QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    window_.showBelowPointer(control_->hint(), pointer_);
    hideTimer_.start();
}

} // namespace platform
