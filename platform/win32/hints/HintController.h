#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace platform {

// The hints of a window's components: one tooltip of the system's common
// controls, owned by the window, that shows a tool's text just below the
// pointer half a second after it comes to rest on the tool (at once, after
// 50 ms, when it moves on from another tool while a hint shows) and hides
// it after two and a half seconds. It shows only while its window's
// program is the active one. The tooltip, and the common controls'
// library with it, are made only once the pointer first moves over a
// tool: most starts of a program never need them.
class HintController {
public:
    HintController() = default;
    ~HintController();
    HintController(const HintController&) = delete;
    HintController& operator=(const HintController&) = delete;

    // The window the hints are for; call once it exists.
    void attach(HWND owner);
    void addTool(HWND tool, std::wstring text);
    // Each move of the pointer over a window of the owner's (WM_MOUSEMOVE,
    // its parameters): the first over a tool makes the tooltip, which
    // takes that move as the start of the pointer's rest.
    void pointerMoved(HWND window, WPARAM wParam, LPARAM lParam);
    // The tooltip, or null while none is needed yet.
    HWND handle() const { return tooltip_; }

private:
    struct Tool {
        HWND window;
        std::wstring text;
    };

    bool isTool(HWND window) const;
    void makeTooltip();
    void add(const Tool& tool) const;

    HWND owner_ = nullptr;
    HWND tooltip_ = nullptr;
    std::vector<Tool> tools_;
};

} // namespace platform
