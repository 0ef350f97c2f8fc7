#include "application/TApplication.h"

#include "accessibility/AccessibleFactory.h"
#include "application/MainIcon.h"
#include "application/ProgramTitle.h"
#include "application/StartupMessages.h"
#include "calc/LocaleDecimalSeparator.h"
#include "components/TForm.h"
#include "desktop/Desktop.h"
#include "hints/HintController.h"
#include "look/ClassicFace.h"
#include "look/DesignFont.h"
#include "look/FormScaling.h"
#include "look/ScaleFactors.h"
#include "messages/ErrorDisplay.h"
#include "messages/MessageBoxes.h"

#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>

#include <malloc.h>

namespace platform {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The program takes no command-line arguments. Qt would read its own
// options from them (window geometry and title, style sheets, plug-in
// folders), so it is given the program's name alone; the process lives as
// long as the application object, and so do these.
int qtArgumentCount = 1;
char* qtArguments[] = {nullptr, nullptr};

constexpr int largeBlockBytes = 1 << 20;

} // namespace

std::unique_ptr<TApplication> TApplication::create(char* programName)
{
    // A box may hold a pasted text of millions of characters, and copies of
    // it pass through a calculation and its error box. Blocks of a megabyte
    // or more are mapped on their own, so that their memory goes back to the
    // system once the text is gone: glibc would otherwise raise that bound
    // after the first such block is freed, and keep later ones in its heap.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    // The form lays itself out in device pixels, so Qt's own high-density
    // scaling stays off. The environment is changed before any start-up
    // thread runs, since reading it beside a change is a race.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    ScaleFactors::foldIntoGlobalFactor();
    StartupMessages::gather(programName);
    Desktop& desktop = Desktop::instance();
    desktop.beforeApplication();
    qtArguments[0] = programName;
    qtArgumentCount = programName != nullptr ? 1 : 0; // started with no name at all
    std::unique_ptr<TApplication> application(new TApplication(qtArgumentCount, qtArguments));
    desktop.afterApplication();
    // Fonts are added once the configuration is read, and the interface
    // font can name the classic face only once it is added. Message boxes
    // use it, and forms in it load no second font.
    ClassicFace::load();
    application->setFont(interfaceFont(screenDensity(*application->primaryScreen())));
    return application;
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , title_(ProgramTitle::fromPath(applicationFilePath()))
    , decimalSeparator_(calc::decimalSeparatorOfLocale(""))
    , errors_(std::make_unique<ErrorDisplay>(title_))
    , hints_(new HintController(this))
{
    StartupMessages::stopGathering();
    setApplicationName(title_);
    // Compositors find the desktop entry, and with it the icon, by this id.
    setDesktopFileName(QStringLiteral(TIRELON_APP_ID));
    setWindowIcon(QPixmap(mainIconXpm));
    setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    installEventFilter(hints_);
    AccessibleFactory::install();
}

TApplication::~TApplication()
{
    // Its hint window is a widget, which must go while the application
    // stands: once a screen reader has asked of it, going later crashes.
    delete hints_;
}

TApplication* TApplication::instance()
{
    return static_cast<TApplication*>(QCoreApplication::instance());
}

int TApplication::run(TForm& mainForm)
{
    mainForm_ = &mainForm;
    mainForm.installEventFilter(this);
    // The taskbar entry names the application, not the window.
    mainForm.setWindowIconText(title_);
    mainForm.showDesigned();
    exec();
    return 0; // the program always ends with 0; nothing it does can fail afterwards
}

void TApplication::showMessage(std::string_view text, std::string_view caption)
{
    MessageBoxes::showUnowned(fromUtf8(text), fromUtf8(caption));
}

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    // Closing the main window hides it and ends the program, even while a
    // message waits; a window the window system hides (minimised) comes back.
    if (watched == mainForm_ && event->type() == QEvent::Hide && !event->spontaneous())
        quit();
    return QApplication::eventFilter(watched, event);
}

} // namespace platform
