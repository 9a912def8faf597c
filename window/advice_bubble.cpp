// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The owl's bubble: shown with a message, closed with "OK"; the hints of the boxes of rows 1
// and 2 on a double-click.

#include "platform/accessibility.h"
#include "window/advice_texts.h"
#include "window/jeu.h"

namespace algebrino {

void TForm1::ShowAdvice(const QString& Text, bool Show)
{
    Image1->SetVisible(Show);
    Button3->SetVisible(Show);
    conseil->SetCaption(Text);
    // A pupil who cannot see the bubble hears each message, a repeated one too.
    if (Show && !Text.isEmpty())
        platform::Announce(this, Text);
}

void TForm1::ShowAdvice(std::string_view Text, bool Show)
{
    ShowAdvice(advice::Text(Text), Show);
}

void TForm1::Button3Click(TObject*)
{
    ShowAdvice(QString(), false);
}

// A box's hint, bound to the boxes of row 1 (Edit1DblClick) and of row 2 (Edit11DblClick).
void TForm1::Edit1DblClick(TObject* Sender)
{
    for (int i = 1; i <= BoxTable::Count; ++i)
        if (Boxes[static_cast<std::size_t>(i)] == Sender)
            ShowHint(i);
}

void TForm1::Edit11DblClick(TObject* Sender)
{
    Edit1DblClick(Sender);
}

} // namespace algebrino
