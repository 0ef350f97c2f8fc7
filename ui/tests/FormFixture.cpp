/*
 * Builds the main form, waits for it to become active and drives it through child widgets looked
 * up by object name. Inputs are written to three edits and the outcome is read back from a label.
 * Message boxes are answered by a timer that runs while the call that opened them is still
 * blocked.
 */
#include "FormFixture.h"

#include "ui/Uni.h"

#include "application/TApplication.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TLabel.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

FormFixture::FormFixture()
    : form_(std::make_unique<TForm1>(*platform::TApplication::instance()))
{
    form_->showDesigned();
    // On a loaded machine the window manager can be slow to answer: ask again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        form_->activateWindow();
        if (QTest::qWaitForWindowActive(form_.get(), 3000))
            return;
    }
    // Reached after ten waits of up to 3 s, about 30 s in all; it aborts the whole test process.
    qFatal("the main window never became active");
}

FormFixture::~FormFixture() = default;

platform::TEdit* FormFixture::edit(int number) const
{
    // Number 2 finds "Edit2"; a number with no such child gives null.
    return form_->findChild<platform::TEdit*>(QStringLiteral("Edit%1").arg(number));
}

platform::TLabel* FormFixture::label(int number) const
{
    return form_->findChild<platform::TLabel*>(QStringLiteral("Label%1").arg(number));
}

platform::TBitBtn* FormFixture::button() const
{
    return form_->findChild<platform::TBitBtn*>(QStringLiteral("BitBtn1"));
}

QString FormFixture::result() const
{
    return label(4)->text();
}

void FormFixture::type(const QString& length, const QString& width, const QString& height)
{
    edit(1)->setText(length);
    edit(2)->setText(width);
    edit(3)->setText(height);
}

void FormFixture::whileMessageIsOpen(
    const std::function<void()>& trigger, const std::function<void(QMessageBox&)>& inspect)
{
    bool seen = false;
    // Polls from inside the box's own event loop.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr || !box->isVisible() || seen)
                continue;
            seen = true;
            // Stopped before inspecting, so an event loop run by the callback cannot fire this
            // poll again.
            poll.stop();
            inspect(*box);
            // Closes the box, which lets the blocked trigger return.
            box->button(QMessageBox::Ok)->click();
            return;
        }
    });
    poll.start();
    trigger();
    // On failure this returns only from here; the calling test goes on.
    QVERIFY2(seen, "no message box was opened");
}
