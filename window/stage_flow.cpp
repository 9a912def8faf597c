// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/stage_flow.h"

#include "checking/stage_flow.h"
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
    ResetRows();
    Hints = {QString(), advice::Hint1, advice::Hint2, advice::Hint3, advice::Hint4, advice::Hint5};
}

void TForm1::Button2Click(TObject*)
{
    JudgeRow();
}

// What the flow works on.

void TForm1::ShowStatementText()
{
    consigne->SetCaption(QString::fromStdString(StatementText(Exercise, exerciseLevel_)));
    platform::Announce(this, consigne->Caption());
}

void TForm1::SetSymbolsVisible(std::size_t from, std::size_t to, bool visible)
{
    for (std::size_t i = from; i <= to; ++i)
        Symbols[i]->SetVisible(visible);
}

int TForm1::ValiderRow() const
{
    for (std::size_t row = 1; row < RowTops.size(); ++row)
        if (Button2->Top() == RowTops[row])
            return static_cast<int>(row);
    return 0;
}

void TForm1::MoveValider(int row)
{
    Button2->SetTop(RowTops.at(static_cast<std::size_t>(row)));
}

void TForm1::SetValiderVisible(bool visible)
{
    Button2->SetVisible(visible);
}

} // namespace algebrino
