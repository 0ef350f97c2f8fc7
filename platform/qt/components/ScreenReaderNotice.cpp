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

void ScreenReaderNotice::announce(const QStringList& words)
{
    QStringList phrase;
    for (const QString& word : words)
        if (const QString trimmed = word.trimmed(); !trimmed.isEmpty())
            phrase.append(trimmed);
    // Screen readers speak a notification when it comes into view; it goes
    // out of view first, so that each text is a new one.
    hide();
    setAccessibleName(phrase.join(QLatin1Char(' ')));
    show();
}

} // namespace platform
