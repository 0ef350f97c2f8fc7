#pragma once

#include <QPushButton>

namespace platform {

// A push button with a glyph left of its caption. Its Kind property names
// the glyph ("bkHelp"). It clicks on a mouse click, Space, Enter without
// modifiers and its access key (with Alt anywhere in the window, or alone
// while it has the focus); the arrow keys move the focus round the window.
class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Kind READ kind WRITE setKind)

public:
    explicit TBitBtn(QWidget* parent = nullptr);

    QString kind() const { return kind_; }
    void setKind(const QString& kind);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isAccessKey(const QKeyEvent& event) const;

    QString kind_;
};

} // namespace platform
