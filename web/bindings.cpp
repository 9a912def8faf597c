// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules as the page's script sees them: the window's handlers on a view object of the page
// (page/board.js), whose methods carry the names of WebView's.

#include "web/page_window.h"

#include "flow/form_events.h"

#include "runtime/sysutils.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string_view>
#include <type_traits>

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

    // An event of a control, as the window description binds it (flow/form_events.h): handler
    // run with the control's name as its sender. Returns what it did that a learning platform
    // records: {drawn} where it drew a new exercise, {verdict: {row, right, finished}} where it
    // judged a row.
    val Handle(const std::string& handler, const std::string& sender)
    {
        const unsigned drawn = form_.ExercisesDrawn();
        const unsigned judged = form_.RowsJudged();
        bool known = false;
        for (const Event& event : Events)
            if (event.handler == handler) {
                (this->*event.run)(sender);
                known = true;
                break;
            }
        if (!known)
            Report("Le gestionnaire " + handler + " n'existe pas");
        val done = val::object();
        done.set("drawn", form_.ExercisesDrawn() != drawn);
        if (form_.RowsJudged() != judged) {
            const flow::Verdict verdict = form_.LastVerdict();
            val out = val::object();
            out.set("row", verdict.row);
            out.set("right", verdict.right);
            out.set("finished", verdict.finished);
            done.set("verdict", out);
        }
        return done;
    }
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
    // Each handler the description names, on its sender where it takes one.
    template <auto Handler> void Run(const std::string& sender)
    {
        if constexpr (std::is_invocable_v<decltype(Handler), PageForm1&, const std::string&>)
            Guarded(Handler, sender);
        else
            Guarded(Handler);
    }
    struct Event {
        std::string_view handler;
        void (Window::*run)(const std::string&);
    };
#define ALGEBRINO_EVENT_HANDLER(control, event, handler) Event{#handler, &Window::Run<&PageForm1::handler>},
    static constexpr Event Events[] = {ALGEBRINO_FORM_EVENTS(ALGEBRINO_EVENT_HANDLER)};
#undef ALGEBRINO_EVENT_HANDLER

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

} // namespace

} // namespace algebrino::web

EMSCRIPTEN_BINDINGS(algebrino)
{
    using algebrino::web::Window;
    emscripten::class_<Window>("Window")
        .constructor<emscripten::val, std::uint32_t>()
        .function("Handle", &Window::Handle)
        .function("RepeatStatement", &Window::RepeatStatement)
        .function("Listen", &Window::Listen)
        .function("ToggleReadingMode", &Window::ToggleReadingMode)
        .function("SetReadingMode", &Window::SetReadingMode)
        .function("ReadingMode", &Window::ReadingMode)
        .function("VoiceUnavailable", &Window::VoiceUnavailable)
        .function("ExerciseLevel", &Window::ExerciseLevel);
}
