// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "checking/answer_box.h"
#include "model/exercise.h"

#include <string>

namespace algebrino {

// Row 1: judges the five boxes of one product, from boxes[firstBox] (1 or 6): factor, first
// term, sign, second factor, second term. Every box is recoloured, right ones too. True when
// all five are right.
bool CheckDistribution(const BoxTable& boxes, int firstBox, int factor, int first, int second, bool xFirst);

// Row 2: judges one reduced product in boxes[box] (11 or 12), terms in the statement's order,
// and colours it.
bool CheckReducedProduct(const BoxTable& boxes, int box, int factor, int first, int second, bool xFirst);

// Row 3: boxes[13] must hold the two reduced products of row 2 joined; colours it.
bool CheckExpandedSum(const BoxTable& boxes, const Exercise& exercise);

// Row 4: boxes[14] must hold the reduced sum, x term first or constant first. Colours nothing.
bool CheckReducedSum(const BoxTable& boxes, const Exercise& exercise);

// The texts the checks of rows 2 to 4 expect: one reduced product; the two reduced products of
// row 2 joined; the reduced sum, x term first (row 4 also takes the constant first).
std::string ReducedProductText(int factor, int first, int second, bool xFirst);
std::string ExpandedSumText(const std::string& firstReduced, const std::string& secondReduced,
                            const Exercise& exercise);
std::string ReducedSumText(const Exercise& exercise);

// The x coefficient and the constant of a reduced product, or of the sum of both products.
struct ReducedTerms {
    long long X = 0; // wide enough for any numbers an exercise can hold, not only drawn ones
    long long Constant = 0;
};
ReducedTerms ReducedProduct(int factor, int first, int second, bool xFirst);
ReducedTerms ReducedSum(const Exercise& exercise);

} // namespace algebrino
