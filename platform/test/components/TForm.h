#pragma once

#include "components/FormClient.h"
#include "rules/FormHandlers.h"
#include "rules/KeyMeaning.h"
#include "runtime/FormLoading.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TBitBtn;

// A form on no display: its description set up on client(), loaded as on
// every platform, with the focus, the keys and what screen readers were
// told kept for the tests to read.
class TForm : private FormLoading {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    FormClient* client() const { return client_.get(); }

    // Shows the window, with the focus on the first component of the tab order.
    void showDesigned();
    bool shown() const { return shown_; }

    void announce(std::string_view text);
    const std::vector<std::string>& announcements() const { return announcements_; }

    TControl* focused() const { return focused_; }
    // The focus given as a click gives it: a box's text stays as it was.
    void focus(TControl& component);
    // A key pressed where the focus is, with the character it types (for
    // KeyPress::Key::Character); the form tells whether the focus is on a
    // button and the character an access key.
    void press(KeyPress key, char character = 0);
    const std::vector<TControl*>& tabOrder() const { return tabOrder_; }

protected:
    void loadForm(const Handlers& handlers);

private:
    void applyWindowProperties() override;
    void scaleForDensity() override;
    void arrangeTabOrder() override;
    void makeComponents() override;
    void bindEvents(const Handlers& handlers) override;
    std::string onCreate() const override;
    void runGuarded(const std::function<void()>& handler) override;

    // Moves the focus by the keyboard to the next (or previous) component
    // of the tab order, round from the last to the first.
    void selectNext(bool forward);
    void focusByKeyboard(TControl& component);
    TBitBtn* buttonWithAccessKey(char key) const;

    std::unique_ptr<FormClient> client_;
    std::vector<TControl*> tabOrder_;
    TControl* focused_ = nullptr;
    std::vector<std::string> announcements_;
    bool shown_ = false;
};

} // namespace platform
