// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The board the exercise's flow works on: "Nouvelle consigne" and "Valider", the statement, the
// symbols, where "Valider" stands.

#include "flow/stage_flow.h"
#include "model/texts.h"
#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "window/advice_texts.h"
#include "window/jeu.h"

namespace algebrino {

static_assert(flow::FlowWindow<TForm1>, "the window gives the exercise's flow what it works on");

void TForm1::Button1Click(TObject*)
{
    // The statement, the symbols and the boxes are drawn in fonts that the first frame does
    // not need: read them now rather than at start.
    platform::FallbackFonts::Instance().LoadStatement();
    NewStatement();
}

void TForm1::ResetBoard()
{
    ResetRows();
    for (std::size_t i = 1; i < Hints.size(); ++i)
        Hints[i] = advice::Text(owl::Hints[i]);
}

void TForm1::Button2Click(TObject*)
{
    JudgeRow();
}

// What the flow works on.

void TForm1::ShowStatementText()
{
    consigne->SetCaption(QString::fromStdString(StatementText(Exercise, ExerciseLevel())));
    platform::Announce(this, consigne->Caption());
}

void TForm1::SetSymbolsVisible(std::size_t from, std::size_t to, bool visible)
{
    for (std::size_t i = from; i <= to; ++i)
        Symbols[i]->SetVisible(visible);
}

int TForm1::ValiderTop() const
{
    return Button2->Top();
}

void TForm1::SetValiderTop(int top)
{
    Button2->SetTop(top);
}

void TForm1::SetValiderVisible(bool visible)
{
    Button2->SetVisible(visible);
}

} // namespace algebrino
