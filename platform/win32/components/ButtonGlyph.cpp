#include "components/ButtonGlyph.h"

#include "messages/EResNotFound.h"
#include "text/WideText.h"

namespace platform {

namespace {

COLORREF bottomLeftColour(HBITMAP bitmap, int height)
{
    HDC const context = CreateCompatibleDC(nullptr);
    HGDIOBJ const previous = SelectObject(context, bitmap);
    const COLORREF colour = GetPixel(context, 0, height - 1);
    SelectObject(context, previous);
    DeleteDC(context);
    return colour;
}

} // namespace

ButtonGlyph::~ButtonGlyph()
{
    release();
}

void ButtonGlyph::release()
{
    if (images_ != nullptr)
        ImageList_Destroy(images_);
    images_ = nullptr;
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
    images_ = ImageList_Create(size_, size_, ILC_COLOR24 | ILC_MASK, picture.bmWidth / size_, 0);
    ImageList_AddMasked(images_, bitmap, bottomLeftColour(bitmap, size_));
    DeleteObject(bitmap);
}

void ButtonGlyph::draw(HDC context, int left, int top, bool enabled) const
{
    const int disabledImage = ImageList_GetImageCount(images_) > 1 ? 1 : 0;
    ImageList_Draw(images_, enabled ? 0 : disabledImage, context, left, top, ILD_TRANSPARENT);
}

} // namespace platform
