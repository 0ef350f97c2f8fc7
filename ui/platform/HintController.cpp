/*
 * Watches the events of the widgets it filters and drives a tooltip with two single-shot timers.
 * Entering a control with a hint starts the show timer; when that fires, show() puts up the text
 * and starts the hide timer. control_ remembers the current control, and cancel() clears all of
 * this together.
 */
#include "HintController.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace platform {

HintController::HintController(QObject* parent)
    : QObject(parent)
    , showTimer_(this)
    , hideTimer_(this)
{
    showTimer_.setObjectName(QStringLiteral("hintShowTimer"));
    showTimer_.setSingleShot(true);
    hideTimer_.setObjectName(QStringLiteral("hintHideTimer"));
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(hideMs);
    connect(&showTimer_, &QTimer::timeout, this, &HintController::show);
    connect(&hideTimer_, &QTimer::timeout, this, [] { QToolTip::hideText(); });
}

QWidget* HintController::hintControl(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // A property that was never set reads as false or empty, so such a widget has no hint.
    if (widget == nullptr || !widget->property("ShowHint").toBool()
        || widget->property("Hint").toString().isEmpty())
        return nullptr;
    return widget;
}

bool HintController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (QWidget* control = hintControl(watched)) {
            // Once the hint has been shown, moves within the same control do nothing, so a hint
            // that timed out does not come back at once.
            if (control != control_)
                enter(control);
            else if (showTimer_.isActive())
                showTimer_.start(); // the pause counts from when the pointer comes to rest
        }
        break;
    case QEvent::Leave:
        // Moving straight onto another hint control keeps the hint mode, so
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
    // Events are only observed; the widgets still get them.
    return false;
}

void HintController::enter(QWidget* control)
{
    // Asked before the old hint is hidden, since a showing hint earns the next one the short
    // pause.
    const bool hintShowing = QToolTip::isVisible();
    QToolTip::hideText();
    hideTimer_.stop();
    control_ = control;
    showTimer_.start(hintShowing ? shortPauseMs : pauseMs);
}

void HintController::cancel()
{
    // With no current control, the next move over the same one counts as entering it again.
    control_ = nullptr;
    showTimer_.stop();
    hideTimer_.stop();
    QToolTip::hideText();
}

void HintController::show()
{
    // The program may have lost activation during the pause.
    if (control_ == nullptr || QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    QToolTip::showText(QCursor::pos(), control_->property("Hint").toString(), control_);
    hideTimer_.start();
}

} // namespace platform
