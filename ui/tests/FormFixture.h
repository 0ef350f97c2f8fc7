#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

class TForm1;
class QWidget;

namespace platform {
class TBitBtn;
class TEdit;
class TLabel;
} // namespace platform

// The real main window, shown and active, and ways to reach its parts and
// the message boxes it opens.
class FormFixture {
public:
    FormFixture();
    ~FormFixture();

    TForm1& form() const { return *form_; }
    platform::TEdit* edit(int number) const;
    platform::TLabel* label(int number) const;
    platform::TBitBtn* button() const;
    QString result() const;

    void type(const QString& length, const QString& width, const QString& height);

    // Runs `trigger`, which opens a message box and waits for it; `inspect`
    // sees the box while it is open, and then the box is dismissed with OK.
    static void whileMessageIsOpen(
        const std::function<void()>& trigger, const std::function<void(QMessageBox&)>& inspect);

private:
    std::unique_ptr<TForm1> form_;
};
