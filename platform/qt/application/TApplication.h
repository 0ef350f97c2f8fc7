#pragma once

#include "calc/DecimalSeparator.h"

#include <QApplication>

#include <memory>
#include <string_view>

namespace platform {

class ErrorDisplay;
class HintController;
class TForm;

// The application object: its title and icon, the hints and message boxes,
// the central display of errors that leave an event handler, and the end
// of the program when its main window closes.
class TApplication : public QApplication {
    Q_OBJECT

public:
    // The one way to make the application object: the process is readied
    // for Qt first, as it must be before any other thread runs. Qt sees the
    // program's name and no other argument.
    static std::unique_ptr<TApplication> create(char* programName);
    ~TApplication() override;

    static TApplication* instance();

    // Shows the main window, runs the message loop until it closes, and
    // gives the process's exit code.
    int run(TForm& mainForm);

    QString title() const { return title_; }
    calc::DecimalSeparator decimalSeparator() const { return decimalSeparator_; }

    // A message with one OK button and no icon, owned by no window: the
    // other windows stay usable while it waits to be dismissed.
    void showMessage(std::string_view text, std::string_view caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TApplication(int& argc, char** argv);

    const TForm* mainForm_ = nullptr;
    QString title_;
    calc::DecimalSeparator decimalSeparator_;
    std::unique_ptr<ErrorDisplay> errors_;
    HintController* hints_; // a child, as Qt owns it
};

} // namespace platform
