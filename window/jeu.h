// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The exercise window: its controls, its event handlers, and the state of the exercise under
// way (level, exercise, hints, the tables of boxes and symbols).

#include "checking/answer_box.h"
#include "flow/stage_flow.h"
#include "model/exercise.h"
#include "model/level.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/voice.h"
#include "window/answer_edit.h"
#include "window/ui_form1.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QAction;

namespace algebrino {

using platform::TButton;
using platform::TComboBox;
using platform::TEdit;
using platform::TImage;
using platform::TLabel;
using platform::TObject;

// The controls are those of the window description (form1.ui), each a member of the name it has
// there (Button1, Edit1...), made by setupUi.
class TForm1 : public platform::TForm, public Ui::TForm1, public flow::StageFlow<TForm1> {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Event handlers.
    void ComboBox1Change(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormCreate(TObject* Sender) override;
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Edit1DblClick(TObject* Sender);
    void Edit11DblClick(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender); // "Écouter"
    void Image1Click(TObject* Sender);  // a click on the owl: "Écouter" too

    // The board; ShowStatement, OpenStage, Congratulate, ShowAdvice and RepeatStatement come
    // with StageFlow.
    void ResetBoard();

    // State of the exercise.
    LevelValue Level = StartLevel;        // set by the level box only
    algebrino::Exercise Exercise;         // the numbers of the statement
    std::array<QString, 6> Hints;         // Hints[1..5]: the hints of row 1's five kinds of box
    BoxArray<TAnswerEdit> Boxes;          // Boxes[1..14]: Edit1..Edit14, as the checks reach them
    std::array<TLabel*, 19> Symbols{};    // Symbols[1..18]: the symbol labels, one run per row
    std::unique_ptr<RandomSource> Random; // R(n); seeded from the clock when the window is made

    // What the exercise's flow works on (checking/stage_flow.h).
    void ShowStatementText();
    void SetSymbolsVisible(std::size_t from, std::size_t to, bool visible);
    int ValiderTop() const;
    void SetValiderTop(int top);
    void SetValiderVisible(bool visible);
    QString StatementCaption() const;
    void SetAdviceVisible(bool visible);
    bool AdviceVisible() const;
    void SetAdviceCaption(const QString& text);
    void SetAdviceCaption(std::string_view text); // one of the owl's texts
    QString AdviceCaption() const;
    void Announce(const QString& text);
    void Announce(std::string_view text);
    void Speak(std::string_view text, bool asked);
    bool ScreenReaderRunning() const;
    std::string Utf8(const QString& text) const { return text.toStdString(); }
    std::string Utf8(std::string_view text) const { return std::string(text); }

    // The voice that reads aloud, and the reading mode's switch: a check in the menu of "Écouter"
    // and of the owl, and the key Shift+F4.
    platform::TVoice Voice;
    QAction* ReadingModeAction = nullptr;

private:
    void SetUpListening();
};

// The program's window, made by the application object at start.
extern TForm1* Form1;

} // namespace algebrino
