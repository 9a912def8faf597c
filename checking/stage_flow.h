// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The flow of one exercise, as the windows of both editions run it: the board emptied, the
// statement shown with row 1 open, "Valider" judging the row it stands on, each row judged right
// opening the next, until the congratulation. There is no stage variable: the row "Valider"
// judges is told by where the button stands.
//
// A window (Form) derives from StageFlow<Form>, which gives it ShowStatement, OpenStage and
// Congratulate, and the shared parts of its ResetBoard (ResetRows) and of "Valider"'s handler
// (JudgeRow). It gives the flow, publicly:
//   Exercise, and Boxes[1..14] (a BoxArray), each box with SetVisible, SetFocus, Clear,
//     SetReadOnly and SetColor;
//   TwoProducts(): whether the exercise under way has two products;
//   SetSymbolsVisible(from, to, visible): the symbol labels Symbols[from..to];
//   ValiderRow(): the row "Valider" stands on, 1 to 4 (0 elsewhere); MoveValider(row);
//     SetValiderVisible(visible);
//   ShowStatementText(): the statement in its label, announced to screen readers;
//   ShowAdvice(text, show): the owl's bubble, with one of the owl's texts.

#include "checking/advice_texts.h"
#include "checking/answer_box.h"
#include "checking/checks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace algebrino::flow {

template <typename Form> class StageFlow {
public:
    void ShowStatement();
    void OpenStage(std::uint8_t Stage);
    void Congratulate();

protected:
    void ResetRows();
    void JudgeRow();
    void OpenBox(int number, bool focused = false);

private:
    Form& self() { return static_cast<Form&>(*this); }
};

// ResetBoard's part: every box and symbol hidden, "Valider" back on row 1, the bubble closed.
template <typename Form> void StageFlow<Form>::ResetRows()
{
    Form& form = self();
    form.MoveValider(1);
    form.ShowAdvice(std::string_view(), false);
    for (std::size_t i = 1; i <= BoxTable::Count; ++i)
        form.Boxes[i]->SetVisible(false);
    form.SetSymbolsVisible(1, 18, false);
}

// A row opens clean: empty, editable, and in the window colour whatever it was judged before.
// The box that receives the focus takes it before it is emptied: told first of the caret moving
// in it, a screen reader takes the box as focused already and does not announce it.
template <typename Form> void StageFlow<Form>::OpenBox(int number, bool focused)
{
    Form& form = self();
    auto* box = form.Boxes[static_cast<std::size_t>(number)];
    box->SetVisible(true);
    if (focused)
        box->SetFocus();
    box->Clear();
    box->SetReadOnly(false);
    box->SetColor(clWindow);
}

// The statement, and row 1 open: its symbols, its five boxes a product, the first focused.
template <typename Form> void StageFlow<Form>::ShowStatement()
{
    Form& form = self();
    form.ShowStatementText();
    form.SetSymbolsVisible(1, form.TwoProducts() ? 10 : 3, true);
    const int boxes = form.TwoProducts() ? 10 : 5;
    for (int i = 1; i <= boxes; ++i)
        OpenBox(i, i == 1);
    form.SetValiderVisible(true);
}

// "Valider"'s handler: the row it stands on judged; right, the next row opens (or the exercise ends);
// wrong, the row's message in the bubble.
template <typename Form> void StageFlow<Form>::JudgeRow()
{
    Form& form = self();
    const auto& e = form.Exercise;
    switch (form.ValiderRow()) {
    case 1: {
        bool right = CheckDistribution(form.Boxes, DistributionBox(1), e.Factor1, e.First1, e.Second1, e.XFirst1);
        if (right && form.TwoProducts())
            right = CheckDistribution(form.Boxes, DistributionBox(2), e.Factor2, e.First2, e.Second2, e.XFirst2);
        if (right)
            OpenStage(1);
        else
            form.ShowAdvice(owl::Errors, true);
        break;
    }
    case 2: {
        bool right = CheckReducedProduct(form.Boxes, ReducedProductBox(1), e.Factor1, e.First1, e.Second1, e.XFirst1);
        if (right && form.TwoProducts())
            right = CheckReducedProduct(form.Boxes, ReducedProductBox(2), e.Factor2, e.First2, e.Second2, e.XFirst2);
        if (right)
            OpenStage(2);
        else
            form.ShowAdvice(form.TwoProducts() ? owl::Errors : owl::ReduceProducts, true);
        break;
    }
    case 3:
        if (CheckExpandedSum(form.Boxes, e))
            OpenStage(3);
        else
            form.ShowAdvice(owl::ExpandedSumWrong, true);
        break;
    case 4:
        if (CheckReducedSum(form.Boxes, e))
            Congratulate();
        else
            form.ShowAdvice(owl::ReducedSumWrong, true);
        break;
    default:
        break;
    }
}

// The row just judged right frozen, the next opened with its symbols, "Valider" moved to it.
template <typename Form> void StageFlow<Form>::OpenStage(std::uint8_t Stage)
{
    Form& form = self();
    form.ShowAdvice(std::string_view(), false);
    switch (Stage) {
    case 1:
        for (std::size_t i = 1; i <= 10; ++i)
            form.Boxes[i]->SetReadOnly(true);
        OpenBox(ReducedProductBox(1), true);
        if (form.TwoProducts())
            OpenBox(ReducedProductBox(2));
        form.SetSymbolsVisible(11, form.TwoProducts() ? 16 : 11, true);
        form.MoveValider(2);
        break;
    case 2:
        form.Boxes[11]->SetReadOnly(true);
        form.Boxes[12]->SetReadOnly(true);
        if (!form.TwoProducts()) {
            Congratulate();
            break;
        }
        OpenBox(ExpandedSumBox, true);
        form.SetSymbolsVisible(17, 17, true);
        form.MoveValider(3);
        break;
    case 3:
        form.Boxes[13]->SetReadOnly(true);
        OpenBox(ReducedSumBox, true);
        form.SetSymbolsVisible(18, 18, true);
        form.MoveValider(4);
        break;
    default:
        break;
    }
}

// The last row frozen, the congratulation in the bubble, "Valider" gone.
template <typename Form> void StageFlow<Form>::Congratulate()
{
    Form& form = self();
    form.Boxes[static_cast<std::size_t>(ReducedSumBox)]->SetReadOnly(true);
    form.ShowAdvice(owl::Congratulation, true);
    form.SetValiderVisible(false);
}

} // namespace algebrino::flow
