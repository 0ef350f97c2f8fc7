#pragma once

#include "components/ComponentFont.h"
#include "components/TControl.h"

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TForm;

// The client area of a form, made of the components its description lays
// out, in the description's order. It also carries the description's
// properties of the window itself: its class name, caption, designed place
// and outer size, border icons, the window font with the density it was
// designed at and its text height there, and the name of the handler that
// runs once the window is made.
class FormClient {
public:
    explicit FormClient(TForm& form);
    ~FormClient();
    FormClient(const FormClient&) = delete;
    FormClient& operator=(const FormClient&) = delete;

    TForm& form() const { return form_; }
    HWND handle() const;

    const std::string& className() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    int left() const { return left_; }
    void setLeft(int left) { left_ = left; }
    int top() const { return top_; }
    void setTop(int top) { top_ = top; }
    int outerWidth() const { return outerWidth_; }
    void setWidth(int width) { outerWidth_ = width; }
    int outerHeight() const { return outerHeight_; }
    void setHeight(int height) { outerHeight_ = height; }
    const std::string& borderIcons() const { return borderIcons_; }
    void setBorderIcons(std::string icons) { borderIcons_ = std::move(icons); }
    const ComponentFont& font() const { return font_; }
    void setFontName(std::string name) { font_.setName(std::move(name)); }
    void setFontHeight(int pixels) { font_.setHeight(pixels); }
    int pixelsPerInch() const { return pixelsPerInch_; }
    void setPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    int textHeight() const { return textHeight_; }
    void setTextHeight(int pixels) { textHeight_ = pixels; }
    const std::string& onCreate() const { return onCreate_; }
    void setOnCreate(std::string handler) { onCreate_ = std::move(handler); }

    template <class Component> Component& add(std::string name)
    {
        auto component = std::make_unique<Component>(*this, std::move(name));
        Component& added = *component;
        components_.push_back(std::move(component));
        return added;
    }
    const std::vector<std::unique_ptr<TControl>>& components() const { return components_; }
    TControl* findComponent(std::string_view name) const;
    TControl* componentOfWindow(HWND window) const;

    // The right-most and bottom-most edges of the components.
    SIZE extent() const;
    // How far the content is scrolled.
    POINT scrollPosition() const { return scrollPosition_; }
    void setScrollPosition(POINT position) { scrollPosition_ = position; }

    // Paints the components that have no window of their own, in order.
    void paint(HDC context) const;

private:
    TForm& form_;
    std::string className_;
    std::string caption_;
    int left_ = 0;
    int top_ = 0;
    int outerWidth_ = 0;
    int outerHeight_ = 0;
    std::string borderIcons_;
    ComponentFont font_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 0;
    std::string onCreate_;
    std::vector<std::unique_ptr<TControl>> components_;
    POINT scrollPosition_{};
};

} // namespace platform
