// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's window: start, the level box, the stage flow, the owl's bubble and
// "Quitter", as the desktop's window does them.

#include "web/page_window.h"

#include "checking/advice_texts.h"
#include "flow/stage_flow.h"
#include "model/texts.h"
#include "runtime/spoken_math.h"

namespace algebrino::web {

namespace {

// The colours of a box: the window colour of a text field, and the pink of a wrong answer.
std::string CssColour(TColor colour)
{
    if (colour == clWindow)
        return "Field";
    const auto channel = [colour](int shift) { return std::to_string((colour >> shift) & 0xFFu); };
    return "rgb(" + channel(0) + ", " + channel(8) + ", " + channel(16) + ")";
}

} // namespace

PageEdit::PageEdit(WebView& view, int number) : view_(view), number_(number), name_(NameOf(number)) {}

std::string PageEdit::Text() const
{
    return view_.Text(name_);
}

void PageEdit::SetColor(TColor colour)
{
    const bool wrong = colour == WrongColour;
    const bool help = GivesHint(number_); // with F1
    std::string description;
    if (wrong)
        description = std::string(help ? owl::WrongBoxWithHelp : owl::WrongBox);
    view_.SetColor(name_, CssColour(colour), wrong, description);
}

void PageEdit::SetVisible(bool visible)
{
    view_.SetVisible(name_, visible);
}

void PageEdit::SetReadOnly(bool readOnly)
{
    view_.SetReadOnly(name_, readOnly);
}

void PageEdit::Clear()
{
    view_.Clear(name_);
}

void PageEdit::SetFocus()
{
    view_.SetFocus(name_);
}

int PageEdit::Top() const
{
    return view_.Top(name_);
}

static_assert(flow::FlowWindow<PageForm1>, "the page's window gives the exercise's flow what it works on");

PageForm1::PageForm1(WebView& view, std::uint32_t seed) : view_(view)
{
    Random = std::make_unique<SeededRandomSource>(seed);
    FormCreate();
}

void PageForm1::FormCreate()
{
    for (std::size_t i = 1; i <= 18; ++i)
        Symbols[i] = SymbolName(i);
    for (int i = 1; i <= BoxTable::Count; ++i) {
        edits_[static_cast<std::size_t>(i)] = std::make_unique<PageEdit>(view_, i);
        Boxes[static_cast<std::size_t>(i)] = edits_[static_cast<std::size_t>(i)].get();
    }
    Level = StartLevel;
}

void PageForm1::ComboBox1Change()
{
    // A refused text raises EConvertError here; Level keeps its value and the error box says
    // why (bindings.cpp).
    Level = LevelFromText(view_.Text("ComboBox1"));
}

void PageForm1::Button1Click()
{
    NewStatement();
}

void PageForm1::ResetBoard()
{
    ResetRows();
    for (std::size_t i = 1; i <= 5; ++i)
        Hints[i] = std::string(owl::Hints[i]);
}

void PageForm1::Button2Click()
{
    JudgeRow();
}

// What the flow works on.

void PageForm1::ShowStatementText()
{
    view_.SetCaption("consigne", StatementText(Exercise, ExerciseLevel()));
    view_.Announce(SpokenMath(view_.Caption("consigne")));
}

void PageForm1::SetSymbolsVisible(std::size_t from, std::size_t to, bool visible)
{
    for (std::size_t i = from; i <= to; ++i)
        view_.SetVisible(Symbols[i], visible);
}

int PageForm1::ValiderTop() const
{
    return view_.Top("Button2");
}

void PageForm1::SetValiderTop(int top)
{
    view_.SetTop("Button2", top);
}

void PageForm1::SetValiderVisible(bool visible)
{
    view_.SetVisible("Button2", visible);
}

void PageForm1::SetAdviceVisible(bool visible)
{
    view_.SetVisible("Image1", visible);
    view_.SetVisible("Button3", visible);
}

bool PageForm1::AdviceVisible() const
{
    return view_.Visible("Image1");
}

void PageForm1::SetAdviceCaption(std::string_view text)
{
    view_.SetCaption("conseil", std::string(text));
}

std::string PageForm1::AdviceCaption() const
{
    return view_.Caption("conseil");
}

std::string PageForm1::StatementCaption() const
{
    return view_.Caption("consigne");
}

void PageForm1::Announce(std::string_view text)
{
    view_.Announce(SpokenMath(text));
}

void PageForm1::Speak(std::string_view text, bool asked)
{
    view_.Speak(std::string(text), asked);
}

void PageForm1::Button3Click()
{
    ShowAdvice(std::string_view(), false);
}

void PageForm1::Button4Click()
{
    view_.Close();
}

void PageForm1::Button5Click()
{
    Listen();
}

void PageForm1::Image1Click()
{
    Listen();
}

// A box's hint, bound to the boxes of row 1 (Edit1DblClick) and of row 2 (Edit11DblClick).
void PageForm1::Edit1DblClick(const std::string& Sender)
{
    for (int i = 1; i <= BoxTable::Count; ++i)
        if (Boxes[static_cast<std::size_t>(i)]->Name() == Sender)
            ShowHint(i);
}

void PageForm1::Edit11DblClick(const std::string& Sender)
{
    Edit1DblClick(Sender);
}

} // namespace algebrino::web
