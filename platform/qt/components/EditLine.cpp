#include "components/EditLine.h"

#include "components/EditText.h"
#include "look/ControlPictures.h"

#include <QTextLayout>

namespace platform {

namespace {

// How many characters past the view's edges are laid out or measured: no
// character that shows is narrower than a pixel, so a width in pixels
// and a little more always covers what is in view.
constexpr int reachBeyondWidth = 64;

// The caret is a pixel wide and must show at the right edge too.
constexpr qreal caretWidth = 1;

} // namespace

EditLine::EditLine()
    : metrics_(font_)
{
}

EditLine::~EditLine() = default;

void EditLine::setFont(const QFont& font)
{
    font_ = font;
    metrics_ = QFontMetricsF(font);
    layout_.reset();
}

void EditLine::setWidth(int width)
{
    width_ = width;
    layout_.reset();
}

void EditLine::setPreedit(const QString& preedit)
{
    preedit_ = preedit;
    layout_.reset();
}

int EditLine::reach() const
{
    return width_ + reachBeyondWidth;
}

qreal EditLine::advance(const EditText& text, int from, int to) const
{
    return metrics_.horizontalAdvance(withControlPictures(text.text().mid(from, to - from)));
}

qreal EditLine::preeditWidth() const
{
    return preedit_.isEmpty() ? 0 : metrics_.horizontalAdvance(preedit_);
}

void EditLine::follow(const EditText& text)
{
    layout_.reset();
    const int caret = text.caret();
    first_ = qMin(first_, text.size());
    if (caret < first_) {
        first_ = caret;
    } else if (caret - first_ > width_
        || advance(text, first_, caret) + preeditWidth() > width_ - caretWidth) {
        // The caret went past the right edge: as many characters before it
        // as fill the width stay in view.
        first_ = caret;
        takeInFromLeft(text, preeditWidth());
    }
    bringBackHiddenText(text);
}

void EditLine::bringBackHiddenText(const EditText& text)
{
    // Once the end of the text is in view, text hidden on the left comes
    // back rather than leaving the right of the box empty.
    if (first_ == 0 || text.size() - first_ > width_)
        return;
    takeInFromLeft(text, advance(text, first_, text.size()) + preeditWidth());
}

void EditLine::takeInFromLeft(const EditText& text, qreal used)
{
    const qreal room = width_ - caretWidth;
    for (int steps = 0; first_ > 0 && steps < width_; ++steps) {
        const int previous = text.previousCharacter(first_);
        used += advance(text, previous, first_);
        if (used > room)
            break;
        first_ = previous;
    }
}

const QTextLayout& EditLine::layout(const EditText& text) const
{
    if (layout_)
        return *layout_;
    layoutEnd_ = qMin(text.size(), qMax(first_ + reach(), text.caret()));
    QString shown = withControlPictures(text.text().mid(first_, layoutEnd_ - first_));
    const int caret = qBound(first_, text.caret(), layoutEnd_) - first_;
    QList<QTextLayout::FormatRange> formats;
    if (!preedit_.isEmpty()) {
        shown.insert(caret, preedit_);
        QTextLayout::FormatRange underlined{caret, int(preedit_.size()), {}};
        underlined.format.setFontUnderline(true);
        formats.append(underlined);
    }
    layout_ = std::make_unique<QTextLayout>(shown, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_->setTextOption(option);
    layout_->setFormats(formats);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    QTextLine line = layout_->createLine();
    line.setNumColumns(int(shown.size()));
    layout_->endLayout();
    return *layout_;
}

int EditLine::inLayout(const EditText& text, int position) const
{
    layout(text);
    const int place = qBound(first_, position, layoutEnd_) - first_;
    return position > text.caret() ? place + int(preedit_.size()) : place;
}

int EditLine::fromLayout(const EditText& text, int place) const
{
    // A place inside the uncommitted text is the caret's.
    const int caret = qBound(first_, text.caret(), layoutEnd_) - first_;
    if (place > caret)
        place = qMax(caret, place - int(preedit_.size()));
    return first_ + place;
}

std::optional<qreal> EditLine::x(const EditText& text, int position) const
{
    const QTextLine line = layout(text).lineAt(0);
    if (position >= first_ && position <= layoutEnd_)
        return line.cursorToX(inLayout(text, position));
    if (position < first_)
        return first_ - position > reach() ? std::nullopt : std::optional(-advance(text, position, first_));
    if (position - layoutEnd_ > reach())
        return std::nullopt;
    return line.naturalTextWidth() + advance(text, layoutEnd_, position);
}

int EditLine::positionAt(const EditText& text, qreal x) const
{
    const QTextLine line = layout(text).lineAt(0);
    if (x < 0)
        return text.previousCharacter(first_);
    if (x >= width_)
        return text.nextCharacter(fromLayout(text, line.xToCursor(width_ - caretWidth)));
    const int place = fromLayout(text, line.xToCursor(x, QTextLine::CursorBetweenCharacters));
    // The nearest place may lie in the last pixels, where the caret has no
    // room: showing it there would scroll, and another character would come
    // under the pointer, so that a drag ended a character further than a
    // click at the same point. The place before it is the nearest in view.
    const std::optional<qreal> placeX = this->x(text, place);
    if (place > first_ && placeX && *placeX + preeditWidth() > width_ - caretWidth)
        return text.previousCharacter(place);
    return place;
}

} // namespace platform
