#include "components/ScreenReaderNotice.h"

namespace platform {

ScreenReaderNotice::ScreenReaderNotice(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("screenReaderNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
}

void ScreenReaderNotice::announce(const QString& text)
{
    // Screen readers speak a notification when it comes into view; it goes
    // out of view first, so that each text is a new one.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace platform
