#pragma once

#include "HintController.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <functional>
#include <memory>

namespace platform {

class TForm;

// The application object: its title, its icon, hints, message boxes and the
// central display of errors that leave an event handler.
class TApplication : public QApplication {
    Q_OBJECT

public:
    // Must run before the application object exists: the form lays itself
    // out in device pixels, so Qt's own high-density scaling stays off.
    static void prepareEnvironment();

    TApplication(int& argc, char** argv);

    static TApplication* instance();

    // The program file's name up to its first ".", lower case after the first letter.
    static QString titleFromProgramPath(const QString& programPath);
    // What the central error display shows for a message.
    static QString errorText(const QString& message);

    // Shows the main window, runs the message loop until it closes, and
    // gives the process's exit code.
    int run(TForm& mainForm);
    const TForm* mainForm() const { return mainForm_; }

    QString title() const { return title_; }
    char decimalSeparator() const { return decimalSeparator_; }

    // Runs an event handler; whatever it throws goes to handleException and
    // never unwinds through the toolkit.
    void guard(const std::function<void()>& handler);
    void handleException(std::exception_ptr error);

    // A message with one OK button and no icon, owned by no window: the
    // other windows stay usable while it waits to be dismissed.
    void showMessage(const QString& text, const QString& caption);

private:
    std::unique_ptr<QMessageBox> messageBox(
        QMessageBox::Icon icon, const QString& text, const QString& caption) const;

    TForm* mainForm_ = nullptr;
    QString title_;
    char decimalSeparator_;
    HintController hints_;
};

} // namespace platform
