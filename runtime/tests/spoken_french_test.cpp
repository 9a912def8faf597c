// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// What a French voice is handed: every sign a word, every parenthesis heard where it opens and
// where it closes, French words and their punctuation as they are.

#include "runtime/spoken_french.h"
#include "testing/spoken_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace algebrino {
namespace {

using test::HandsASign;

TEST(SpokenFrench, SaysEverySignAndParenthesisAsAWord)
{
    struct Case {
        std::string_view written;
        std::string_view spoken;
    };
    const Case cases[] = {
        // Statements: one and two products, positive and negative numbers.
        {"3(2x-5)+4(x+7)", "3 fois, ouvrez la parenthèse, 2 x moins 5, fermez la parenthèse, plus 4 fois, ouvrez la "
                           "parenthèse, x plus 7, fermez la parenthèse"},
        {"-3(-2x+5)-4(5-x)",
         "moins 3 fois, ouvrez la parenthèse, moins 2 x plus 5, fermez la parenthèse, moins 4 fois, "
         "ouvrez la parenthèse, 5 moins x, fermez la parenthèse"},
        {"11(-11-11x)", "11 fois, ouvrez la parenthèse, moins 11 moins 11 x, fermez la parenthèse"},
        // What a pupil writes in the boxes: reduced products, sums, a factor in parentheses, the
        // minus sign the page shows, the times sign, products of parentheses.
        {"6x-15", "6 x moins 15"},
        {"13+10x", "13 plus 10 x"},
        {"-x", "moins x"},
        {"(-3)", "ouvrez la parenthèse, moins 3, fermez la parenthèse"},
        {"\u22125x\u22127", "moins 5 x moins 7"},
        {"3\u00D72x", "3 fois 2 x"},
        {"3*2x", "3 fois 2 x"},
        {"2x=6", "2 x égale 6"},
        {"(2x-5)(x+1)", "ouvrez la parenthèse, 2 x moins 5, fermez la parenthèse, fois, ouvrez la parenthèse, x plus "
                        "1, fermez la parenthèse"},
        {"(x)3", "ouvrez la parenthèse, x, fermez la parenthèse, fois 3"},
        {"x(2-x)", "x fois, ouvrez la parenthèse, 2 moins x, fermez la parenthèse"},
        {"2x-x", "2 x moins x"},
        {"3,5x", "3,5 x"},
        {"6 x - 1 5", "6 x moins 1 5"},
        {"x\u00B2/2", "x au carré divisé par 2"},
        {"#", "symbole"},
        {"\xff", "symbole"},
        {"", ""},
        {"  ", ""},
        // French texts: words, hyphens inside them, apostrophes and punctuation stay; a sign among
        // words is said; "..." is one full stop.
        {"On peut aussi reporter le signe - sur le facteur précédent.",
         "On peut aussi reporter le signe moins sur le facteur précédent."},
        {"un signe + ou -, suivant les signes", "un signe plus ou moins, suivant les signes"},
        {"Un double-clic sur une case colorée peut vous aider.",
         "Un double-clic sur une case colorée peut vous aider."},
        {"en n'écrivant pas d'espaces...", "en n'écrivant pas d'espaces."},
        {"Félicitations ! Vous avez correctement développé l'expression.",
         "Félicitations! Vous avez correctement développé l'expression."},
        {"« Nouvelle consigne »", "Nouvelle consigne"},
        {"Ligne 1 : 3", "Ligne 1: 3"},
    };
    for (const Case& c : cases) {
        const std::string spoken = SpokenFrench(c.written);
        EXPECT_EQ(spoken, c.spoken) << "written: " << c.written;
        EXPECT_FALSE(HandsASign(spoken)) << "written: " << c.written << "\nspoken: " << spoken;
    }
}

} // namespace
} // namespace algebrino
