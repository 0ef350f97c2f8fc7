#pragma once

#include <QLineEdit>

#include <string>

namespace platform {

// A single-line box that takes any text of any length. Entered from the
// keyboard (or focused first when its window opens) it selects its whole
// text so that typing replaces it; entered by a click it does not. Its
// Hint shows as a tooltip when ShowHint is true, and is also what a screen
// reader gives as its description. Its height follows its font; its width
// is as laid out.
class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Hint READ hint WRITE setHint)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)

public:
    explicit TEdit(QWidget* parent = nullptr);

    // The whole text, as UTF-8.
    std::string Text() const { return text().toStdString(); }

    QString hint() const { return hint_; }
    void setHint(const QString& hint);
    bool showHint() const { return showHint_; }
    void setShowHint(bool show) { showHint_ = show; }

    // Where the character at `offset` is drawn, in the box's own
    // coordinates (for screen readers); null past the end of the text.
    QRect characterRect(int offset) const;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void fitHeightToFont();

    QString hint_;
    bool showHint_ = false;
    bool hadFocus_ = false;
};

} // namespace platform
