// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checking/listening.h"

#include "runtime/spoken_french.h"

#include <stdexcept>

namespace algebrino::listening {

namespace {

// One box read: its text in words, or "case vide".
std::string SpokenBox(const BoxTable& boxes, int number)
{
    const std::string spoken = SpokenFrench(boxes.Box(number).Text());
    return spoken.empty() ? std::string(EmptyBox) : spoken;
}

// The pieces of a spoken row, joined with a blank, or a comma where a pause is wanted.
class Pieces {
public:
    void Add(std::string piece, bool pauseBefore = false)
    {
        // A box's text that opens or closes with a parenthesis keeps the pause it is said with.
        const auto starts = [&](std::string_view words) { return piece.rfind(words, 0) == 0; };
        const auto ends = [&](std::string_view words) {
            return text_.size() >= words.size() && text_.compare(text_.size() - words.size(), words.size(), words) == 0;
        };
        pauseBefore = pauseBefore || starts("ouvrez la parenthèse") || starts("ouvrez le crochet") ||
                      ends("fermez la parenthèse") || ends("fermez le crochet");
        if (!text_.empty())
            text_ += pauseBefore || pauseNext_ ? ", " : " ";
        text_ += piece;
        pauseNext_ = false;
    }
    void PauseNext() { pauseNext_ = true; }
    std::string Text() && { return std::move(text_); }

private:
    std::string text_;
    bool pauseNext_ = false;
};

// Row 1 of one product, as the board shows it: factor × first term, the sign, factor × second
// term; the sign between two pauses.
void AddDistribution(Pieces& pieces, const BoxTable& boxes, int product)
{
    const auto box = [&](BoxTerm term) { return SpokenBox(boxes, BoxNumber(product, term)); };
    pieces.Add(box(BoxTerm::Factor));
    pieces.Add("fois");
    pieces.Add(box(BoxTerm::FirstTerm));
    pieces.Add(box(BoxTerm::Sign), true);
    pieces.PauseNext();
    pieces.Add(box(BoxTerm::SecondFactor));
    pieces.Add("fois");
    pieces.Add(box(BoxTerm::SecondTerm));
}

// A product of a row with two products, in the parentheses the board shows around it.
template <typename Add> void InParentheses(Pieces& pieces, Add add)
{
    pieces.Add("ouvrez la parenthèse");
    pieces.PauseNext();
    add();
    pieces.Add("fermez la parenthèse", true);
}

} // namespace

std::string SpokenStatement(std::string_view statement)
{
    return "Développez et réduisez : " + SpokenFrench(statement) + ".";
}

std::string RowPrompt(int row, bool twoProducts)
{
    switch (row) {
    case 1:
        return twoProducts ? "Ligne 1 : distribuez chaque facteur sur les deux termes de sa parenthèse."
                           : "Ligne 1 : distribuez le facteur sur les deux termes de la parenthèse.";
    case 2:
        return twoProducts ? "Ligne 2 : réduisez chacun des deux produits." : "Ligne 2 : réduisez le produit.";
    case 3:
        return "Ligne 3 : écrivez les deux produits réduits à la suite, sans parenthèses.";
    case 4:
        return "Ligne 4 : réduisez la somme.";
    default:
        throw std::out_of_range("no such row");
    }
}

std::string SpokenRow(const BoxTable& boxes, int row, bool twoProducts)
{
    Pieces pieces;
    switch (row) {
    case 1:
        if (!twoProducts) {
            AddDistribution(pieces, boxes, 1);
            break;
        }
        InParentheses(pieces, [&] { AddDistribution(pieces, boxes, 1); });
        pieces.Add("plus", true);
        pieces.PauseNext();
        InParentheses(pieces, [&] { AddDistribution(pieces, boxes, 2); });
        break;
    case 2:
        if (!twoProducts) {
            pieces.Add(SpokenBox(boxes, ReducedProductBox(1)));
            break;
        }
        InParentheses(pieces, [&] { pieces.Add(SpokenBox(boxes, ReducedProductBox(1))); });
        pieces.Add("plus", true);
        pieces.PauseNext();
        InParentheses(pieces, [&] { pieces.Add(SpokenBox(boxes, ReducedProductBox(2))); });
        break;
    case 3:
        pieces.Add(SpokenBox(boxes, ExpandedSumBox));
        break;
    case 4:
        pieces.Add(SpokenBox(boxes, ReducedSumBox));
        break;
    default:
        throw std::out_of_range("no such row");
    }
    std::string spoken = "Votre ligne " + std::to_string(row) + " : " + std::move(pieces).Text();
    if (spoken.back() != '.')
        spoken += '.';
    return spoken;
}

} // namespace algebrino::listening
