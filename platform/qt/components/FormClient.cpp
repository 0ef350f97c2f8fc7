#include "components/FormClient.h"

#include "look/DesignFont.h"
#include "look/FormScaling.h"

namespace platform {

FormClient::FormClient(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void FormClient::setFontName(const QString& name)
{
    fontName_ = name;
    applyWindowFont();
}

void FormClient::setFontHeight(int pixels)
{
    fontHeight_ = pixels;
    applyWindowFont();
}

void FormClient::setPixelsPerInch(int pixelsPerInch)
{
    pixelsPerInch_ = pixelsPerInch;
    applyWindowFont();
}

void FormClient::applyWindowFont()
{
    // Applied as soon as the description names it, so that every component
    // is made with it rather than measured twice.
    if (fontName_.isEmpty() || fontHeight_ <= 0 || pixelsPerInch_ <= 0)
        return;
    setFont(designFont(fontName_, windowFontHeightAt(fontHeight_, pixelsPerInch_, screenDensity(*screen()))));
}

} // namespace platform
