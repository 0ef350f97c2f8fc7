#pragma once

#include <QString>
#include <QWidget>

namespace platform {

// The client area of a form, made of the components its description lays
// out. It also carries the description's properties of the window itself:
// the designed place and outer size (frame included), the border icons,
// the window font with the density it was designed at and its text height
// there, and the name of the handler that runs once the window is made.
class FormClient : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(QString BorderIcons READ borderIcons WRITE setBorderIcons)
    Q_PROPERTY(QString FontName READ fontName WRITE setFontName)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(int PixelsPerInch READ pixelsPerInch WRITE setPixelsPerInch)
    Q_PROPERTY(int TextHeight READ textHeight WRITE setTextHeight)
    Q_PROPERTY(QString OnCreate READ onCreate WRITE setOnCreate)

public:
    explicit FormClient(QWidget* parent = nullptr);

    // The window's outer bounds, frame included, named as the description
    // names them (the client's own size is the scroll area's to set).
    int Left() const { return left_; }
    void setLeft(int left) { left_ = left; }
    int Top() const { return top_; }
    void setTop(int top) { top_ = top; }
    int Width() const { return outerWidth_; }
    void setWidth(int width) { outerWidth_ = width; }
    int Height() const { return outerHeight_; }
    void setHeight(int height) { outerHeight_ = height; }
    QString borderIcons() const { return borderIcons_; }
    void setBorderIcons(const QString& icons) { borderIcons_ = icons; }

    QString fontName() const { return fontName_; }
    void setFontName(const QString& name);
    int fontHeight() const { return fontHeight_; }
    void setFontHeight(int pixels);
    int pixelsPerInch() const { return pixelsPerInch_; }
    void setPixelsPerInch(int pixelsPerInch);
    int textHeight() const { return textHeight_; }
    void setTextHeight(int pixels) { textHeight_ = pixels; }

    QString onCreate() const { return onCreate_; }
    void setOnCreate(const QString& handler) { onCreate_ = handler; }

private:
    void applyWindowFont();

    int left_ = 0;
    int top_ = 0;
    int outerWidth_ = 0;
    int outerHeight_ = 0;
    QString borderIcons_;
    QString fontName_;
    int fontHeight_ = 0;
    int pixelsPerInch_ = 0;
    int textHeight_ = 0;
    QString onCreate_;
};

} // namespace platform
