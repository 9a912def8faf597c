// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole exercises played as a pupil would: statements, rows, messages, hints, the end.

#include "testing/board.h"
#include "window/advice_texts.h"

#include <QTest>

#include <vector>

using namespace algebrino;
using algebrino::test::Board;

namespace {

// One exercise: the level chosen, the draws that make its statement, and right answers.
struct Played {
    // Also the label of the exercise's row in wholeExercise, so it should stay distinct among the
    // exercises.
    const char* name;
    const char* level;
    // The draws, the statement and the answers are written out by hand to agree with one another:
    // a changed draw calls for a new statement and new answers.
    std::vector<std::pair<int, int>> draws;
    const char* statement;
    // The length matters as well as the content: wholeExercise and levelChangedDuringAnExercise
    // take ten boxes to mean two products. The boxes of a product read as two multiplications with
    // a sign between: "2", "x", "-", "2", "4" is 2 times x minus 2 times 4, which row2 reduces to
    // 2x-8.
    QStringList row1; // five or ten boxes
    QStringList row2; // one or two boxes
    // Empty, like row4, for a statement with one product, whose exercise ends with row 2.
    QString row3;
    QString row4;
};

// The tests pick exercises by position, 0 and 3 through Level1 and Level4 and 2 directly, and
// stateTable_data writes 0 and 3 in its rows. A new exercise therefore goes at the end, where
// wholeExercise_data picks it up by itself.
const std::vector<Played>& Exercises()
{
    // Built on the first call and kept until the program ends, so the references handed out by
    // Level1 and Level4 stay valid.
    static const std::vector<Played> exercises{
        {"level 1: 3(2x+5)",
         "1",
         {{11, 2}, {11, 1}, {11, 4}, {2, 0}},
         "3(2x+5)",
         {"3", "2x", "+", "3", "5"},
         {"6x+15"},
         {},
         {}},
        {"level 2: -2(-x+4), signs cancelled and carried",
         "2",
         {{11, 1}, {2, 0}, {11, 0}, {2, 0}, {11, 3}, {2, 1}, {2, 0}},
         "-2(-x+4)",
         {"2", "x", "-", "2", "4"},
         {"2x-8"},
         {},
         {}},
        {"level 3: 3(2x+5)+4(7+x), constant first in row 4",
         "3",
         {{11, 2}, {11, 1}, {11, 4}, {2, 0}, {11, 3}, {11, 6}, {11, 0}, {2, 1}},
         "3(2x+5)+4(7+x)",
         {"3", "2x", "+", "3", "5", "4", "7", "+", "4", "x"},
         {"6x+15", "28+4x"},
         "6x+15+28+4x",
         "43+10x"},
        {"level 4: 3(2x-5)-4(x+7), negative factor in parentheses",
         "4",
         Level4Draws,
         "3(2x-5)-4(x+7)",
         {"3", "2x", "-", "3", "5", "(-4)", "x", "-", "4", "7"},
         {"6x-15", "-4x-28"},
         "6x-15-4x-28",
         "2x-43"},
    };
    return exercises;
}

const Played& Level1()
{
    return Exercises()[0];
}
const Played& Level4()
{
    return Exercises()[3];
}

// "Nouvelle consigne" at the exercise's level, with its draws.
void Start(Board& board, const Played& played)
{
    // The level and the draws must both be in place before the click, which makes the statement
    // from them. Which of the two is set first does not matter: newStatementInTheMiddleOfRowThree
    // does it the other way round.
    board.ChooseLevel(QString::fromLatin1(played.level));
    board.Script(played.draws);
    board.Click(board->Button1);
}

// Plays the right answers of the first `rows` rows.
void PassRows(Board& board, const Played& played, int rows)
{
    // The exercise must have the rows asked for: at most 2 with one product, whose row 3 and row 4
    // answers are empty strings, and at most 4 with two. Zero rows leaves the board on row 1.
    const QList<QStringList> answers{played.row1, played.row2, {played.row3}, {played.row4}};
    // The number of the box each row starts at: with two products, row 1 fills boxes 1 to 10 and
    // row 2 boxes 11 and 12, while rows 3 and 4 have one box each.
    const int firstBox[] = {1, 11, 13, 14};
    for (int row = 0; row < rows; ++row) {
        board.TypeRow(firstBox[row], answers[row]);
        // Nothing is checked here. If an answer were refused, the row would stay open and the
        // caller's own comparisons would fail.
        board.Click(board->Button2);
    }
}

QList<int> VisibleBoxes(const Board& board)
{
    // Boxes are counted from 1, so the loop starts there and leaves index 0 alone. Qt calls a
    // widget visible only if its window is shown too, so a board that was not shown would give an
    // empty list.
    QList<int> shown;
    for (std::size_t i = 1; i <= 14; ++i)
        if (board->Boxes[i]->isVisible())
            shown.append(static_cast<int>(i));
    return shown;
}

QList<int> EditableBoxes(const Board& board)
{
    // A hidden box does not count, whatever its read-only state, so the list is what a pupil could
    // type into at that moment.
    QList<int> editable;
    for (std::size_t i = 1; i <= 14; ++i)
        if (board->Boxes[i]->isVisible() && !board->Boxes[i]->isReadOnly())
            editable.append(static_cast<int>(i));
    return editable;
}

QList<int> VisibleSymbols(const Board& board)
{
    QList<int> shown;
    for (std::size_t i = 1; i <= 18; ++i)
        if (board->Symbols[i]->isVisible())
            shown.append(static_cast<int>(i));
    return shown;
}

// Both ends are included: Run(1, 3) is 1, 2, 3. An end below the start gives an empty list.
QList<int> Run(int from, int to)
{
    QList<int> run;
    for (int i = from; i <= to; ++i)
        run.append(i);
    return run;
}

// The owl, its "OK" button and the exact text must all be there. This is not the opposite of
// BubbleHidden: a bubble left half open, say with its text but no button, fails both.
bool BubbleShows(const Board& board, const QString& text)
{
    return board->Image1->isVisible() && board->Button3->isVisible() && board->conseil->text() == text;
}

bool BubbleHidden(const Board& board)
{
    // The text must be emptied as well as the pictures hidden, so a message left behind in the
    // label counts as a bubble still open.
    return !board->Image1->isVisible() && !board->Button3->isVisible() && board->conseil->text().isEmpty();
}

// One character for each box, in order, so that a whole row is compared at once: "...XX" from box
// 1 means that boxes 4 and 5 are marked wrong. A dot means any colour but WrongColour; where the
// window's own colour matters, the tests compare Color() with clWindow.
QString Colours(const Board& board, int from, int to)
{
    QString mask;
    for (int i = from; i <= to; ++i)
        mask += board->Boxes[static_cast<std::size_t>(i)]->Color() == WrongColour ? u'X' : u'.';
    return mask;
}

} // namespace

// Qt Test runs the private slots one after the other and calls each slot once for every row that
// its "_data" partner adds. The tests share only the constant list of exercises: each makes its
// own Board, so none depends on what another left behind.
class FlowTest : public QObject {
    Q_OBJECT

private slots:
    void wholeExercise_data();
    void wholeExercise();
    void stateTable_data();
    void stateTable();
    void eachRowWrongThenCorrected();
    void wrongRowTwoWithOneProduct();
    void secondProductJudgedOnlyAfterTheFirst();
    void hints_data();
    void hints();
    void hintsAfterTheEnd();
    void newStatementInTheMiddleOfRowThree();
    void levelChangedDuringAnExercise_data();
    void levelChangedDuringAnExercise();
    void newRowsOpenInTheWindowColour();
    void rightRowClosesAHint();
    void bubbleTextsAsWritten_data();
    void bubbleTextsAsWritten();
    void helpKeyGivesTheHint_data();
    void helpKeyGivesTheHint();
    void noControlKeepsTheFocusOfAHiddenButton_data();
    void noControlKeepsTheFocusOfAHiddenButton();
    void theFocusStaysAfterAWrongRow();
};

void FlowTest::wholeExercise_data()
{
    // Only the position goes through the table, as an int, which Qt Test can store without any
    // declaration; the test looks the exercise up again.
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Exercises().size(); ++i)
        QTest::newRow(Exercises()[i].name) << static_cast<int>(i);
}

void FlowTest::wholeExercise()
{
    QFETCH(int, index);
    const Played& played = Exercises()[static_cast<std::size_t>(index)];
    // With one product the exercise has two rows, with two products four; the expectations below
    // split on this.
    const bool two = played.row1.size() == 10;
    Board board;
    Start(board, played);
    QCOMPARE(board->consigne->text(), QString::fromLatin1(played.statement));
    QCOMPARE(VisibleBoxes(board), Run(1, two ? 10 : 5));
    QCOMPARE(VisibleSymbols(board), Run(1, two ? 10 : 3));
    QCOMPARE(QApplication::focusWidget(), board->Edit1);

    PassRows(board, played, 1);
    QVERIFY(BubbleHidden(board));
    // "Valider" goes down 48 pixels with each new row: 160, 208, 256, 304. Its place thus tells
    // which row is open.
    QCOMPARE(board->Button2->Top(), 208);
    // Row 1 is frozen once passed, so only the boxes of row 2 are left in the list. The outer
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(EditableBoxes(board), (two ? QList<int>{11, 12} : QList<int>{11}));
    QCOMPARE(VisibleSymbols(board), (two ? Run(1, 16) : QList<int>{1, 2, 3, 11}));
    QCOMPARE(QApplication::focusWidget(), board->Edit11);

    board.TypeRow(11, played.row2);
    board.Click(board->Button2);
    if (two) {
        QCOMPARE(board->Button2->Top(), 256);
        QCOMPARE(EditableBoxes(board), QList<int>{13});
        QCOMPARE(QApplication::focusWidget(), board->Edit13);
        board.Type(board->Edit13, played.row3);
        board.Click(board->Button2);
        QCOMPARE(board->Button2->Top(), 304);
        QCOMPARE(EditableBoxes(board), QList<int>{14});
        QCOMPARE(VisibleSymbols(board), Run(1, 18));
        QCOMPARE(QApplication::focusWidget(), board->Edit14);
        board.Type(board->Edit14, played.row4);
        board.Click(board->Button2);
    }
    QVERIFY(BubbleShows(board, advice::Text(owl::Congratulation)));
    QVERIFY(!board->Button2->isVisible());
    // "Valider" is hidden where it stood on the last row; only the next statement takes it back to
    // the top.
    QCOMPARE(board->Button2->Top(), two ? 304 : 208);
    QVERIFY(EditableBoxes(board).isEmpty());
    QCOMPARE(VisibleBoxes(board), (two ? Run(1, 14) : QList<int>{1, 2, 3, 4, 5, 11}));
    // No box of a finished exercise keeps a mark, and here the colour must be clWindow itself, not
    // merely something other than WrongColour.
    for (int i : VisibleBoxes(board))
        QCOMPARE(board->Boxes[static_cast<std::size_t>(i)]->Color(), clWindow);

    // A new statement brings "Valider" back on row 1.
    board.Script(played.draws);
    // The same draws are given again and the level has not changed, so the same exercise starts
    // over without choosing the level anew.
    board.Click(board->Button1);
    QVERIFY(board->Button2->isVisible());
    QCOMPARE(board->Button2->Top(), 160);
    QVERIFY(BubbleHidden(board));
}

void FlowTest::stateTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("rowsPassed"); // -1: no exercise yet
    QTest::addColumn<bool>("validerShown");
    QTest::addColumn<int>("validerTop");
    QTest::addColumn<QList<int>>("editable");

    // The exercise index is not used when no row count is given: the board is looked at as it
    // opens, with "Valider" hidden but already at its place on row 1.
    QTest::newRow("no exercise") << 0 << -1 << false << 160 << QList<int>{};
    QTest::newRow("one product, row 1 open") << 0 << 0 << true << 160 << Run(1, 5);
    QTest::newRow("one product, row 2 open") << 0 << 1 << true << 208 << QList<int>{11};
    QTest::newRow("one product, finished") << 0 << 2 << false << 208 << QList<int>{};
    QTest::newRow("two products, row 1 open") << 3 << 0 << true << 160 << Run(1, 10);
    QTest::newRow("two products, row 2 open") << 3 << 1 << true << 208 << QList<int>{11, 12};
    QTest::newRow("two products, row 3 open") << 3 << 2 << true << 256 << QList<int>{13};
    QTest::newRow("two products, row 4 open") << 3 << 3 << true << 304 << QList<int>{14};
    QTest::newRow("two products, finished") << 3 << 4 << false << 304 << QList<int>{};
}

void FlowTest::stateTable()
{
    QFETCH(int, index);
    QFETCH(int, rowsPassed);
    QFETCH(bool, validerShown);
    QFETCH(int, validerTop);
    QFETCH(QList<int>, editable);
    Board board;
    // Zero is not the same as -1: it starts an exercise and leaves row 1 open.
    if (rowsPassed >= 0) {
        Start(board, Exercises()[static_cast<std::size_t>(index)]);
        PassRows(board, Exercises()[static_cast<std::size_t>(index)], rowsPassed);
    }
    QCOMPARE(board->Button2->isVisible(), validerShown);
    // The place is compared even where the button is hidden, since a finished exercise must leave
    // it on its last row.
    QCOMPARE(board->Button2->Top(), validerTop);
    QCOMPARE(EditableBoxes(board), editable);
    // Rows passed stay shown, frozen, above the open one.
    for (int i : VisibleBoxes(board))
        if (!editable.contains(i))
            QVERIFY(board->Boxes[static_cast<std::size_t>(i)]->isReadOnly());
}

void FlowTest::eachRowWrongThenCorrected()
{
    Board board;
    const Played& played = Level4();
    Start(board, played);

    // Row 1: the sign box and the bare negative factor after it are wrong.
    QStringList row1 = played.row1;
    row1[2] = "+";
    // Minus 3 times 5 is the -15 that is needed after the plus sign, but a negative factor is
    // accepted only in parentheses.
    row1[3] = "-3";
    board.TypeRow(1, row1);
    board.Click(board->Button2);
    QVERIFY(BubbleShows(board, advice::Text(owl::Errors)));
    // The plus in box 3 is not marked, because it can still lead to a right row, as the correction
    // below shows. The two factors after it are marked together.
    QCOMPARE(Colours(board, 1, 5), QStringLiteral("...XX"));
    QCOMPARE(board->Button2->Top(), 160);
    // A refused row stays open as a whole, the right boxes included, and what was typed is kept
    // for the pupil to correct.
    QCOMPARE(EditableBoxes(board), Run(1, 10));
    QCOMPARE(board->Edit4->text(), QStringLiteral("-3"));
    board.Type(board->Edit4, "3");
    // Box 3 still holds the plus, so the row now reads 3 times 2x plus 3 times (-5), which is
    // 6x-15. The minus sign may be carried by the factor instead of the sign box.
    board.Type(board->Edit5, "(-5)");
    board.Click(board->Button2);
    QCOMPARE(board->Button2->Top(), 208);
    QCOMPARE(Colours(board, 1, 10), QStringLiteral(".........."));

    // Row 2: a blank.
    board.TypeRow(11, {"6x - 15", "-4x-28"});
    board.Click(board->Button2);
    QVERIFY(BubbleShows(board, advice::Text(owl::Errors)));
    // The dot of box 12 does not say that its answer is right: with box 11 wrong, the second
    // product has not been judged yet.
    QCOMPARE(Colours(board, 11, 12), QStringLiteral("X."));
    // Only box 11 is typed again; box 12 keeps its text and is judged at the next click.
    board.Type(board->Edit11, "6x-15");
    board.Click(board->Button2);
    QCOMPARE(board->Button2->Top(), 256);

    // Row 3: parentheses kept.
    board.Type(board->Edit13, "(6x-15)+(-4x-28)");
    board.Click(board->Button2);
    // The value is right, but this row asks for the sum without its parentheses, so the written
    // form decides and not the value alone.
    QVERIFY(BubbleShows(board, advice::Text(owl::ExpandedSumWrong)));
    QCOMPARE(Colours(board, 13, 13), QStringLiteral("X"));
    QVERIFY(!board->Edit13->isReadOnly());
    board.Type(board->Edit13, played.row3);
    board.Click(board->Button2);
    QCOMPARE(Colours(board, 13, 13), QStringLiteral("."));
    QCOMPARE(board->Button2->Top(), 304);

    // Row 4: not reduced; its box is never coloured.
    board.Type(board->Edit14, "6x-4x-43");
    board.Click(board->Button2);
    // 6x-4x-43 equals 2x-43, but its terms in x are not yet gathered.
    QVERIFY(BubbleShows(board, advice::Text(owl::ReducedSumWrong)));
    QCOMPARE(board->Edit14->Color(), clWindow);
    QVERIFY(!board->Edit14->isReadOnly());
    // Pressing again with nothing changed gives the same message again, and the row stays open.
    board.Click(board->Button2);
    QVERIFY(BubbleShows(board, advice::Text(owl::ReducedSumWrong)));
    // The order of the terms is free on row 4: the exercise's own answer is 2x-43, and -43+2x ends
    // it just as well.
    board.Type(board->Edit14, "-43+2x");
    board.Click(board->Button2);
    QVERIFY(BubbleShows(board, advice::Text(owl::Congratulation)));
}

void FlowTest::wrongRowTwoWithOneProduct()
{
    Board board;
    Start(board, Level1());
    PassRows(board, Level1(), 1);
    QCOMPARE(VisibleSymbols(board), (QList<int>{1, 2, 3, 11}));
    // The right value with its terms the other way round: row 2 wants them in the order of the
    // products, 6x+15.
    board.Type(board->Edit11, "15+6x");
    board.Click(board->Button2);
    // With a single product, a wrong row 2 brings the advice on reducing, where two products bring
    // the general message about errors.
    QVERIFY(BubbleShows(board, advice::Text(owl::ReduceProducts)));
    QCOMPARE(Colours(board, 11, 11), QStringLiteral("X"));
    QCOMPARE(board->Button2->Top(), 208);
}

void FlowTest::secondProductJudgedOnlyAfterTheFirst()
{
    Board board;
    Start(board, Level4());
    QStringList wrong(10, QStringLiteral("?"));
    board.TypeRow(1, wrong);
    board.Click(board->Button2);
    // Ten wrong boxes, yet only the five of the first product are marked: the second waits until
    // the first is right.
    QCOMPARE(Colours(board, 1, 10), QStringLiteral("XXXXX....."));

    // The first product right: now the second is judged.
    QStringList half = Level4().row1.mid(0, 5) + wrong.mid(5);
    board.TypeRow(1, half);
    board.Click(board->Button2);
    QCOMPARE(Colours(board, 1, 10), QStringLiteral(".....XXXXX"));

    // Row 2 likewise: a wrong first product leaves the second unjudged, with its colour.
    board.TypeRow(1, Level4().row1);
    board.Click(board->Button2);
    board.TypeRow(11, {"?", "?"});
    board.Click(board->Button2);
    QCOMPARE(Colours(board, 11, 12), QStringLiteral("X."));
    board.TypeRow(11, {"6x-15", "?"});
    board.Click(board->Button2);
    // Box 11 loses its mark because it is now right, which lets box 12 be judged for the first
    // time.
    QCOMPARE(Colours(board, 11, 12), QStringLiteral(".X"));
    board.TypeRow(11, {"?", "?"});
    board.Click(board->Button2);
    // The mark on box 12 is the one left by the click before. This click stops at box 11 and does
    // not touch the second product.
    QCOMPARE(Colours(board, 11, 12), QStringLiteral("XX"));
}

void FlowTest::hints_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("hint");
    const QString hints[] = {advice::Text(owl::Hint1), advice::Text(owl::Hint2), advice::Text(owl::Hint3),
                             advice::Text(owl::Hint4), advice::Text(owl::Hint5)};
    // Boxes 6 to 10 repeat the hints of boxes 1 to 5: for box 7, (7 - 1) % 5 is 1, which picks
    // Hint2, the hint of box 2.
    for (int i = 1; i <= 10; ++i)
        QTest::addRow("Edit%d", i) << i << hints[(i - 1) % 5];
    QTest::newRow("Edit11") << 11 << advice::Text(owl::ReduceProducts);
    QTest::newRow("Edit12") << 12 << advice::Text(owl::ReduceProducts);
}

void FlowTest::hints()
{
    QFETCH(int, box);
    QFETCH(QString, hint);
    Board board;
    Start(board, Exercises()[2]);
    // Two rows passed is the least that shows boxes 1 to 12 together. It also shows that a frozen
    // box still gives its hint.
    PassRows(board, Exercises()[2], 2); // every box of rows 1 and 2 shown, frozen
    board.DoubleClick(board->Boxes[static_cast<std::size_t>(box)]);
    QVERIFY(BubbleShows(board, hint));

    // Row 3 and 4 boxes give no hint: the bubble stays as it was, shown or hidden.
    board.Type(board->Edit13, Exercises()[2].row3);
    // The answer in box 13 is typed but not submitted, so the row stays open. Neither the typing
    // nor the double-click may change the bubble.
    board.DoubleClick(board->Edit13);
    QVERIFY(BubbleShows(board, hint));
    board.Click(board->Button3);
    QVERIFY(BubbleHidden(board));
    board.DoubleClick(board->Edit13);
    QVERIFY(BubbleHidden(board));
}

void FlowTest::hintsAfterTheEnd()
{
    Board board;
    Start(board, Level1());
    PassRows(board, Level1(), 2);
    QVERIFY(BubbleShows(board, advice::Text(owl::Congratulation)));
    // A hint takes the place of the congratulation, although the exercise is over and its boxes
    // are frozen.
    board.DoubleClick(board->Edit3);
    QVERIFY(BubbleShows(board, advice::Text(owl::Hint3)));
    board.DoubleClick(board->Edit11);
    QVERIFY(BubbleShows(board, advice::Text(owl::ReduceProducts)));
    board.Click(board->Button3);
    QVERIFY(BubbleHidden(board));
}

void FlowTest::newStatementInTheMiddleOfRowThree()
{
    Board board;
    Start(board, Exercises()[2]);
    PassRows(board, Exercises()[2], 2);
    board.Type(board->Edit13, "faux");
    board.Click(board->Button2);
    QVERIFY(BubbleShows(board, advice::Text(owl::ExpandedSumWrong)));

    // From two products down to one, with a message open and row 3 marked: the new statement has
    // to hide boxes 6 to 13, empty the five it uses, close the bubble and bring "Valider" up from
    // 256 to 160.
    board.Script(Level1().draws);
    board.ChooseLevel("1");
    board.Click(board->Button1);
    QVERIFY(BubbleHidden(board));
    QCOMPARE(board->consigne->text(), QStringLiteral("3(2x+5)"));
    QCOMPARE(VisibleBoxes(board), Run(1, 5));
    QCOMPARE(VisibleSymbols(board), Run(1, 3));
    QCOMPARE(EditableBoxes(board), Run(1, 5));
    for (int i = 1; i <= 5; ++i)
        QVERIFY(board->Boxes[static_cast<std::size_t>(i)]->text().isEmpty());
    QCOMPARE(board->Button2->Top(), 160);
    QCOMPARE(QApplication::focusWidget(), board->Edit1);
}

void FlowTest::levelChangedDuringAnExercise_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("newLevel");
    QTest::newRow("raised from 1 to 4") << 0 << QStringLiteral("4");
    QTest::newRow("lowered from 4 to 1") << 3 << QStringLiteral("1");
}

void FlowTest::levelChangedDuringAnExercise()
{
    QFETCH(int, index);
    QFETCH(QString, newLevel);
    const Played& played = Exercises()[static_cast<std::size_t>(index)];
    Board board;
    Start(board, played);
    board.ChooseLevel(newLevel);
    // The chosen level changes at once, while the exercise under way keeps the level it was drawn
    // at; ExerciseLevel catches up only with the next statement.
    QCOMPARE(board->Level, static_cast<LevelValue>(newLevel.toInt()));

    // The exercise goes on as it was drawn, to its own end.
    PassRows(board, played, played.row1.size() == 10 ? 4 : 2);
    QVERIFY(BubbleShows(board, advice::Text(owl::Congratulation)));
    // A finished exercise shows 14 boxes with two products, and 6 with one: boxes 1 to 5 and box
    // 11.
    QCOMPARE(VisibleBoxes(board).size(), played.row1.size() == 10 ? 14 : 6);

    // The next statement is drawn at the new level.
    board.Script((newLevel == "4" ? Level4() : Level1()).draws);
    board.Click(board->Button1);
    QCOMPARE(board->ExerciseLevel(), board->Level);
    QCOMPARE(VisibleBoxes(board), Run(1, newLevel == "4" ? 10 : 5));
}

void FlowTest::newRowsOpenInTheWindowColour()
{
    Board board;
    Start(board, Level4());
    board.TypeRow(1, QStringList(5, QStringLiteral("?")));
    board.Click(board->Button2);
    QCOMPARE(Colours(board, 1, 5), QStringLiteral("XXXXX"));

    // Abandoned pink: the next statement shows its boxes clean.
    Start(board, Level4());
    // The same board is used again on purpose, since a fresh one could not carry marks over from
    // the abandoned row.
    QCOMPARE(Colours(board, 1, 10), QStringLiteral(".........."));
}

void FlowTest::rightRowClosesAHint()
{
    Board board;
    Start(board, Level1());
    board.TypeRow(1, Level1().row1);
    // The row is typed before the hint is asked for, and the double-click changes no text, so the
    // click on "Valider" judges a right row with the bubble still open.
    board.DoubleClick(board->Edit2);
    QVERIFY(BubbleShows(board, advice::Text(owl::Hint2)));
    board.Click(board->Button2);
    QVERIFY(BubbleHidden(board));
    QCOMPARE(board->Button2->Top(), 208);
}

// Every text the bubble shows, written out here as the owl says it, not taken from the program.
enum class Reached { Hint, WrongRow, Congratulation };

void FlowTest::bubbleTextsAsWritten_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("reached");
    QTest::addColumn<int>("row"); // the wrong row, or the box whose hint is asked for
    QTest::addColumn<QString>("text");
    // The enumeration goes through the table as an int and is cast back in the test.
    const int hint = static_cast<int>(Reached::Hint), wrong = static_cast<int>(Reached::WrongRow);
    const QString factor = QStringLiteral("Cette fenêtre doit contenir le facteur qui est distribué. On peut si l'on "
                                          "veut l'écrire entre parenthèses s'il est négatif.");
    const QString firstTerm = QStringLiteral(
        "Cette fenêtre doit contenir le premier terme de la parenthèse, éventuellement entre parenthèses s'il est "
        "négatif. On peut aussi reporter le signe - sur le facteur précédent.");
    const QString sign = QStringLiteral(
        "Cette fenêtre doit contenir un signe + ou -, suivant les signes des facteurs du produit suivant.");
    const QString secondFactor = QStringLiteral(
        "Cette fenêtre doit contenir le facteur qui est distribué, éventuellement entre parenthèses s'il est négatif. "
        "Attention à tenir compte du signe qui précède.");
    const QString secondTerm = QStringLiteral(
        "Cette fenêtre doit contenir le second terme de la parenthèse, éventuellement entre parenthèses s'il est "
        "négatif. Attention à tenir compte de son signe, du signe du facteur distribué et du signe entre les deux "
        "produits.");
    const QString reduce = QStringLiteral(
        "Réduisez les deux produits en faisant attention éventuellement aux signes, en n'écrivant pas d'espaces...");
    const QString errors =
        QStringLiteral("Il y a des erreurs. Un double-clic sur une case colorée peut vous aider à vous corriger.");
    // Boxes 7 and 9 have no row here: they share the texts of boxes 2 and 4, and hints_data covers
    // them.
    QTest::newRow("hint of Edit1") << 3 << hint << 1 << factor;
    QTest::newRow("hint of Edit2") << 3 << hint << 2 << firstTerm;
    QTest::newRow("hint of Edit3") << 3 << hint << 3 << sign;
    QTest::newRow("hint of Edit4") << 3 << hint << 4 << secondFactor;
    QTest::newRow("hint of Edit5") << 3 << hint << 5 << secondTerm;
    QTest::newRow("hint of Edit6") << 3 << hint << 6 << factor;
    QTest::newRow("hint of Edit8") << 3 << hint << 8 << sign;
    QTest::newRow("hint of Edit10") << 3 << hint << 10 << secondTerm;
    QTest::newRow("hint of Edit11") << 3 << hint << 11 << reduce;
    QTest::newRow("hint of Edit12") << 3 << hint << 12 << reduce;
    QTest::newRow("row 1 wrong") << 3 << wrong << 1 << errors;
    QTest::newRow("row 2 wrong, two products") << 3 << wrong << 2 << errors;
    // Row 2 is the one row whose message depends on the number of products, so it is tried at both
    // levels.
    QTest::newRow("row 2 wrong, one product") << 1 << wrong << 2 << reduce;
    QTest::newRow("row 3 wrong") << 3 << wrong << 3
                                 << QStringLiteral("Ce n'est pas la réponse attendue. Réécrivez l'expression obtenue "
                                                   "en ôtant les parenthèses, sans changer l'ordre des termes, sans "
                                                   "espaces.");
    QTest::newRow("row 4 wrong") << 3 << wrong << 4
                                 << QStringLiteral("Ce n'est pas la réponse attendue. Réduisez la somme de la ligne "
                                                   "précédente en réunissant les termes de même nature.");
    QTest::newRow("congratulation, one product")
        << 1 << static_cast<int>(Reached::Congratulation) << 0
        << QStringLiteral("Félicitations ! Vous avez correctement développé l'expression.");
    QTest::newRow("congratulation, two products")
        << 3 << static_cast<int>(Reached::Congratulation) << 0
        << QStringLiteral("Félicitations ! Vous avez correctement développé l'expression.");
}

void FlowTest::bubbleTextsAsWritten()
{
    QFETCH(int, level);
    QFETCH(int, reached);
    QFETCH(int, row);
    QFETCH(QString, text);
    Board board;
    // Level 1 takes the exercise with one product; any other number in the table takes the one at
    // position 2, which is level 3.
    const Played& played = level == 1 ? Level1() : Exercises()[2];
    Start(board, played);
    switch (static_cast<Reached>(reached)) {
    case Reached::Hint:
        PassRows(board, played, 2);
        board.DoubleClick(board->Boxes[static_cast<std::size_t>(row)]);
        break;
    case Reached::WrongRow:
        // Passing the rows before it leaves the wanted row open: for row 3, two rows are passed.
        PassRows(board, played, row - 1);
        // Empty boxes count as wrong answers, so pressing "Valider" is enough to bring the
        // message.
        board.Click(board->Button2); // the row's boxes are empty
        break;
    case Reached::Congratulation:
        PassRows(board, played, level == 1 ? 2 : 4);
        break;
    }
    QVERIFY(BubbleShows(board, text));
}

void FlowTest::helpKeyGivesTheHint_data()
{
    // The key must give the same hint as a double-click on the same box, so both tests read one
    // table.
    hints_data();
}

void FlowTest::helpKeyGivesTheHint()
{
    QFETCH(int, box);
    QFETCH(QString, hint);
    Board board;
    Start(board, Exercises()[2]);
    PassRows(board, Exercises()[2], 2);
    TEdit* edit = board->Boxes[static_cast<std::size_t>(box)];
    edit->setFocus();
    // The key is sent to the window, not to the box, so Qt passes it to whatever has the focus, as
    // with a real keyboard. That is why the focus is set first.
    QTest::keyClick(board->windowHandle(), Qt::Key_F1);
    QVERIFY(BubbleShows(board, hint));
    // Asking for help must not move the focus, even from a frozen box, which can still hold it.
    QCOMPARE(QApplication::focusWidget(), edit);

    // No hint for the boxes of rows 3 and 4, and nothing else either: no error box.
    board.Click(board->Button3);
    board->Edit13->setFocus();
    QTest::keyClick(board->windowHandle(), Qt::Key_F1);
    QVERIFY(BubbleHidden(board));
    QCOMPARE(board.errors, QStringList());
    QCOMPARE(QApplication::focusWidget(), board->Edit13);
}

void FlowTest::noControlKeepsTheFocusOfAHiddenButton_data()
{
    QTest::addColumn<bool>("okNotValider");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("OK clicked") << true << false;
    QTest::newRow("OK pressed with Space") << true << true;
    QTest::newRow("Valider clicked on the last row") << false << false;
    QTest::newRow("Valider pressed with Space on the last row") << false << true;
}

void FlowTest::noControlKeepsTheFocusOfAHiddenButton()
{
    QFETCH(bool, okNotValider);
    QFETCH(bool, byKey);
    Board board;
    // One product, so that row 2 is the last row and its right answer hides "Valider".
    Start(board, Level1());
    if (okNotValider)
        board.Click(board->Button2); // row 1 wrong: the bubble and its "OK"
    else
        PassRows(board, Level1(), 1);
    TButton* button = okNotValider ? board->Button3 : board->Button2;
    if (!okNotValider)
        board.TypeRow(11, Level1().row2);
    if (byKey) {
        // A click gives no say in where the focus was before, so the keyboard case sets it on the
        // button itself.
        button->setFocus();
        QTest::keyClick(board->windowHandle(), Qt::Key_Space);
    } else {
        board.Click(button);
    }
    // Qt passes the focus of a widget being hidden on to the next one in the tab order. Without
    // care in the program, another control would then receive the pupil's next Space.
    QVERIFY(!button->isVisible());
    QVERIFY(okNotValider ? BubbleHidden(board) : BubbleShows(board, advice::Text(owl::Congratulation)));

    // The window keeps the focus and no control has it: Space and Enter press nothing.
    QCOMPARE(QApplication::focusWidget(), nullptr);
    // The window must still be the active one, or the keys sent below would prove nothing.
    QVERIFY(board->isActiveWindow());
    // Kept for comparison, since a key that pressed "Nouvelle consigne" would draw another
    // statement.
    const QString statement = board->consigne->text();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(board->windowHandle(), key);
    QVERIFY(board->isVisible());
    QCOMPARE(board->consigne->text(), statement);
    QVERIFY(okNotValider ? BubbleHidden(board) : BubbleShows(board, advice::Text(owl::Congratulation)));
    // After "OK" the wrong row is still open, so "Valider" is shown; had a key pressed it, the
    // bubble would have come back. After the last row it stays hidden.
    QCOMPARE(board->Button2->isVisible(), okNotValider);
    // Tab then leads into the window again.
    QTest::keyClick(board->windowHandle(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget());
}

void FlowTest::theFocusStaysAfterAWrongRow()
{
    Board board;
    Start(board, Level1());
    // The opposite case to the test above: "Valider" stays visible after a wrong row, so it has no
    // reason to lose the focus.
    board->Button2->setFocus();
    QTest::keyClick(board->windowHandle(), Qt::Key_Space);
    QVERIFY(BubbleShows(board, advice::Text(owl::Errors)));
    QCOMPARE(QApplication::focusWidget(), board->Button2);
    // This takes the focus away from "Valider", so that the next comparison shows the click
    // bringing it back and the wrong row leaving it there.
    board.Click(board->Edit3);
    board.Click(board->Button2);
    QCOMPARE(QApplication::focusWidget(), board->Button2);

    // So on every row: "Valider" pressed with Space on a wrong row keeps the focus.
    const struct {
        int row;
        QString message;
    } rows[] = {{2, advice::Text(owl::Errors)},
                {3, advice::Text(owl::ExpandedSumWrong)},
                {4, advice::Text(owl::ReducedSumWrong)}};
    for (const auto& [row, message] : rows) {
        // A new board for each row, with the two-product exercise, the only kind that has rows 3
        // and 4.
        Board two;
        Start(two, Exercises()[2]);
        PassRows(two, Exercises()[2], row - 1);
        two->Button2->setFocus();
        QTest::keyClick(two->windowHandle(), Qt::Key_Space); // the row's boxes are empty
        // The loop has no table rows to name the case, so the message says which row failed.
        QVERIFY2(BubbleShows(two, message), qPrintable(QStringLiteral("row %1").arg(row)));
        QCOMPARE(QApplication::focusWidget(), two->Button2);
    }
}

// Makes the main function with a QApplication, which the windows need. The include after it brings
// in what moc generates, needed because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(FlowTest)
#include "flow_test.moc"
