#pragma once

#include "platform/HintController.h"

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>

namespace platform {

class TForm;

// The application object: its title, its icon, hints, message boxes, the
// central display of errors that leave an event handler, and the end of
// the program when its main window closes.
class TApplication : public QApplication {
    Q_OBJECT

public:
    // The one way to make the application object: the process is readied
    // for the toolkit first, as it must be before any other thread runs.
    // The toolkit sees the program's name and no other argument.
    static std::unique_ptr<TApplication> create(char* programName);

    static TApplication* instance();

    // The program file's name up to its first ".", lower case after the first letter.
    static QString titleFromProgramPath(const QString& programPath);
    // What the central error display shows for a message.
    static QString errorText(const QString& message);

    // Shows the main window, runs the message loop until it closes, and
    // gives the process's exit code.
    int run(TForm& mainForm);

    QString title() const { return title_; }
    char decimalSeparator() const { return decimalSeparator_; }

    // Runs an event handler; whatever it throws is shown by the central
    // error display and never unwinds through the toolkit.
    void guard(const std::function<void()>& handler);

    // A message with one OK button and no icon, owned by no window: the
    // other windows stay usable while it waits to be dismissed.
    void showMessage(const QString& text, const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TApplication(int& argc, char** argv);

    void showError(const std::exception_ptr& error);

    const TForm* mainForm_ = nullptr;
    QString title_;
    char decimalSeparator_;
    HintController hints_;
};

} // namespace platform
