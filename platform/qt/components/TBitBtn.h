#pragma once

#include <QPushButton>

namespace platform {

// A push button with a glyph left of its caption, 4 pixels apart and the
// pair centred. Its Kind property names the glyph ("bkHelp"), OnClick the
// handler its clicks run. It clicks on a mouse click and when Space is let
// go; its other keys are the form's (DialogKeys).
class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Kind READ kind WRITE setKind)
    Q_PROPERTY(QString OnClick READ onClick WRITE setOnClick)

public:
    explicit TBitBtn(QWidget* parent = nullptr);

    QString kind() const { return kind_; }
    void setKind(const QString& kind);
    QString onClick() const { return onClick_; }
    void setOnClick(const QString& handler) { onClick_ = handler; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString kind_;
    QString onClick_;
};

} // namespace platform
