#pragma once

#include <QLabel>

namespace platform {

// A static text that sizes itself to its text (keeping its left and top),
// paints an opaque background and never reads its text as markup.
// An own font comes from the FontName, FontHeight (pixels) and FontColor
// properties; without them the label uses its window's font.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit TLabel(QWidget* parent = nullptr);

    void setText(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    void applyOwnFont();
    void applyOwnColor();
    void fitToText();
};

} // namespace platform
