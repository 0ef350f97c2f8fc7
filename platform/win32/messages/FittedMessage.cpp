#include "messages/FittedMessage.h"

#include "rules/MessageFitting.h"
#include "text/WideText.h"

#include <windows.h>

namespace platform {

namespace {

// The font the system draws a message box's text in, and a context to
// measure it in, for as long as one text is fitted.
class MessageFont {
public:
    MessageFont()
        : context_(CreateCompatibleDC(nullptr))
    {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) != FALSE)
            font_ = CreateFontIndirectW(&metrics.lfMessageFont);
        previous_ = SelectObject(context_, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    }

    ~MessageFont()
    {
        SelectObject(context_, previous_);
        if (font_ != nullptr)
            DeleteObject(font_);
        DeleteDC(context_);
    }

    MessageFont(const MessageFont&) = delete;
    MessageFont& operator=(const MessageFont&) = delete;

    int width(std::u16string_view text) const
    {
        SIZE size{};
        GetTextExtentPoint32W(
            context_, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &size);
        return size.cx;
    }

    int lineHeight() const
    {
        TEXTMETRICW metrics{};
        GetTextMetricsW(context_, &metrics);
        return metrics.tmHeight;
    }

private:
    HDC context_;
    HFONT font_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

} // namespace

std::wstring FittedMessage::of(std::string_view text, bool withIcon)
{
    const std::wstring wide = widened(text);
    const MessageFont font;
    RECT workArea{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    // Beside the text the box has its frame, the margins and, where it
    // shows one, the icon with a margin of its own.
    const int frame = 2 * GetSystemMetrics(SM_CXFIXEDFRAME);
    const int icon = GetSystemMetrics(SM_CXICON);
    const int beside = frame + (withIcon ? 2 * icon : icon);
    const MessageFitting fitting(MessageFitting::roomOnScreen(workArea.right - workArea.left,
                                     workArea.bottom - workArea.top, beside, font.lineHeight()),
        [&font](std::u16string_view part) { return font.width(part); });
    const std::u16string fitted
        = fitting.fitted(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
    return std::wstring(fitted.begin(), fitted.end());
}

} // namespace platform
