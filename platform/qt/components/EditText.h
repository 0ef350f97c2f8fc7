#pragma once

#include <QString>

#include <optional>

namespace platform {

// The text of a single-line box with its caret, its selection and the one
// step of undo a classic box keeps. Every edit costs what it touches and
// never walks the whole text, so a box may hold any length of text.
class EditText {
public:
    // What an edit did: at `position`, `removed` gave way to `inserted`.
    struct Change {
        int position;
        QString removed;
        QString inserted;
    };

    // How an edit joins the undo step before it: keys typed one after the
    // other are undone together.
    enum class Grouping { Alone, Typing };

    // The caret and the selection's anchor, kept from before an operation
    // to tell what it changed.
    struct Marks {
        int caret;
        int anchor;
    };

    const QString& text() const { return text_; }
    int size() const { return int(text_.size()); }
    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    int selectionStart() const { return qMin(anchor_, caret_); }
    int selectionEnd() const { return qMax(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    Marks marks() const { return {caret_, anchor_}; }
    QString selectedText() const;
    bool canUndo() const { return undo_.has_value(); }

    // The text counted in characters, a code point each, as screen readers
    // count it, where the text itself counts a code unit each: what lies
    // outside the Basic Multilingual Plane is two units, and one character.
    int codePointCount() const { return size() - surrogatePairs_; }
    int codePointsBefore(int position) const;
    int positionOfCodePoint(int codePoints) const;

    // Replaces the whole text; the caret goes to its end and nothing can be undone.
    void setText(const QString& text);
    // Moves the caret, keeping the selection's anchor where `extend` is true.
    void setCaret(int position, bool extend = false);
    void setSelection(int anchor, int caret);

    // Replaces the selection, or inserts at the caret, and puts the caret
    // after what was inserted.
    Change replaceSelection(const QString& inserted, Grouping grouping = Grouping::Alone);
    // Gives back the text as it was before the last edit, with what it had
    // removed selected; undoing again gives the edit back.
    std::optional<Change> undo();
    // Gives back the edit the last undo took back, if nothing came between.
    std::optional<Change> redo();

    // Neighbouring caret places: whole characters as a reader sees them,
    // and the starts of words as Qt's own line edit finds them, where runs
    // of letters and of punctuation each count as a word.
    int previousCharacter(int position) const;
    int nextCharacter(int position) const;
    int previousWordStart(int position) const;
    int nextWordStart(int position) const;
    // The word a double click at a position selects, as in Qt's own line
    // edit: start and end.
    std::pair<int, int> wordAt(int position) const;

private:
    struct UndoStep {
        int position;
        QString removed;
        int insertedLength;
        Grouping grouping;
    };

    int bounded(int position) const { return qBound(0, position, size()); }
    // The surrogate pairs that start at `from` or later and end before `to`.
    int pairsIn(int from, int to) const;
    bool pairEndsAt(int position) const;
    Change replace(int start, int end, const QString& inserted);
    void remember(const Change& change, Grouping grouping);

    QString text_;
    // Kept as the text changes, so that counting characters costs nothing
    // where the text has none outside the Basic Multilingual Plane.
    int surrogatePairs_ = 0;
    int caret_ = 0;
    int anchor_ = 0;
    std::optional<UndoStep> undo_;
    // The step undo holds would give back an edit an undo took back.
    bool undone_ = false;
};

} // namespace platform
