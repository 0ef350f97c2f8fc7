#pragma once

class QWindow;
struct wl_proxy;

namespace platform {

// Tells mutter (and GNOME Shell) that a window is a modal dialog, through
// GTK's own protocol (gtk_shell1): mutter takes a Wayland window for a
// dialog only so, and only then centres it over the window it belongs to
// and gives it the keyboard when that window is clicked. Elsewhere it does
// nothing.
class MutterModalDialog {
public:
    // Made once the window is shown and before its first frame, while it
    // lives.
    explicit MutterModalDialog(QWindow& window);
    ~MutterModalDialog();

    MutterModalDialog(const MutterModalDialog&) = delete;
    MutterModalDialog& operator=(const MutterModalDialog&) = delete;

private:
    wl_proxy* gtkSurface_ = nullptr;
};

} // namespace platform
