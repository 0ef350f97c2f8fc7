/*
 * Shows what an event handler throws in a critical message box and waits until it is dismissed.
 * guard finds the display through the static current_, which the constructor sets; with none set,
 * the exception goes on to guard's caller.
 */
#include "messages/ErrorDisplay.h"

#include "desktop/Desktop.h"
#include "errors/ErrorText.h"
#include "messages/MessageBoxes.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace platform {

ErrorDisplay* ErrorDisplay::current_ = nullptr;

ErrorDisplay::ErrorDisplay(QString caption)
    : caption_(std::move(caption))
{
    current_ = this;
}

ErrorDisplay::~ErrorDisplay()
{
    // A display made later may have taken over, and its pointer must stay.
    if (current_ == this)
        current_ = nullptr;
}

void ErrorDisplay::guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        if (current_ == nullptr)
            throw; // no application to show it in
        current_->show(std::current_exception());
    }
}

void ErrorDisplay::show(const std::exception_ptr& error) const
{
    // A grab the interrupted handler left behind would keep the mouse from the box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const std::optional<std::string> message = ErrorText::of(error);
    if (!message)
        return;
    const QPointer<QWidget> previous = QApplication::activeWindow();
    auto box = MessageBoxes::fitted(QMessageBox::Critical, QString::fromStdString(*message), caption_);
    const std::unique_ptr<QObject> modality = Desktop::instance().keepModal(*box);
    MessageBoxes::showUntilDismissed(*box, previous);
    MessageBoxes::reactivate(previous);
}

} // namespace platform
