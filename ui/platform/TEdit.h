#pragma once

#include <QLineEdit>

namespace platform {

// A single-line box that takes any text of any length. Entered from the
// keyboard (or focused first when its window opens) it selects its whole
// text so that typing replaces it; entered by a click it does not. Its
// Hint is also what a screen reader gives as its description. Its height
// follows its font; its width is as laid out.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void fitHeightToFont();

    bool hadFocus_ = false;
};

} // namespace platform
