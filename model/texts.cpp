// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/texts.h"

namespace algebrino {

// Builds statement texts from the inside out: monomials go into products, and products into the
// statement. Each level adds a "+" only before a positive value, since a negative one already
// brings its "-" from the number conversion.
std::string MonomialText(long long coefficient, bool withPlus)
{
    // Zero gets no plus, so it gives "0x" even after another term.
    std::string text = withPlus && coefficient > 0 ? "+" : "";
    if (coefficient == -1)
        text += '-';
    else if (coefficient != 1)
        text += std::to_string(coefficient);
    text += 'x';
    return text;
}

std::string ProductText(int factor, int first, int second, bool xFirst)
{
    std::string text = std::to_string(factor) + '(';
    if (xFirst) {
        text += MonomialText(first, false);
        // A second number 7 gives "x+7", while -5 gives "2x-5" without help.
        if (second > 0)
            text += '+';
        text += std::to_string(second);
    } else {
        text += std::to_string(first);
        // The flag makes the monomial supply its own joining sign: 1 gives "+x", -2 gives "-2x".
        text += MonomialText(second, true);
    }
    text += ')';
    return text;
}

std::string StatementText(const Exercise& exercise, LevelValue level)
{
    std::string text = ProductText(exercise.Factor1, exercise.First1, exercise.Second1, exercise.XFirst1);
    if (HasTwoProducts(level)) {
        if (exercise.Factor2 > 0)
            text += '+';
        text += ProductText(exercise.Factor2, exercise.First2, exercise.Second2, exercise.XFirst2);
    }
    return text;
}

} // namespace algebrino
