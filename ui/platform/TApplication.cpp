#include "TApplication.h"

#include "DesignFont.h"
#include "EAbort.h"
#include "EConvertError.h"
#include "FormScaling.h"
#include "MessageFitting.h"
#include "TForm.h"

#include <DecimalSeparator.h>

#include <QAccessibleWidget>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include <cerrno> // program_invocation_short_name
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

// A form is a window to a screen reader, not the scrolling pane it is made of.
QAccessibleInterface* formAccessible(const QString&, QObject* object)
{
    if (auto* form = qobject_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

// What the error display shows for an error; nothing for a silent abort.
std::optional<QString> messageOf(std::exception_ptr error)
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

// Why the window system could not be reached, as the toolkit said it.
QString startupProblem;

// Until the application object stands, the toolkit's complaints about the
// window system are gathered into one line, and its fatal error becomes a
// plain exit with status 1 instead of an abort.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool platformMessage = context.category != nullptr && qstrncmp(context.category, "qt.qpa", 6) == 0;
    if (type == QtFatalMsg) {
        QString reason = startupProblem.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : startupProblem;
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            reason = QStringLiteral("no display is set (DISPLAY and WAYLAND_DISPLAY are empty)");
        std::fprintf(
            stderr, "%s: cannot open a display: %s\n", program_invocation_short_name, qPrintable(reason));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (platformMessage) {
        if (startupProblem.isEmpty() && message.contains(QLatin1String("connect to display")))
            startupProblem = message;
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void TApplication::prepareEnvironment()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qInstallMessageHandler(startupMessageHandler);
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , title_(titleFromProgramPath(applicationFilePath()))
    , decimalSeparator_(calc::decimalSeparatorOfLocale(""))
    , hints_(this)
{
    qInstallMessageHandler(nullptr);
    setApplicationName(title_);
    setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    // The classic desktop's own interface font, scaled to the screen like a
    // form's: message boxes use it, and forms in it load no second font.
    const int density = qRound(primaryScreen()->logicalDotsPerInchY());
    setFont(designFont(QStringLiteral("MS Sans Serif"), windowFontHeightAt(11, 96, density)));
    installEventFilter(&hints_);
    QAccessible::installFactory(formAccessible);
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
    return 0; // the program always ends with 0; nothing it does can fail afterwards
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
    const std::optional<QString> message = messageOf(error);
    if (!message)
        return;
    auto box = messageBox(QMessageBox::Critical, errorText(*message), title_);
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
}

void TApplication::showMessage(const QString& text, const QString& caption)
{
    auto box = messageBox(QMessageBox::NoIcon, text, caption);
    box->setWindowModality(Qt::NonModal);
    QEventLoop untilDismissed;
    connect(box.get(), &QDialog::finished, &untilDismissed, &QEventLoop::quit);
    box->show();
    untilDismissed.exec();
}

std::unique_ptr<QMessageBox> TApplication::messageBox(
    QMessageBox::Icon icon, const QString& text, const QString& caption) const
{
    auto box = std::make_unique<QMessageBox>(icon, caption, QString(), QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    // The box stays within the screen whatever the text, its OK button in reach.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QFontMetrics metrics(box->font());
    const int width = qBound(200, screen.width() - 480, 1000);
    const int lines = qMax(1, screen.height() / 3 / metrics.lineSpacing());
    box->setText(fittedMessage(text, metrics, width, lines));
    return box;
}

} // namespace platform
