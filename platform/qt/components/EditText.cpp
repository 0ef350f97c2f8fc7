#include "components/EditText.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <utility>

namespace platform {

namespace {

// A character as a reader sees it may be made of several code units; it is
// looked for within this many of a caret place, so that a step of the caret
// never scans the text beyond it.
constexpr int clusterReach = 32;

// Words are looked for in pieces of the text from a caret place, the first
// this long and each next one twice as long, so that a step over a word
// costs about the word's length, however long the text.
constexpr int wordReach = 256;

// A text that shrank to well under the room it holds gives the room back.
constexpr qsizetype spareRoom = 4096;

} // namespace

QString EditText::selectedText() const
{
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void EditText::setText(const QString& text)
{
    text_ = text;
    surrogatePairs_ = pairsIn(0, size());
    caret_ = anchor_ = size();
    undo_.reset();
    undone_ = false;
}

void EditText::setCaret(int position, bool extend)
{
    caret_ = bounded(position);
    if (!extend)
        anchor_ = caret_;
}

void EditText::setSelection(int anchor, int caret)
{
    anchor_ = bounded(anchor);
    caret_ = bounded(caret);
}

EditText::Change EditText::replace(int start, int end, const QString& inserted)
{
    Change change{start, {}, inserted};
    // The pairs counted again are those the edit may touch: within what it
    // replaces, and across either edge.
    const int from = qMax(0, start - 1);
    const int beyond = qMin(size(), end + 1) - end;
    if (start == 0 && end == size()) {
        // The old text is handed over whole: no copy, and its room goes with it.
        change.removed = std::exchange(text_, inserted);
        surrogatePairs_ = pairsIn(0, size());
    } else {
        surrogatePairs_ -= pairsIn(from, end + beyond);
        change.removed = text_.mid(start, end - start);
        text_.replace(start, end - start, inserted);
        if (text_.capacity() > 2 * text_.size() + spareRoom)
            text_.squeeze();
        surrogatePairs_ += pairsIn(from, start + int(inserted.size()) + beyond);
    }
    caret_ = anchor_ = start + int(inserted.size());
    return change;
}

void EditText::remember(const Change& change, Grouping grouping)
{
    if (grouping == Grouping::Typing && undo_ && undo_->grouping == Grouping::Typing
        && change.removed.isEmpty() && undo_->position + undo_->insertedLength == change.position) {
        undo_->insertedLength += int(change.inserted.size());
        return;
    }
    // What was removed is kept whole, however long: a text replaced whole
    // is the old text itself, handed over without a copy.
    undo_ = UndoStep{change.position, change.removed, int(change.inserted.size()), grouping};
}

EditText::Change EditText::replaceSelection(const QString& inserted, Grouping grouping)
{
    const int start = selectionStart();
    const int end = selectionEnd();
    if (start == end && inserted.isEmpty())
        return {start, {}, {}};
    Change change = replace(start, end, inserted);
    remember(change, grouping);
    undone_ = false;
    return change;
}

std::optional<EditText::Change> EditText::undo()
{
    if (!undo_)
        return std::nullopt;
    const UndoStep step = *std::exchange(undo_, std::nullopt);
    Change change = replace(step.position, step.position + step.insertedLength, step.removed);
    anchor_ = step.position;
    remember(change, Grouping::Alone);
    undone_ = !undone_;
    return change;
}

std::optional<EditText::Change> EditText::redo()
{
    if (!undone_)
        return std::nullopt;
    return undo();
}

int EditText::pairsIn(int from, int to) const
{
    int pairs = 0;
    const QChar* units = text_.constData();
    for (int i = from; i + 1 < to; ++i)
        pairs += units[i].isHighSurrogate() && units[i + 1].isLowSurrogate() ? 1 : 0;
    return pairs;
}

bool EditText::pairEndsAt(int position) const
{
    return position >= 2 && position <= size() && text_.at(position - 1).isLowSurrogate()
        && text_.at(position - 2).isHighSurrogate();
}

int EditText::codePointsBefore(int position) const
{
    position = bounded(position);
    if (surrogatePairs_ == 0)
        return position;
    // Counted from the nearer end of the text.
    if (position <= size() / 2)
        return position - pairsIn(0, position);
    const int after = size() - position - pairsIn(position, size());
    const bool pairAcross = position > 0 && position < size() && text_.at(position - 1).isHighSurrogate()
        && text_.at(position).isLowSurrogate();
    return codePointCount() - after + (pairAcross ? 1 : 0);
}

int EditText::positionOfCodePoint(int codePoints) const
{
    const int count = codePointCount();
    codePoints = qBound(0, codePoints, count);
    if (surrogatePairs_ == 0)
        return codePoints;
    int position = 0;
    if (codePoints <= count / 2) {
        for (int passed = 0; passed < codePoints; ++passed)
            position += pairEndsAt(position + 2) ? 2 : 1;
        return position;
    }
    position = size();
    for (int passed = count; passed > codePoints; --passed)
        position -= pairEndsAt(position) ? 2 : 1;
    return position;
}

int EditText::previousCharacter(int position) const
{
    position = bounded(position);
    if (position == 0)
        return 0;
    const int start = qMax(0, position - clusterReach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + start, position - start);
    finder.toEnd();
    const qsizetype previous = finder.toPreviousBoundary();
    return previous > 0 ? start + int(previous) : start;
}

int EditText::nextCharacter(int position) const
{
    position = bounded(position);
    if (position == size())
        return position;
    int end = qMin(size(), position + clusterReach);
    if (end < size() && text_.at(end).isLowSurrogate())
        ++end;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + position, end - position);
    const qsizetype next = finder.toNextBoundary();
    return next > 0 ? position + int(next) : end;
}

int EditText::previousWordStart(int position) const
{
    position = bounded(position);
    for (int reach = wordReach;; reach *= 2) {
        int start = qMax(0, position - reach);
        if (start > 0 && text_.at(start).isLowSurrogate())
            --start;
        const QTextLayout piece(QString::fromRawData(text_.constData() + start, position - start));
        const int previous = start + piece.previousCursorPosition(position - start, QTextLayout::SkipWords);
        if (previous > start || start == 0)
            return previous;
        // The word goes on before the piece: on from its first character, looked at again.
        position = start + 1;
    }
}

int EditText::nextWordStart(int position) const
{
    position = bounded(position);
    for (int reach = wordReach;; reach *= 2) {
        int end = qMin(size(), position + reach);
        if (end < size() && text_.at(end).isLowSurrogate())
            ++end;
        const QTextLayout piece(QString::fromRawData(text_.constData() + position, end - position));
        const int next = position + piece.nextCursorPosition(0, QTextLayout::SkipWords);
        if (next < end || end == size())
            return next;
        // The word goes on past the piece: on from its last character, looked at again.
        position = end - 1;
    }
}

std::pair<int, int> EditText::wordAt(int position) const
{
    // The word that starts before the character at the place, without the
    // spaces after it unless the place is among them.
    position = bounded(position);
    const int start = previousWordStart(qMin(position + 1, size()));
    int end = nextWordStart(start);
    while (end > position && text_.at(end - 1).isSpace())
        --end;
    return {start, end};
}

} // namespace platform
