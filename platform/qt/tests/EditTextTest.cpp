// The text of a box with its caret, selection and one step of undo, as
// edits leave it: what a person meets as characters and words, and what
// undo gives back. How words are found is compared with Qt's own line
// edit in the widget tests.
#include "components/EditText.h"

#include <QTest>
#include <QTextLayout>

using platform::EditText;

// Drives an EditText through selections, replacements, undo and redo, and compares the text, caret
// and counts it reports with literal results or with a plainer reckoning by Qt. Positions are
// indexes of UTF-16 code units, so a character outside the BMP takes two of them. Every test
// method makes its own EditText, and within one the order of calls matters, since undo and redo
// depend on the edits before them. No application object is made.
class EditTextTest : public QObject {
    Q_OBJECT

private slots:
    void replacingTheSelectionPutsTheCaretAfterTheInsertedText_data();
    void replacingTheSelectionPutsTheCaretAfterTheInsertedText();
    void undoGivesBackTheTextBeforeTheLastEditAndAgainTheEdit();
    void redoGivesBackOnlyAnEditUndoTookBack();
    void keysTypedOneAfterAnotherAreUndoneTogether();
    void undoGivesBackAHugeRemovedText_data();
    void undoGivesBackAHugeRemovedText();
    void theCaretStepsOverWholeCharacters_data();
    void theCaretStepsOverWholeCharacters();
    void wordsAcrossALongTextAreThoseOfItsWholeLayout();
    void charactersAreCountedAsTheTextChanges();
};

// The anchor is where the selection began and the caret where it ended, so the anchor may be the
// larger. With both equal nothing is selected, and the text is only inserted.
void EditTextTest::replacingTheSelectionPutsTheCaretAfterTheInsertedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("removed");
    QTest::newRow("typed at the caret") << "1234" << 2 << 2 << "x"
                                        << "12x34"
                                        << "";
    QTest::newRow("the whole text replaced") << "1234" << 0 << 4 << "5"
                                             << "5"
                                             << "1234";
    // From 3 back to 1 selects "23"; the change is reported at position 1, and the caret ends at 1
    // + 2 = 3, after "ab".
    QTest::newRow("a selection made backwards") << "1234" << 3 << 1 << "ab"
                                                << "1ab4"
                                                << "23";
    // An empty insertion erases the selection and leaves the caret at its lower end, 1.
    QTest::newRow("erased") << "1234" << 1 << 3 << ""
                            << "14"
                            << "23";
}

void EditTextTest::replacingTheSelectionPutsTheCaretAfterTheInsertedText()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, inserted);
    EditText edit;
    edit.setText(text);
    edit.setSelection(anchor, caret);
    const EditText::Change change = edit.replaceSelection(inserted);
    QTEST(edit.text(), "result");
    QTEST(change.removed, "removed");
    QCOMPARE(change.inserted, inserted);
    // The lower end of the selection, whichever way it was made.
    QCOMPARE(change.position, qMin(anchor, caret));
    QCOMPARE(edit.caret(), qMin(anchor, caret) + int(inserted.size()));
    QVERIFY(!edit.hasSelection());
}

void EditTextTest::undoGivesBackTheTextBeforeTheLastEditAndAgainTheEdit()
{
    EditText edit;
    edit.setText(QStringLiteral("100"));
    QVERIFY(!edit.canUndo()); // a text given whole starts afresh
    edit.setSelection(0, 3);
    edit.replaceSelection(QStringLiteral("7"));
    QVERIFY(edit.undo());
    QCOMPARE(edit.text(), QStringLiteral("100"));
    // Undo brings back the selection the edit replaced, not just the text.
    QCOMPARE(edit.selectedText(), QStringLiteral("100"));
    // With one step kept, a second undo takes back the first: the text goes from "100" to "7"
    // again.
    QVERIFY(edit.undo());
    QCOMPARE(edit.text(), QStringLiteral("7"));
    QCOMPARE(edit.caret(), 1);
}

void EditTextTest::redoGivesBackOnlyAnEditUndoTookBack()
{
    EditText edit;
    edit.setText(QStringLiteral("100"));
    edit.setSelection(0, 3);
    edit.replaceSelection(QStringLiteral("7"));
    QVERIFY(!edit.redo()); // nothing was undone
    QVERIFY(edit.undo());
    QVERIFY(edit.redo());
    QCOMPARE(edit.text(), QStringLiteral("7"));
    QCOMPARE(edit.caret(), 1);
    QVERIFY(!edit.redo()); // given back already
    QVERIFY(edit.undo());
    QCOMPARE(edit.text(), QStringLiteral("100"));
    // The text is "7" once more after this call. The edit was given back by undo itself, so redo
    // has nothing left to do.
    QVERIFY(edit.undo()); // undo again gives the edit back, and leaves nothing to redo
    QVERIFY(!edit.redo());
    QVERIFY(edit.undo());
    // The undo before it left "100" selected whole, so "5" replaces all of it; without that
    // selection the last comparison would fail. The new edit also drops the one undone, and redo
    // fails.
    edit.replaceSelection(QStringLiteral("5")); // an edit after the undo
    QVERIFY(!edit.redo());
    QCOMPARE(edit.text(), QStringLiteral("5"));
}

// Edits marked as typing join into one undo step while each begins where the last ended. The text
// runs "0", "425", "42599", then "425" by undo, "4251", "84251", and "4251" by the last undo,
// which takes back the 8 alone.
void EditTextTest::keysTypedOneAfterAnotherAreUndoneTogether()
{
    EditText edit;
    edit.setText(QStringLiteral("0"));
    edit.setSelection(0, 1);
    // The first key replaces the selected "0", the others follow at the caret, and all three form
    // one step.
    for (const char* key : {"4", "2", "5"})
        edit.replaceSelection(QString::fromLatin1(key), EditText::Grouping::Typing);
    edit.replaceSelection(QStringLiteral("99")); // a paste is its own step
    QVERIFY(edit.undo());
    QCOMPARE(edit.text(), QStringLiteral("425"));
    edit.setCaret(3);
    edit.replaceSelection(QStringLiteral("1"), EditText::Grouping::Typing);
    edit.setCaret(0);
    edit.replaceSelection(QStringLiteral("8"), EditText::Grouping::Typing); // elsewhere: a new step
    QVERIFY(edit.undo());
    QCOMPARE(edit.text(), QStringLiteral("4251"));
}

void EditTextTest::undoGivesBackAHugeRemovedText_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("the whole text typed over") << 0 << 1'000'000;
    // The end is exclusive, so one character stays at each end of the million, and the removed
    // text must go back between them.
    QTest::newRow("most of it typed over") << 1 << 999'999;
}

void EditTextTest::undoGivesBackAHugeRemovedText()
{
    QFETCH(int, start);
    QFETCH(int, end);
    EditText edit;
    // Two different halves, so that text given back in the wrong order or from the wrong place
    // does not compare equal.
    const QString huge = QString(500'000, QLatin1Char('9')) + QString(500'000, QLatin1Char('8'));
    edit.setText(huge);
    edit.setSelection(start, end);
    edit.replaceSelection(QStringLiteral("1"), EditText::Grouping::Typing);
    // Joins the step of the first key, so the single undo below must take back both and still
    // restore the text and selection from before the first.
    edit.replaceSelection(QStringLiteral("2"), EditText::Grouping::Typing);
    QVERIFY(edit.undo());
    QCOMPARE(edit.text(), huge);
    QCOMPARE(edit.selectionStart(), start);
    QCOMPARE(edit.selectionEnd(), end);
}

void EditTextTest::theCaretStepsOverWholeCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::newRow("a letter") << "abc" << 1 << 2 << 0;
    // The accent is a code unit of its own at 2, joined to the "e" at 1: the caret goes from 1 to
    // 3 and must not stop between them.
    QTest::newRow("a letter and its accent") << QStringLiteral("ae\u0301b") << 1 << 3 << 0;
    QTest::newRow("outside the BMP") << QString::fromUcs4(U"a\U0001F600b") << 1 << 3 << 0;
    // At the end there is no next character, so the position stays 2.
    QTest::newRow("at the ends") << "ab" << 2 << 2 << 1;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
}

void EditTextTest::theCaretStepsOverWholeCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    EditText edit;
    edit.setText(text);
    QTEST(edit.nextCharacter(from), "next");
    QTEST(edit.previousCharacter(from), "previous");
    // A step on and a step back return to the start, except at the end: there the step on stays
    // put, so the step back lands one character earlier, for "ab" at 1.
    QCOMPARE(edit.previousCharacter(edit.nextCharacter(from)),
        from == edit.size() ? edit.previousCharacter(from) : from);
}

void EditTextTest::wordsAcrossALongTextAreThoseOfItsWholeLayout()
{
    // Words, runs of punctuation and of spaces, short and far longer than
    // the text round the caret, and a character outside the BMP at each end.
    QString text;
    // The lengths include those just below, at and just above 256 and 512, so that runs end on
    // either side of these sizes.
    for (const int length : {1, 2, 7, 255, 256, 257, 511, 512, 513, 1500}) {
        text += QString(length, QLatin1Char('x')) + QString::fromUcs4(U"\U0001F600");
        text += QString(length, QLatin1Char('-')) + QString(length, QLatin1Char(' '));
        text += QString::fromUcs4(U"\U0001F600") + QString(length, QLatin1Char('.'));
    }
    EditText edit;
    edit.setText(text);
    QTextLayout whole(text);
    // Takes in the end of the text and the positions between the halves of a surrogate pair, where
    // the answers must agree with Qt's as well.
    for (int position = 0; position <= edit.size(); ++position) {
        QCOMPARE(edit.nextWordStart(position), whole.nextCursorPosition(position, QTextLayout::SkipWords));
        QCOMPARE(
            edit.previousWordStart(position), whole.previousCursorPosition(position, QTextLayout::SkipWords));
    }
}

void EditTextTest::charactersAreCountedAsTheTextChanges()
{
    // Edits that make, split, join and remove pairs of code units, in the
    // middle and at either end, and the whole text replaced.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const QChar high = smile.at(0);
    const QChar low = smile.at(1);
    // Replaces the code units from start up to, but not including, end, in the text as the steps
    // before left it.
    struct Edit {
        int start;
        int end;
        QString inserted;
    };
    // The steps build on each other, so changing one shifts the positions of those after it. The
    // first gives 8 code units and 6 code points; "x" at 3 splits a pair, giving 9 and 8; taking
    // it out gives 8 and 6 again. The last inserts a low half and a pair between the halves of the
    // only pair left, which makes two pairs and a lone half: 5 units, 3 code points.
    const Edit edits[] = {{0, 0, QStringLiteral("ab") + smile + QStringLiteral("cd") + smile},
        {3, 3, QStringLiteral("x")}, // between the halves of a pair
        {3, 4, QString()}, // joined again
        {0, 0, QString(low)}, // a lone half at the start
        {0, 0, QString(high)}, // making a pair with it
        {8, 9, QStringLiteral("y")}, // the last pair's first half replaced
        {0, 4, smile + smile}, {1, 3, QString()}, {0, 7, QString(high)}, {1, 1, QString(low) + smile}};
    EditText edit;
    QString expected;
    for (const Edit& step : edits) {
        edit.setSelection(step.start, step.end);
        edit.replaceSelection(step.inserted);
        // A plain string given the same edit serves as the model; its counts are made afresh from
        // the whole text each time.
        expected.replace(step.start, step.end - step.start, step.inserted);
        QCOMPARE(edit.text(), expected);
        // toUcs4 turns a lone half into one replacement character, so it counts as one code point.
        QCOMPARE(edit.codePointCount(), int(expected.toUcs4().size()));
        // A position inside a pair counts that pair already: in "ab" followed by a pair, positions
        // 3 and 4 both have 3 code points before them.
        for (int position = 0; position <= edit.size(); ++position)
            QCOMPARE(edit.codePointsBefore(position), int(expected.left(position).toUcs4().size()));
        // Runs up to the count itself, which stands for the end of the text.
        for (int codePoints = 0; codePoints <= edit.codePointCount(); ++codePoints)
            QCOMPARE(edit.codePointsBefore(edit.positionOfCodePoint(codePoints)), codePoints);
    }
}

QTEST_APPLESS_MAIN(EditTextTest)
#include "EditTextTest.moc"
