#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <memory>
#include <optional>

class QTextLayout;

namespace platform {

class EditText;

// The part of a box's text that is in view, laid out as it is drawn: from
// the first character shown to a little past the box's right edge, with
// the input method's text not yet committed at the caret. Only that part
// is ever laid out, so that painting, the blinking caret and its moves
// cost as little with millions of characters as with "0". The view
// scrolls by whole characters, as little as keeps the caret in it.
class EditLine {
public:
    EditLine();
    ~EditLine();
    EditLine(const EditLine&) = delete;
    EditLine& operator=(const EditLine&) = delete;

    void setFont(const QFont& font);
    void setWidth(int width);
    // The input method's text not yet committed, shown at the caret.
    void setPreedit(const QString& preedit);
    const QString& preedit() const { return preedit_; }

    // Told of every change to the text or the caret: the view follows the caret.
    void follow(const EditText& text);

    // The first character in view.
    int first() const { return first_; }
    // Where a caret place is drawn, measured from the left edge of the
    // view; nothing for a place too far out of view to measure cheaply.
    std::optional<qreal> x(const EditText& text, int position) const;
    // The caret place nearest to `x` that is in view, so that showing the
    // caret there does not scroll. Beyond the left or right edge it is the
    // place one character past that edge, so that a drag there scrolls.
    int positionAt(const EditText& text, qreal x) const;

    // The part in view, laid out, and where a caret place falls in it.
    const QTextLayout& layout(const EditText& text) const;
    int inLayout(const EditText& text, int position) const;

private:
    int reach() const;
    qreal advance(const EditText& text, int from, int to) const;
    int fromLayout(const EditText& text, int place) const;
    qreal preeditWidth() const;
    void bringBackHiddenText(const EditText& text);
    // Moves the first character in view left while the characters taken in
    // and the `used` width still fit.
    void takeInFromLeft(const EditText& text, qreal used);

    QFont font_;
    QFontMetricsF metrics_;
    int width_ = 0;
    QString preedit_;
    int first_ = 0;
    mutable std::unique_ptr<QTextLayout> layout_; // made when first needed after a change
    mutable int layoutEnd_ = 0;
};

} // namespace platform
