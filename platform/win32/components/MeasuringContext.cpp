/*
 * Lends out one memory context, with a font selected into it for as long as each measuring object
 * lives.
 */
#include "components/MeasuringContext.h"

namespace platform {

namespace {

class SharedContext {
public:
    SharedContext()
        : handle_(CreateCompatibleDC(nullptr))
    {
    }
    ~SharedContext() { DeleteDC(handle_); }
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;

    HDC handle() const { return handle_; }

private:
    HDC handle_;
};

// The UI thread's alone, as every window is.
HDC sharedContext()
{
    // Made on the first call and shared from then on, so overlapping measurements must end in
    // reverse order to restore the right font.
    static const SharedContext context;
    return context.handle();
}

} // namespace

MeasuringContext::MeasuringContext(HFONT font)
    : context_(sharedContext())
    , previousFont_(SelectObject(context_, font))
{
}

MeasuringContext::~MeasuringContext()
{
    // GDI does not delete a font that is still selected into a context.
    SelectObject(context_, previousFont_);
}

} // namespace platform
