#pragma once

#include "components/ComponentFont.h"

#include <windows.h>

#include <optional>
#include <string>

namespace platform {

class FormClient;
class FormScaling;

// A component of a form: its name, its place on the form's client area
// (as laid out, before any scrolling) and its font, its own or the
// window's. Labels and frames are painted by the form; the others are
// windows of their own.
class TControl {
public:
    TControl(FormClient& owner, std::string name);
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& name() const { return name_; }
    FormClient& owner() const { return owner_; }

    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.right - bounds_.left; }
    int height() const { return bounds_.bottom - bounds_.top; }
    const RECT& bounds() const { return bounds_; }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void setBounds(const RECT& bounds);
    // Where it is on the client area now, the scrolling taken into account.
    RECT placeOnClient() const;

    // Its own font, or the window's when it has none.
    const ComponentFont& font() const;
    bool hasOwnFont() const { return ownFont_.has_value(); }
    void setFontName(std::string name);
    void setFontHeight(int pixels);
    void setFontColor(COLORREF colour);

    // Called once the description is read and scaled, in the form's
    // order, before the form's window is made.
    virtual void loaded();
    // Called next, once the form's window exists.
    virtual void createWindow(HWND parent);
    virtual HWND handle() const { return nullptr; }
    // Paints it, for a component drawn on the form's own surface.
    virtual void paint(HDC context) const;
    virtual void scale(const FormScaling& scaling);

protected:
    virtual void boundsChanged(const RECT& previous);
    // Its font's face or height has changed.
    virtual void fontChanged();
    // Has the form paint the area again.
    void invalidate(const RECT& bounds) const;

private:
    ComponentFont& ownFont();

    FormClient& owner_;
    std::string name_;
    RECT bounds_{};
    std::optional<ComponentFont> ownFont_;
};

} // namespace platform
