// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The owl's bubble: its controls, closed with "OK"; what is said to a screen reader; the hints of the boxes of rows 1
// and 2 on a double-click.

#include "platform/accessibility.h"
#include "window/advice_texts.h"
#include "window/jeu.h"

namespace algebrino {

void TForm1::SetAdviceVisible(bool visible)
{
    Image1->SetVisible(visible);
    Button3->SetVisible(visible);
}

bool TForm1::AdviceVisible() const
{
    return Image1->isVisible();
}

void TForm1::SetAdviceCaption(const QString& text)
{
    conseil->SetCaption(text);
}

void TForm1::SetAdviceCaption(std::string_view text)
{
    conseil->SetCaption(advice::Text(text));
}

QString TForm1::AdviceCaption() const
{
    return conseil->Caption();
}

QString TForm1::StatementCaption() const
{
    return consigne->Caption();
}

void TForm1::Announce(const QString& text)
{
    platform::Announce(this, text);
}

void TForm1::Announce(std::string_view text)
{
    platform::Announce(this, advice::Text(text));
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
