/*
 * Holds a component's bounds and font and tells subclasses of changes through boundsChanged and
 * fontChanged. The setters of single edges and sizes all go through setBounds, the one place where
 * bounds_ is replaced. Bounds stay in unscrolled coordinates; the scroll position is taken off
 * only when a place on the client area is needed.
 */
#include "components/TControl.h"

#include "components/FormClient.h"
#include "rules/FormScaling.h"

namespace platform {

TControl::TControl(FormClient& owner, std::string name)
    : owner_(owner)
    , name_(std::move(name))
{
}

TControl::~TControl() = default;

void TControl::setLeft(int left)
{
    // The right edge moves along, so the width is kept: with edges 10 and 60, setLeft(20) gives 20
    // and 70.
    setBounds({left, bounds_.top, left + width(), bounds_.bottom});
}

void TControl::setTop(int top)
{
    setBounds({bounds_.left, top, bounds_.right, top + height()});
}

void TControl::setWidth(int width)
{
    setBounds({bounds_.left, bounds_.top, bounds_.left + width, bounds_.bottom});
}

void TControl::setHeight(int height)
{
    setBounds({bounds_.left, bounds_.top, bounds_.right, bounds_.top + height});
}

void TControl::setBounds(const RECT& bounds)
{
    // Equal bounds stop here, which spares a repaint.
    if (EqualRect(&bounds, &bounds_))
        return;
    const RECT previous = bounds_;
    bounds_ = bounds;
    boundsChanged(previous);
}

RECT TControl::placeOnClient() const
{
    RECT place = bounds_;
    const POINT scrolled = owner_.scrollPosition();
    OffsetRect(&place, -scrolled.x, -scrolled.y);
    return place;
}

const ComponentFont& TControl::font() const
{
    return ownFont_ ? *ownFont_ : owner_.font();
}

ComponentFont& TControl::ownFont()
{
    // The first font property set copies the window's font; later changes to that font no longer
    // reach this component.
    if (!ownFont_)
        ownFont_ = owner_.font();
    return *ownFont_;
}

void TControl::setFontName(std::string name)
{
    ownFont().setName(std::move(name));
    fontChanged();
}

void TControl::setFontHeight(int pixels)
{
    ownFont().setHeight(pixels);
    fontChanged();
}

void TControl::setFontColor(COLORREF colour)
{
    ownFont().setColour(colour);
}

void TControl::loaded() { }

void TControl::createWindow(HWND) { }

void TControl::paint(HDC) const { }

void TControl::scale(const FormScaling& scaling)
{
    const FormScaling::Edges scaled
        = scaling.edges({bounds_.left, bounds_.top, bounds_.right, bounds_.bottom});
    setBounds({scaled.left, scaled.top, scaled.right, scaled.bottom});
    // Without a font of its own the component shows the window's, which is not this method's to
    // scale.
    if (ownFont_) {
        ownFont_->setHeight(scaling.ownFontHeight(ownFont_->height()));
        fontChanged();
    }
}

void TControl::boundsChanged(const RECT& previous)
{
    // The old place is repainted too, or the former picture would remain there.
    invalidate(previous);
    invalidate(bounds_);
}

void TControl::fontChanged() { }

void TControl::invalidate(const RECT& bounds) const
{
    HWND const window = owner_.handle();
    if (window == nullptr)
        return;
    RECT place = bounds;
    const POINT scrolled = owner_.scrollPosition();
    OffsetRect(&place, -scrolled.x, -scrolled.y);
    InvalidateRect(window, &place, TRUE);
}

} // namespace platform
