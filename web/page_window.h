// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The exercise window of the web edition: the same handlers as the desktop's window, on the
// page's controls. The page's controls are those of the window description, and each of their
// events comes to the handler the description binds to it (flow/form_events.h, bindings.cpp);
// the handlers reach the controls through a WebView, by the controls' names in the description.

#include "checking/answer_box.h"
#include "flow/stage_flow.h"
#include "model/exercise.h"
#include "model/level.h"
#include "runtime/random.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace algebrino::web {

// What the handlers need of the page's controls.
class WebView {
public:
    virtual ~WebView() = default;
    virtual void SetVisible(const std::string& control, bool visible) = 0;
    virtual void SetCaption(const std::string& label, const std::string& text) = 0;
    virtual std::string Caption(const std::string& label) const = 0;
    // The text of a box or of the level box, UTF-8, exactly as typed.
    virtual std::string Text(const std::string& control) const = 0;
    virtual void Clear(const std::string& box) = 0;
    virtual void SetReadOnly(const std::string& box, bool readOnly) = 0;
    // A box's background (a CSS colour) and what assistive technology is told of its judgement
    // (empty once it is right).
    virtual void SetColor(const std::string& box, const std::string& colour, bool wrong,
                          const std::string& description) = 0;
    virtual void SetTop(const std::string& control, int top) = 0;
    virtual int Top(const std::string& control) const = 0;
    virtual bool Visible(const std::string& control) const = 0;
    virtual void SetFocus(const std::string& control) = 0;
    // Said by a screen reader at once, through the page's live region.
    virtual void Announce(const std::string& text) = 0;
    // Read aloud by the browser's voice, stopping what it reads; French words, UTF-8. `asked`
    // when the pupil asked for it: a device without a French voice is then told (the page calls
    // VoiceUnavailable once the handler has returned).
    virtual void Speak(const std::string& text, bool asked) = 0;
    // The error box: modal, the message, "OK".
    virtual void ShowError(const std::string& message) = 0;
    // "Quitter".
    virtual void Close() = 0;
};

// One answer box of the page, as the checks reach it (the desktop's is TAnswerEdit over a TEdit).
class PageEdit final : public AnswerBox {
public:
    PageEdit(WebView& view, int number);
    // The name of box `number` in the window description: "Edit1".."Edit14".
    static std::string NameOf(int number) { return "Edit" + std::to_string(number); }
    const std::string& Name() const { return name_; }
    std::string Text() const override;
    void SetColor(TColor colour) override;
    void SetVisible(bool visible);
    void SetReadOnly(bool readOnly);
    void Clear();
    void SetFocus();
    int Top() const;

private:
    WebView& view_;
    int number_;
    std::string name_;
};

// The name of symbol `i` (Symbols[1..18]) in the window description: "Label3" for the first.
inline std::string SymbolName(std::size_t i)
{
    return "Label" + std::to_string(SymbolMap.at(i).label);
}

// The page's window: the desktop's TForm1, on the page's view.
class PageForm1 : public flow::StageFlow<PageForm1> {
public:
    PageForm1(WebView& view, std::uint32_t seed);

    // Event handlers, bound to the controls by the window description (flow/form_events.h); those
    // of the boxes take the name of the box (the sender).
    void ComboBox1Change();
    void Button1Click();
    void FormCreate();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();                           // "Écouter"
    void Image1Click();                            // a click or a tap on the owl: "Écouter" too
    void Edit1DblClick(const std::string& Sender); // a double-click, a double-tap or F1: the box's hint
    void Edit11DblClick(const std::string& Sender);

    // The board; ShowStatement, OpenStage, Congratulate, ShowAdvice and RepeatStatement come
    // with StageFlow.
    void ResetBoard();

    // State of the exercise.
    LevelValue Level = StartLevel;
    algebrino::Exercise Exercise;
    std::array<std::string, 6> Hints;
    BoxArray<PageEdit> Boxes;
    std::array<std::string, 19> Symbols; // Symbols[1..18]: the symbol labels' names
    std::unique_ptr<RandomSource> Random;

    // What the exercise's flow works on (checking/stage_flow.h).
    void ShowStatementText();
    void SetSymbolsVisible(std::size_t from, std::size_t to, bool visible);
    int ValiderTop() const;
    void SetValiderTop(int top);
    void SetValiderVisible(bool visible);
    std::string StatementCaption() const;
    void SetAdviceVisible(bool visible);
    bool AdviceVisible() const;
    void SetAdviceCaption(std::string_view text);
    std::string AdviceCaption() const;
    // Said as the page's screen readers read mathematics.
    void Announce(std::string_view text);
    void Speak(std::string_view text, bool asked);
    // A page cannot know whether a screen reader runs: its reading mode is on only when asked
    // for (a pupil's link or learning platform).
    bool ScreenReaderRunning() const { return false; }
    std::string Utf8(std::string_view text) const { return std::string(text); }

private:
    WebView& view_;
    std::array<std::unique_ptr<PageEdit>, 15> edits_;
};

} // namespace algebrino::web
