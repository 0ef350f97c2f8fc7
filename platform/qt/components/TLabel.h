#pragma once

#include <QColor>
#include <QLabel>

#include <string>
#include <string_view>

namespace platform {

// A static text that sizes itself to its text (keeping its left and top),
// paints an opaque background and never reads its text as markup.
// An own font comes from FontName and FontHeight (pixels), its colour from
// FontColor where that reads on its face under the colour scheme; without
// them the label uses its window's font and text colour.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString FontName READ fontName WRITE setFontName)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)

public:
    explicit TLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    // The caption, as UTF-8.
    std::string Caption() const { return text().toStdString(); }
    void setCaption(std::string_view text);

    QString fontName() const { return fontName_; }
    void setFontName(const QString& name);
    int fontHeight() const { return fontHeight_; }
    void setFontHeight(int pixels);
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);

protected:
    bool event(QEvent* event) override;

private:
    void applyOwnFont();
    void applyFontColor();
    void fitToText();

    QString fontName_;
    int fontHeight_ = 0;
    QColor fontColor_;
};

} // namespace platform
