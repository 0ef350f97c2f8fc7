#include "components/TLabel.h"

#include "components/SchemeColours.h"

#include "components/AccessibleProvider.h"
#include "components/FormClient.h"
#include "components/MeasuringContext.h"
#include "rules/LabelAutoSize.h"
#include "text/WideText.h"

namespace platform {

namespace {

// Shared by measuring and painting, so that the bounds measured are the ones the painted text
// needs.
constexpr UINT textFormat = DT_LEFT | DT_TOP | DT_EXPANDTABS | DT_NOPREFIX;

} // namespace

void TLabel::setCaption(std::string_view utf8)
{
    caption_ = utf8;
    fitToText();
    invalidate(bounds());
    if (AccessibleProvider* provider = AccessibleProvider::installed())
        provider->captionChanged(*this);
}

void TLabel::fitToText()
{
    if (!loaded_ || fitting_)
        return;
    const std::wstring wide = widened(caption_);
    const std::u16string caption(wide.begin(), wide.end());
    const std::u16string_view measured = LabelAutoSize::measuredText(caption);
    const std::wstring text(measured.begin(), measured.end());
    const MeasuringContext screen(font().handle());
    RECT extent{};
    DrawTextW(
        screen.handle(), text.c_str(), static_cast<int>(text.size()), &extent, textFormat | DT_CALCRECT);
    fitting_ = true;
    setBounds({left(), top(), left() + extent.right, top() + extent.bottom});
    fitting_ = false;
}

void TLabel::boundsChanged(const RECT& previous)
{
    TControl::boundsChanged(previous);
    fitToText();
}

void TLabel::fontChanged()
{
    fitToText();
}

void TLabel::paint(HDC context) const
{
    RECT place = placeOnClient();
    FillRect(context, &place, GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring text = widened(caption_);
    HGDIOBJ const previousFont = SelectObject(context, font().handle());
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, SchemeColours().shown(font().colour()));
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &place, textFormat);
    SelectObject(context, previousFont);
}

void TLabel::loaded()
{
    loaded_ = true;
    fitToText();
}

} // namespace platform
