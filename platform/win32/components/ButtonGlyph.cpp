#include "components/ButtonGlyph.h"

#include "messages/EResNotFound.h"
#include "text/WideText.h"

namespace platform {

namespace {

// Dest AND NOT source: clears the pixels the mask marks.
constexpr DWORD maskedOut = 0x00220326;
// The brush where the source is black, the destination where it is white.
constexpr DWORD maskedInk = 0x00B8074A;

// A memory context with a bitmap selected, put back when it ends.
class BitmapContext {
public:
    explicit BitmapContext(HBITMAP bitmap)
        : context_(CreateCompatibleDC(nullptr))
        , previous_(SelectObject(context_, bitmap))
    {
    }
    ~BitmapContext()
    {
        SelectObject(context_, previous_);
        DeleteDC(context_);
    }
    BitmapContext(const BitmapContext&) = delete;
    BitmapContext& operator=(const BitmapContext&) = delete;

    HDC handle() const { return context_; }

private:
    HDC context_;
    HGDIOBJ previous_;
};

} // namespace

ButtonGlyph::~ButtonGlyph()
{
    release();
}

void ButtonGlyph::release()
{
    if (images_ != nullptr)
        DeleteObject(images_);
    if (mask_ != nullptr)
        DeleteObject(mask_);
    images_ = nullptr;
    mask_ = nullptr;
}

void ButtonGlyph::load(const std::wstring& resourceName)
{
    release();
    auto* const bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), resourceName.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (bitmap == nullptr)
        throw EResNotFound(narrowed(resourceName));
    BITMAP picture{};
    GetObjectW(bitmap, sizeof picture, &picture);
    size_ = picture.bmHeight;
    count_ = size_ > 0 ? picture.bmWidth / size_ : 0;
    // The mask and the images the classic way, drawn with two blits and
    // none of the common controls' image lists, which would load their
    // library at start-up.
    mask_ = CreateBitmap(picture.bmWidth, picture.bmHeight, 1, 1, nullptr);
    {
        const BitmapContext images(bitmap);
        const BitmapContext mask(mask_);
        // Copied to monochrome, the background colour turns white, every other black.
        SetBkColor(images.handle(), GetPixel(images.handle(), 0, size_ - 1));
        BitBlt(mask.handle(), 0, 0, picture.bmWidth, picture.bmHeight, images.handle(), 0, 0, SRCCOPY);
        SetBkColor(images.handle(), RGB(255, 255, 255));
        SetTextColor(images.handle(), RGB(0, 0, 0));
        BitBlt(images.handle(), 0, 0, picture.bmWidth, picture.bmHeight, mask.handle(), 0, 0, maskedOut);
    }
    images_ = bitmap;
}

void ButtonGlyph::draw(HDC context, int left, int top, bool enabled, COLORREF ink) const
{
    const int image = !enabled && count_ > 1 ? 1 : 0;
    const BitmapContext images(images_);
    const BitmapContext mask(mask_);
    const COLORREF previousText = SetTextColor(context, RGB(0, 0, 0));
    const COLORREF previousBackground = SetBkColor(context, RGB(255, 255, 255));
    if (enabled && ink != designedInk) {
        // The background kept where the mask is white, the ink brushed in
        // where it is black.
        HBRUSH const brush = CreateSolidBrush(ink);
        HGDIOBJ const previousBrush = SelectObject(context, brush);
        BitBlt(context, left, top, size_, size_, mask.handle(), image * size_, 0, maskedInk);
        SelectObject(context, previousBrush);
        DeleteObject(brush);
    } else {
        // The mask keeps the background where it is white and clears it
        // under the picture, which is then painted in.
        BitBlt(context, left, top, size_, size_, mask.handle(), image * size_, 0, SRCAND);
        BitBlt(context, left, top, size_, size_, images.handle(), image * size_, 0, SRCPAINT);
    }
    SetTextColor(context, previousText);
    SetBkColor(context, previousBackground);
}

} // namespace platform
