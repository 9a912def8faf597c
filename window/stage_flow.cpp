// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/stage_flow.h"

#include "checking/checks.h"
#include "model/texts.h"
#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "window/advice_texts.h"
#include "window/jeu.h"

namespace algebrino {

void TForm1::Button1Click(TObject*)
{
    // The statement, the symbols and the boxes are drawn in fonts that the first frame does
    // not need: read them now rather than at start.
    platform::FallbackFonts::Instance().LoadStatement();
    ResetBoard();
    exerciseLevel_ = Level;
    DrawExercise(Exercise, exerciseLevel_, *Random);
    ShowStatement();
}

void TForm1::ResetBoard()
{
    Button2->SetTop(Row1Top);
    ShowAdvice(QString(), false);
    for (std::size_t i = 1; i <= 14; ++i)
        Boxes[i]->SetVisible(false);
    for (std::size_t i = 1; i <= 18; ++i)
        Symbols[i]->SetVisible(false);
    Hints = {QString(), advice::Hint1, advice::Hint2, advice::Hint3, advice::Hint4, advice::Hint5};
}

void TForm1::OpenBox(TAnswerEdit* box, bool focused)
{
    // A row opens clean: empty, editable, and in the window colour whatever it was judged before.
    // The box that receives the focus takes it before it is emptied: told first of the caret
    // moving in it, a screen reader takes the box as focused already and does not announce it.
    box->SetVisible(true);
    if (focused)
        box->SetFocus();
    box->Clear();
    box->SetReadOnly(false);
    box->SetColor(clWindow);
}

void TForm1::ShowStatement()
{
    consigne->SetCaption(QString::fromStdString(StatementText(Exercise, exerciseLevel_)));
    platform::Announce(this, consigne->Caption());
    const std::size_t symbols = TwoProducts() ? 10 : 3;
    for (std::size_t i = 1; i <= symbols; ++i)
        Symbols[i]->SetVisible(true);
    const std::size_t boxes = TwoProducts() ? 10 : 5;
    for (std::size_t i = 1; i <= boxes; ++i)
        OpenBox(Boxes[i], i == 1);
    Button2->SetVisible(true);
}

void TForm1::Button2Click(TObject*)
{
    const auto& e = Exercise;
    switch (Button2->Top()) {
    case Row1Top: {
        bool right = CheckDistribution(Boxes, 1, e.Factor1, e.First1, e.Second1, e.XFirst1);
        if (right && TwoProducts())
            right = CheckDistribution(Boxes, 6, e.Factor2, e.First2, e.Second2, e.XFirst2);
        if (right)
            OpenStage(1);
        else
            ShowAdvice(advice::Errors, true);
        break;
    }
    case Row2Top: {
        bool right = CheckReducedProduct(Boxes, 11, e.Factor1, e.First1, e.Second1, e.XFirst1);
        if (right && TwoProducts())
            right = CheckReducedProduct(Boxes, 12, e.Factor2, e.First2, e.Second2, e.XFirst2);
        if (right)
            OpenStage(2);
        else
            ShowAdvice(TwoProducts() ? advice::Errors : advice::ReduceProducts, true);
        break;
    }
    case Row3Top:
        if (CheckExpandedSum(Boxes, e))
            OpenStage(3);
        else
            ShowAdvice(advice::ExpandedSumWrong, true);
        break;
    case Row4Top:
        if (CheckReducedSum(Boxes, e))
            Congratulate();
        else
            ShowAdvice(advice::ReducedSumWrong, true);
        break;
    default:
        break;
    }
}

void TForm1::OpenStage(std::uint8_t Stage)
{
    ShowAdvice(QString(), false);
    switch (Stage) {
    case 1:
        for (std::size_t i = 1; i <= 10; ++i)
            Boxes[i]->SetReadOnly(true);
        OpenBox(Boxes[11], true);
        if (TwoProducts())
            OpenBox(Boxes[12]);
        for (std::size_t i = 11; i <= (TwoProducts() ? 16u : 11u); ++i)
            Symbols[i]->SetVisible(true);
        Button2->SetTop(Row2Top);
        break;
    case 2:
        Boxes[11]->SetReadOnly(true);
        Boxes[12]->SetReadOnly(true);
        if (!TwoProducts()) {
            Congratulate();
            break;
        }
        OpenBox(Boxes[13], true);
        Symbols[17]->SetVisible(true);
        Button2->SetTop(Row3Top);
        break;
    case 3:
        Boxes[13]->SetReadOnly(true);
        OpenBox(Boxes[14], true);
        Symbols[18]->SetVisible(true);
        Button2->SetTop(Row4Top);
        break;
    default:
        break;
    }
}

void TForm1::Congratulate()
{
    Boxes[14]->SetReadOnly(true);
    ShowAdvice(advice::Congratulation, true);
    Button2->SetVisible(false);
}

} // namespace algebrino
