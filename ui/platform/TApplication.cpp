#include "TApplication.h"

#include "EAbort.h"
#include "EConvertError.h"
#include "TForm.h"

#include <DecimalSeparator.h>

#include <QEventLoop>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QStyleFactory>
#include <QWidget>

namespace platform {

namespace {

// The classic sans serif the form asks for, mapped to a free font with the
// same text height at the design density.
constexpr auto classicFontFamily = "MS Sans Serif";
constexpr auto classicFontStandIn = "Carlito";

QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const calc::EConvertError& conversion) {
        return QString::fromStdString(conversion.message());
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

} // namespace

void TApplication::prepareEnvironment()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , title_(titleFromProgramPath(applicationFilePath()))
    , decimalSeparator_(calc::decimalSeparatorOfLocale(""))
    , hints_(this)
{
    setApplicationName(title_);
    setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QFont::insertSubstitution(
        QString::fromLatin1(classicFontFamily), QString::fromLatin1(classicFontStandIn));
    installEventFilter(&hints_);
}

TApplication* TApplication::instance()
{
    return static_cast<TApplication*>(QCoreApplication::instance());
}

int TApplication::run(TForm& mainForm)
{
    mainForm_ = &mainForm;
    mainForm.showDesigned();
    exec();
    return 0;
}

QString TApplication::titleFromProgramPath(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString TApplication::errorText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void TApplication::guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        handleException(std::current_exception());
    }
}

void TApplication::handleException(std::exception_ptr error)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return;
    } catch (...) {
    }
    QMessageBox box(QMessageBox::Critical, title_, errorText(messageOf(error)), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void TApplication::showMessage(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::NonModal);
    QEventLoop untilDismissed;
    connect(&box, &QDialog::finished, &untilDismissed, &QEventLoop::quit);
    box.show();
    untilDismissed.exec();
}

} // namespace platform
