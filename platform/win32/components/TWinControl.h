#pragma once

#include "components/TControl.h"

#include <string>

namespace platform {

// A component that is a window of its own, a child of the form's window:
// one of the system's controls, whose messages it sees first, once the
// form's dialog keys have been taken out. Its place in the tab order is
// also its control identifier, counted from 1, so that other programs
// find it by its class and number.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    ~TWinControl() override;

    HWND handle() const override { return handle_; }
    void createWindow(HWND parent) override;

    int tabOrder() const { return tabOrder_; }
    void setTabOrder(int order) { tabOrder_ = order; }
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) { hint_ = std::move(hint); }
    bool showHint() const { return showHint_; }
    void setShowHint(bool show) { showHint_ = show; }

    void setFocus() const;
    bool focused() const;

protected:
    // Makes the system's control, placed and numbered.
    virtual HWND createHandle(HWND parent, const RECT& place, int identifier) = 0;
    // Sees each message before the system's control; a screen reader's
    // question goes to the accessibility provider.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam) const;
    void boundsChanged(const RECT& previous) override;

private:
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
    WNDPROC systemProcedure_ = nullptr; // the system control's own
    int tabOrder_ = -1;
    std::string hint_;
    bool showHint_ = false;
};

} // namespace platform
