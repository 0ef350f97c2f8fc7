#include "application/TApplication.h"

#include "application/ApplicationTitle.h"
#include "application/StartupShow.h"
#include "components/AccessibleProvider.h"
#include "components/TForm.h"
#include "messages/BoxHeightFit.h"
#include "messages/FittedMessage.h"
#include "regional/DecimalSeparator.h"
#include "text/WideText.h"

#include <cstdlib>
#include <exception>

namespace platform {

TApplication* TApplication::instance_ = nullptr;

std::unique_ptr<TApplication> TApplication::create(char*)
{
    std::unique_ptr<TApplication> application(new TApplication);
    instance_ = application.get();
    // Set after construction, so an error thrown by the constructor is not shown by this handler.
    std::set_terminate(showEscapedErrorAndExit);
    return application;
}

TApplication* TApplication::instance()
{
    return instance_;
}

TApplication::TApplication()
    : title_(ApplicationTitle::ofThisProgram())
    , window_(title_, L"MAINICON",
          [this] { decimalSeparator_ = regional::decimalSeparatorAfterSettingsChange(); })
    , errors_(title_, window_.handle())
    , decimalSeparator_(regional::decimalSeparatorOfThreadLocale())
{
    TForm::setOwnerWindow(window_.handle());
    AccessibleProvider::install(&accessibility_);
}

TApplication::~TApplication()
{
    // Both registrations are undone before the members they point to are destroyed.
    AccessibleProvider::install(nullptr);
    TForm::setOwnerWindow(nullptr);
    if (instance_ == this)
        instance_ = nullptr;
}

int TApplication::run(TForm& mainForm)
{
    mainForm.setEndsProgram(true);
    // Must come before minimize, which hides the main window through this handle.
    window_.setMainWindow(mainForm.handle());
    window_.show();
    switch (startupShow()) {
    case StartupShow::Maximized:
        mainForm.showMaximized();
        break;
    case StartupShow::Minimized:
        // The main window shows when the application is restored.
        window_.minimize(SW_SHOWMINNOACTIVE);
        break;
    case StartupShow::Normal:
        mainForm.showDesigned();
        break;
    }
    MSG message{};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatch(message);
    window_.hide();
    return 0;
}

void TApplication::processMessages()
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PeekMessageW has taken WM_QUIT off the queue, so it is posted again for the loop in
            // run to end on.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        dispatch(message);
    }
}

void TApplication::dispatch(const MSG& message)
{
    // The loop itself catches nothing: each window procedure shows its own
    // errors. Nor does it take the forms' dialog keys: their windows do, as
    // they must while a message box's loop runs.
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void TApplication::showMessage(std::string_view text, std::string_view caption)
{
    const BoxHeightFit fitted;
    MessageBoxW(nullptr, FittedMessage::of(text, false).c_str(), widened(caption).c_str(), MB_OK);
}

void TApplication::showEscapedErrorAndExit()
{
    // Anything but an error that left the main program ends as it would.
    if (!std::current_exception())
        std::abort();
    try {
        ErrorDisplay::showCurrentError();
    } catch (...) {
        // No display to show it in.
    }
    // A terminate handler must not return.
    ExitProcess(0);
}

} // namespace platform
