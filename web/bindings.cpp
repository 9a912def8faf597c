// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules as the page's script sees them: the window's handlers on a view object of the page
// (page/board.js), whose methods carry the names of WebView's.

#include "web/page_window.h"

#include "runtime/sysutils.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace algebrino::web {

namespace {

using emscripten::val;

class JsView final : public WebView {
public:
    explicit JsView(val view) : view_(std::move(view)) {}

    void SetVisible(const std::string& control, bool visible) override
    {
        view_.call<void>("SetVisible", control, visible);
    }
    void SetCaption(const std::string& label, const std::string& text) override
    {
        view_.call<void>("SetCaption", label, text);
    }
    std::string Caption(const std::string& label) const override { return view_.call<std::string>("Caption", label); }
    std::string Text(const std::string& control) const override { return view_.call<std::string>("Text", control); }
    void Clear(const std::string& box) override { view_.call<void>("Clear", box); }
    void SetReadOnly(const std::string& box, bool readOnly) override { view_.call<void>("SetReadOnly", box, readOnly); }
    void SetColor(const std::string& box, const std::string& colour, bool wrong,
                  const std::string& description) override
    {
        view_.call<void>("SetColor", box, colour, wrong, description);
    }
    void SetTop(const std::string& control, int top) override { view_.call<void>("SetTop", control, top); }
    int Top(const std::string& control) const override { return view_.call<int>("Top", control); }
    bool Visible(const std::string& control) const override { return view_.call<bool>("Visible", control); }
    void SetFocus(const std::string& control) override { view_.call<void>("SetFocus", control); }
    void Announce(const std::string& text) override { view_.call<void>("Announce", text); }
    void Speak(const std::string& text, bool asked) override { view_.call<void>("Speak", text, asked); }
    void ShowError(const std::string& message) override { view_.call<void>("ShowError", message); }
    void Close() override { view_.call<void>("Close"); }

private:
    mutable val view_;
};

// The window with the view it owns. Nothing a handler raises reaches the page's script: it is
// shown in the error box, and the program goes on, as the desktop's default handling does.
class Window {
public:
    Window(val view, std::uint32_t seed) : view_(std::move(view)), form_(view_, seed) {}

    void ComboBox1Change() { Guarded(&PageForm1::ComboBox1Change); }
    void Button1Click() { Guarded(&PageForm1::Button1Click); }
    // "Valider": what it decided of the row, {row, right, finished} (row 0 where it judged none).
    val Button2Click()
    {
        Guarded(&PageForm1::Button2Click);
        const flow::Verdict verdict = form_.LastVerdict();
        val out = val::object();
        out.set("row", verdict.row);
        out.set("right", verdict.right);
        out.set("finished", verdict.finished);
        return out;
    }
    void Button3Click() { Guarded(&PageForm1::Button3Click); }
    // A double-click, a double-tap or F1 on box `box`: its hint, where it has one (ShowHint).
    void BoxDblClick(int box) { Guarded(&PageForm1::ShowHint, box); }
    void Button4Click() { Guarded(&PageForm1::Button4Click); }
    void Button5Click() { Guarded(&PageForm1::Button5Click); }
    void Image1Click() { Guarded(&PageForm1::Image1Click); }
    void RepeatStatement() { Guarded(&PageForm1::RepeatStatement); }
    // F4 is "Écouter"; Shift+F4, or the menu of "Écouter" and of the owl, the reading mode, which
    // a pupil's link or learning platform may also turn on from the start (SetReadingMode).
    void Listen() { Guarded(&PageForm1::Listen); }
    void ToggleReadingMode() { Guarded(&PageForm1::ToggleReadingMode); }
    void SetReadingMode(bool on) { form_.SetReadingMode(on); }
    bool ReadingMode() const { return form_.ReadingMode(); }
    void VoiceUnavailable() { Guarded(&PageForm1::VoiceUnavailable); }
    // The level of the exercise under way, for the learning platform's record
    // (page/learning_record.js).
    int ExerciseLevel() const { return static_cast<int>(form_.ExerciseLevel()); }

private:
    template <typename Handler, typename... Args> void Guarded(Handler handler, Args... args)
    {
        try {
            (form_.*handler)(args...);
        } catch (const Exception& error) {
            Report(std::string(error.Message()));
        } catch (const std::exception& error) {
            Report(error.what());
        } catch (...) {
            Report("Erreur inattendue");
        }
    }
    void Report(std::string message)
    {
        if (message.empty() || message.back() != '.')
            message += '.';
        try {
            view_.ShowError(message);
        } catch (...) {
            // Reporting must never throw back into the page.
        }
    }

    JsView view_;
    PageForm1 form_;
};

// The box map and the symbols' rows, for the page's narrow arrangement: each box by its control's
// name with its row, its product and whether it holds a sign; each symbol label with its row.
val BoardMap()
{
    val boxes = val::array();
    for (int number = 1; number <= BoxTable::Count; ++number) {
        const BoxPlace& place = BoxMap[static_cast<std::size_t>(number)];
        val box = val::object();
        box.set("name", PageEdit::NameOf(number));
        box.set("row", place.row);
        box.set("product", place.product);
        box.set("sign", place.term == BoxTerm::Sign);
        boxes.call<void>("push", box);
    }
    val symbols = val::array();
    for (std::size_t i = 1; i < SymbolMap.size(); ++i) {
        val symbol = val::object();
        symbol.set("name", SymbolName(i));
        symbol.set("row", SymbolMap[i].row);
        symbols.call<void>("push", symbol);
    }
    val map = val::object();
    map.set("boxes", boxes);
    map.set("symbols", symbols);
    return map;
}

} // namespace

} // namespace algebrino::web

EMSCRIPTEN_BINDINGS(algebrino)
{
    using algebrino::web::Window;
    emscripten::function("GivesHint", &algebrino::GivesHint);
    emscripten::function("BoardMap", &algebrino::web::BoardMap);
    emscripten::class_<Window>("Window")
        .constructor<emscripten::val, std::uint32_t>()
        .function("ComboBox1Change", &Window::ComboBox1Change)
        .function("Button1Click", &Window::Button1Click)
        .function("Button2Click", &Window::Button2Click)
        .function("Button3Click", &Window::Button3Click)
        .function("BoxDblClick", &Window::BoxDblClick)
        .function("Button4Click", &Window::Button4Click)
        .function("Button5Click", &Window::Button5Click)
        .function("Image1Click", &Window::Image1Click)
        .function("RepeatStatement", &Window::RepeatStatement)
        .function("Listen", &Window::Listen)
        .function("ToggleReadingMode", &Window::ToggleReadingMode)
        .function("SetReadingMode", &Window::SetReadingMode)
        .function("ReadingMode", &Window::ReadingMode)
        .function("VoiceUnavailable", &Window::VoiceUnavailable)
        .function("ExerciseLevel", &Window::ExerciseLevel);
}
