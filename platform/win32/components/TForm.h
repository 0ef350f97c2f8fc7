#pragma once

#include "components/DialogKeys.h"
#include "components/FormClient.h"
#include "components/FormScrolling.h"
#include "hints/HintController.h"
#include "rules/FormHandlers.h"
#include "runtime/FormLoading.h"

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TWinControl;

// A top-level window whose layout is a form description set up on
// client(), which also carries the window's own properties. Its events
// bind by name to the handlers given: the client's OnCreate, and each
// button's OnClick; each runs inside the central error display. The
// window is owned by the application's window, sizable, and scrolls its
// content when it is smaller than it; a larger window shows more of its
// background. Its window and its components' take the dialog keys in their
// own procedures (DialogKeys).
class TForm : private FormLoading {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The window that owns every form: the application's own.
    static void setOwnerWindow(HWND owner);
    // The form a window is, if any.
    static TForm* ofWindow(HWND window);

    FormClient* client() const { return client_.get(); }
    HWND handle() const { return handle_; }
    const HintController& hints() const { return hints_; }
    const DialogKeys& dialogKeys() const { return dialogKeys_; }

    // Shows the window at its designed place and size and activates it.
    void showDesigned();
    void showMaximized();
    // Closing it ends the message loop.
    void setEndsProgram(bool ends) { endsProgram_ = ends; }

    // Tells a screen reader the text unprompted; moves no focus.
    void announce(std::string_view text);
    // The text last announced.
    const std::string& announcement() const { return announcement_; }

    // The pointer moved over a component's window (WM_MOUSEMOVE's parameters).
    void pointerMovedOver(HWND window, WPARAM wParam, LPARAM lParam);

    // The component with the focus, or that had it when the window was
    // last active.
    TWinControl* activeControl() const { return activeControl_; }
    void controlFocused(TWinControl& control);
    // The windowed components in tab order.
    const std::vector<TWinControl*>& tabOrder() const { return tabOrder_; }

protected:
    // Makes the window once the description is set up on client(), loading
    // the form as every platform does (FormLoading).
    void loadForm(const Handlers& handlers);

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void applyWindowProperties() override;
    void scaleForDensity() override;
    void arrangeTabOrder() override;
    void makeComponents() override;
    void bindEvents(const Handlers& handlers) override;
    std::string onCreate() const override;
    void runGuarded(const std::function<void()>& handler) override;
    void createWindow();

    void activated();
    void paint();

    static HWND ownerWindow_;
    std::unique_ptr<FormClient> client_;
    HWND handle_ = nullptr;
    HintController hints_;
    FormScrolling scrolling_;
    DialogKeys dialogKeys_;
    std::vector<TWinControl*> tabOrder_;
    TWinControl* activeControl_ = nullptr;
    std::string announcement_;
    bool endsProgram_ = false;
};

} // namespace platform
