#include "messages/ErrorDisplay.h"

#include "calc/EConvertError.h"
#include "desktop/Desktop.h"
#include "messages/EAbort.h"
#include "messages/MessageBoxes.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace platform {

namespace {

// What the display shows for an error; nothing for a silent abort.
std::optional<QString> messageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return std::nullopt;
    } catch (const calc::EConvertError& conversion) {
        return QString::fromStdString(conversion.message());
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

} // namespace

ErrorDisplay* ErrorDisplay::current_ = nullptr;

ErrorDisplay::ErrorDisplay(QString caption)
    : caption_(std::move(caption))
{
    current_ = this;
}

ErrorDisplay::~ErrorDisplay()
{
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

QString ErrorDisplay::errorText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ErrorDisplay::show(const std::exception_ptr& error) const
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const std::optional<QString> message = messageOf(error);
    if (!message)
        return;
    const QPointer<QWidget> previous = QApplication::activeWindow();
    auto box = MessageBoxes::fitted(QMessageBox::Critical, errorText(*message), caption_);
    const std::unique_ptr<QObject> modality = Desktop::instance().keepModal(*box);
    MessageBoxes::showUntilDismissed(*box, previous);
    MessageBoxes::reactivate(previous);
}

} // namespace platform
