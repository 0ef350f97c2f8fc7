#pragma once

#include <windows.h>

#include <string>

namespace platform {

// The hints of a window's components: one tooltip of the system's common
// controls, owned by the window, that shows a tool's text just below the
// pointer half a second after it comes to rest on the tool (at once, after
// 50 ms, when it moves on from another tool while a hint shows) and hides
// it after two and a half seconds. It shows only while its window's
// program is the active one.
class HintController {
public:
    static constexpr int initialDelay = 500;
    static constexpr int reshowDelay = 50;
    static constexpr int autoPopDelay = 2500;

    HintController() = default;
    ~HintController();
    HintController(const HintController&) = delete;
    HintController& operator=(const HintController&) = delete;

    // Gives the window its tooltip; call once the window exists.
    void attach(HWND owner);
    void addTool(HWND tool, const std::wstring& text);
    HWND handle() const { return tooltip_; }

private:
    HWND owner_ = nullptr;
    HWND tooltip_ = nullptr;
};

} // namespace platform
