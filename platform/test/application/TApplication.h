#pragma once

#include "calc/DecimalSeparator.h"
#include "messages/ErrorDisplay.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TForm;

// The application object of the test platform: its title (the program
// file's, by the title rule), the decimal separator the tests set, message
// boxes kept as shown (ShownBoxes), and a run that shows the main window
// and returns at once, as no loop waits for events there.
class TApplication {
public:
    static std::unique_ptr<TApplication> create(char* programName);
    static TApplication* instance();

    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    int run(TForm& mainForm);

    const std::string& title() const { return title_; }
    calc::DecimalSeparator decimalSeparator() const { return decimalSeparator_; }
    void setDecimalSeparator(calc::DecimalSeparator separator) { decimalSeparator_ = separator; }

    void showMessage(std::string_view text, std::string_view caption);

private:
    explicit TApplication(std::string title);

    static TApplication* instance_;
    std::string title_;
    ErrorDisplay errors_;
    calc::DecimalSeparator decimalSeparator_;
};

} // namespace platform
