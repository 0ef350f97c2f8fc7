#include "platform/TApplication.h"

#include "calc/DecimalSeparator.h"
#include "calc/EConvertError.h"
#include "platform/ClassicFace.h"
#include "platform/DesignFont.h"
#include "platform/EAbort.h"
#include "platform/EditAccessible.h"
#include "platform/FontConfigWarmUp.h"
#include "platform/FormScaling.h"
#include "platform/KeyboardFocus.h"
#include "platform/MessageFitting.h"
#include "platform/ScreenReaderNotice.h"
#include "platform/SessionBusWarmUp.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/X11PluginPreload.h"

#include <QAccessibleWidget>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include <cerrno> // program_invocation_short_name
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace platform {

namespace {

// What a screen reader is told of our own components: a form is a window,
// not the scrolling pane it is made of; a box is read whole; a notice is a
// notification.
QAccessibleInterface* componentAccessible(const QString&, QObject* object)
{
    if (auto* form = qobject_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* edit = qobject_cast<TEdit*>(object))
        return new EditAccessible(edit);
    if (auto* notice = qobject_cast<ScreenReaderNotice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

// What the error display shows for an error; nothing for a silent abort.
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

// A message box's text keeps to the screen: as wide as the screen leaves
// beside the box's icon, margins and frame, within readable bounds, and at
// most a third of the screen high.
constexpr int narrowestMessage = 200;
constexpr int roomBesideMessage = 480;
constexpr int widestMessage = 1000;
constexpr int messageShareOfScreenHeight = 3;

std::unique_ptr<QMessageBox> messageBox(QMessageBox::Icon icon, const QString& text, const QString& caption)
{
    auto box = std::make_unique<QMessageBox>(icon, caption, QString(), QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QFontMetrics metrics(box->font());
    const int width = qBound(narrowestMessage, screen.width() - roomBesideMessage, widestMessage);
    const int lines = qMax(1, screen.height() / messageShareOfScreenHeight / metrics.lineSpacing());
    box->setText(fittedMessage(text, metrics, width, lines));
    return box;
}

// Gives the keyboard back to the window that had it before a box opened,
// the moment the box goes, rather than whenever the window manager or
// compositor gets round to it: the keys typed straight after dismissing a
// box are that window's.
void reactivate(const QPointer<QWidget>& window)
{
    if (window != nullptr && window->isVisible())
        KeyboardFocus::giveTo(*window);
}

// The program takes no command-line arguments. Qt would read its own
// options from them (window geometry and title, style sheets, plug-in
// folders), so it is given the program's name alone; the process lives as
// long as the application object, and so do these.
int toolkitArgumentCount = 1;
char* toolkitArguments[] = {nullptr, nullptr};

} // namespace

std::unique_ptr<TApplication> TApplication::create(char* programName)
{
    // The form lays itself out in device pixels, so Qt's own high-density
    // scaling stays off. The environment is changed before the warm-up
    // threads start, since reading it beside a change is a race.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qInstallMessageHandler(startupMessageHandler);
    X11PluginPreload::load();
    SessionBusWarmUp sessionBus;
    FontConfigWarmUp fontConfig;
    toolkitArguments[0] = programName;
    toolkitArgumentCount = programName != nullptr ? 1 : 0; // started with no name at all
    std::unique_ptr<TApplication> application(new TApplication(toolkitArgumentCount, toolkitArguments));
    fontConfig.wait();
    sessionBus.wait();
    // Fonts are added once the configuration is read, and the interface
    // font can name the classic face only once it is added. Message boxes
    // use it, and forms in it load no second font.
    ClassicFace::load();
    application->setFont(interfaceFont(screenDensity(*application->primaryScreen())));
    return application;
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
    installEventFilter(&hints_);
    QAccessible::installFactory(componentAccessible);
}

TApplication* TApplication::instance()
{
    return static_cast<TApplication*>(QCoreApplication::instance());
}

int TApplication::run(TForm& mainForm)
{
    mainForm_ = &mainForm;
    mainForm.installEventFilter(this);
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
        showError(std::current_exception());
    }
}

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    // Closing the main window hides it and ends the program, even while a
    // message waits; a window the window system hides (minimised) comes back.
    if (watched == mainForm_ && event->type() == QEvent::Hide && !event->spontaneous())
        quit();
    return QApplication::eventFilter(watched, event);
}

void TApplication::showError(const std::exception_ptr& error)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const std::optional<QString> message = messageOf(error);
    if (!message)
        return;
    const QPointer<QWidget> previous = activeWindow();
    auto box = messageBox(QMessageBox::Critical, errorText(*message), title_);
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    reactivate(previous);
}

void TApplication::showMessage(const QString& text, const QString& caption)
{
    const QPointer<QWidget> previous = activeWindow();
    auto box = messageBox(QMessageBox::NoIcon, text, caption);
    box->setWindowModality(Qt::NonModal);
    QEventLoop untilDismissed;
    connect(box.get(), &QDialog::finished, &untilDismissed, &QEventLoop::quit);
    box->show();
    untilDismissed.exec();
    box->hide();
    reactivate(previous);
}

} // namespace platform
