// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// What is read aloud of an exercise: statements drawn at every level, every text of the owl,
// rows as a pupil types them. No sign reaches the voice, and the words, written back as a pupil
// writes a dictation, give the text again.

#include "checking/advice_texts.h"
#include "checking/answer_key.h"
#include "checking/listening.h"
#include "model/exercise.h"
#include "model/texts.h"
#include "runtime/spoken_french.h"
#include "testing/fake_box.h"
#include "testing/random.h"
#include "testing/spoken_words.h"

#include <gtest/gtest.h>

#include <string>

namespace algebrino {
namespace {

using test::Dictated;
using test::HandsASign;

// Each reading is taken apart into a fixed lead, the statement's words and a full stop; the words
// alone go through Dictated and must equal the drawn statement byte for byte. That makes 2000
// round trips, and the ASSERT macros end the whole test at the first one that fails.
TEST(SpokenStatement, SaysEveryStatementOfEveryLevelInWordsThatWriteItAgain)
{
    // One generator serves all four levels, so changing the number of draws at one level changes
    // the exercises drawn at the later ones.
    SeededRandom random(42);
    for (LevelValue level = 1; level <= 4; ++level) {
        for (int i = 0; i < 500; ++i) {
            Exercise exercise;
            DrawExercise(exercise, level, random);
            const std::string statement = StatementText(exercise, level);
            const std::string spoken = listening::SpokenStatement(statement);
            ASSERT_FALSE(HandsASign(spoken)) << statement << "\n" << spoken;
            const std::string lead = "Développez et réduisez : ";
            // Checked before the text is cut: with the lead and a closing full stop both present,
            // the length less the lead less 1 cannot go below zero. Lengths are in bytes, on both
            // sides alike, so the accented letters do no harm.
            ASSERT_EQ(spoken.substr(0, lead.size()), lead);
            ASSERT_EQ(spoken.back(), '.');
            ASSERT_EQ(Dictated(spoken.substr(lead.size(), spoken.size() - lead.size() - 1)), statement) << spoken;
        }
    }
}

TEST(SpokenStatement, EveryTextOfTheOwlAndOfTheReadingIsSaidWithoutASign)
{
    // A text added to the owl or to the reading is covered only once it is listed here.
    std::vector<std::string_view> texts{owl::ReduceProducts,     owl::Errors,           owl::ExpandedSumWrong,
                                        owl::ReducedSumWrong,    owl::Congratulation,   listening::NoStatement,
                                        listening::ReadingOn,    listening::ReadingOff, listening::Finished,
                                        listening::NoFrenchVoice};
    // The hints are numbered from 1; entry 0 is not read.
    for (std::size_t i = 1; i <= 5; ++i)
        texts.push_back(owl::Hints[i]);
    for (std::string_view text : texts) {
        const std::string spoken = SpokenFrench(text);
        EXPECT_FALSE(HandsASign(spoken)) << spoken;
        // A coarse floor in bytes, with the half rounded down: a text of 41 bytes must give at
        // least 21 spoken ones. An empty text would fail, 0 not being greater than 0.
        EXPECT_GT(spoken.size(), text.size() / 2) << spoken; // nothing lost
    }
    // These phrases come from the owl's own wording, so rewording Hint2, Hint3 or Errors means
    // changing them here too.
    EXPECT_NE(SpokenFrench(owl::Hint2).find("le signe moins sur le facteur"), std::string::npos);
    EXPECT_NE(SpokenFrench(owl::Hint3).find("un signe plus ou moins,"), std::string::npos);
    EXPECT_NE(SpokenFrench(owl::Errors).find("double-clic"), std::string::npos);
    for (int row = 1; row <= 4; ++row)
        for (bool two : {false, true}) {
            // Rows 3 and 4 exist only with two products, which leaves six prompts to check.
            if (row > 2 && !two)
                continue;
            EXPECT_FALSE(HandsASign(listening::RowPrompt(row, two)));
            // Searching backwards from position 0 can match only at the start, so this tests the
            // prefix.
            EXPECT_EQ(listening::RowPrompt(row, two).rfind("Ligne " + std::to_string(row) + " : ", 0), 0u);
        }
}

TEST(SpokenRow, ReadsEachBoxAsTypedWithTheBoardsSignsBetween)
{
    struct Case {
        int row;
        bool two;
        // Box number and typed text; a box left out stays as the new board has it and is expected
        // to be read as "case vide".
        std::vector<std::pair<int, std::string>> boxes;
        std::string spoken;
    };
    // With two products, rows 1 and 2 are read with the board's parentheses and plus around the
    // boxes; with one product they are not. A space or a final full stop typed in a box adds no
    // words: "2x -43." reads as "2x-43" does. A sign without a word of its own, such as "#", is
    // read "symbole".
    const Case cases[] = {
        {1, false, {{1, "3"}, {2, "2x"}, {3, "-"}, {4, "3"}, {5, "5"}}, "Votre ligne 1 : 3 fois 2 x, moins, 3 fois 5."},
        {1,
         false,
         {{1, "-3"}, {2, "(-x)"}, {3, "+"}, {4, "(-3)"}, {5, "4"}},
         "Votre ligne 1 : moins 3 fois, ouvrez la parenthèse, moins x, fermez la parenthèse, plus, ouvrez la "
         "parenthèse, moins 3, fermez la parenthèse, fois 4."},
        {1, false, {{1, "3"}}, "Votre ligne 1 : 3 fois case vide, case vide, case vide fois case vide."},
        {1,
         true,
         {{1, "3"}, {2, "2x"}, {3, "+"}, {4, "3"}, {5, "5"}, {6, "4"}, {7, "x"}, {8, "-"}, {9, "4"}, {10, "7"}},
         "Votre ligne 1 : ouvrez la parenthèse, 3 fois 2 x, plus, 3 fois 5, fermez la parenthèse, plus, ouvrez la "
         "parenthèse, 4 fois x, moins, 4 fois 7, fermez la parenthèse."},
        {2, false, {{11, "6x-15"}}, "Votre ligne 2 : 6 x moins 15."},
        {2, false, {}, "Votre ligne 2 : case vide."},
        {2,
         true,
         {{11, "6x-15"}, {12, "-4x-28"}},
         "Votre ligne 2 : ouvrez la parenthèse, 6 x moins 15, fermez la parenthèse, plus, ouvrez la parenthèse, moins "
         "4 x moins 28, fermez la parenthèse."},
        {3, true, {{13, "6x-15-4x-28"}}, "Votre ligne 3 : 6 x moins 15 moins 4 x moins 28."},
        {4, true, {{14, "2x-43"}}, "Votre ligne 4 : 2 x moins 43."},
        {4, true, {{14, "2x -43."}}, "Votre ligne 4 : 2 x moins 43."},
        {4, true, {{14, "x²#"}}, "Votre ligne 4 : x au carré symbole."},
    };
    for (const Case& c : cases) {
        // A new board for each case, so that no text is left over from the case before.
        FakeBoard board;
        for (const auto& [number, text] : c.boxes)
            board[number].text = text;
        const std::string spoken = listening::SpokenRow(board.table, c.row, c.two);
        EXPECT_EQ(spoken, c.spoken);
        EXPECT_FALSE(HandsASign(spoken)) << spoken;
    }

    // The rows of the teacher's keys, every level: what the words write back is what was typed.
    SeededRandom random(7);
    for (LevelValue level = 1; level <= 4; ++level) {
        Exercise exercise;
        DrawExercise(exercise, level, random);
        const AnswerKey key = WriteAnswerKey(exercise, level);
        FakeBoard board;
        for (int i = 1; i <= BoxTable::Count; ++i)
            board[i].text = key.Box[static_cast<std::size_t>(i)];
        const bool two = level >= 3;
        for (int row = 1; row <= (two ? 4 : 2); ++row) {
            const std::string spoken = listening::SpokenRow(board.table, row, two);
            EXPECT_FALSE(HandsASign(spoken)) << spoken;
            // Row 1 is checked for signs only; the words are written back from row 2 on.
            if (row >= 2) {
                const std::string lead = "Votre ligne " + std::to_string(row) + " : ";
                std::string written = Dictated(spoken.substr(lead.size(), spoken.size() - lead.size() - 1));
                // The parentheses and the plus of row 2 are symbols of the board, not text in its
                // boxes, so they are put back around the two keys: "6x-15" and "-4x-28" give
                // "(6x-15)+(-4x-28)". The other rows compared here have a single box, whose key is
                // taken as it is.
                std::string typed = row == 2 && two ? "(" + key.Box[11] + ")+(" + key.Box[12] + ")"
                                                    : key.Box[static_cast<std::size_t>(FirstBoxOfRow(row))];
                EXPECT_EQ(written, typed) << spoken;
            }
        }
    }
}

} // namespace
} // namespace algebrino
