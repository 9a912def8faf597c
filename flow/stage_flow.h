// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The flow of one exercise, as the windows of both editions run it: the board emptied, the
// statement shown with row 1 open, "Valider" judging the row it stands on, each row judged right
// opening the next, until the congratulation. There is no stage variable: the row "Valider"
// judges is told by where the button stands.
//
// A window (Form) derives from StageFlow<Form>, which gives it ShowStatement, OpenStage and
// Congratulate, the owl's bubble (ShowAdvice), the statement said again (RepeatStatement), the
// reading aloud ("Écouter": Listen; the reading mode),
// the shared parts of its ResetBoard (ResetRows) and of "Valider"'s handler (JudgeRow), and the
// row "Valider" stands on (ValiderRow, MoveValider), told by the tops of the rows' first boxes. What a window gives the
// flow is the concept FlowWindow below, which each window's source checks.

#include "checking/advice_texts.h"
#include "checking/answer_box.h"
#include "checking/checks.h"
#include "checking/listening.h"
#include "model/exercise.h"
#include "model/level.h"
#include "runtime/spoken_french.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace algebrino::flow {

// What the flow needs of a window, publicly:
//   Level (the level chosen), Random (the random source R(n)), ResetBoard() (the board emptied:
//     ResetRows, and the window's own hints);
//   Exercise, and Boxes[1..14] (a BoxArray), each box with SetVisible, SetFocus, Clear,
//     SetReadOnly, SetColor (as AnswerBox) and Top (its top on the board);
//   SetSymbolsVisible(from, to, visible): the symbol labels Symbols[from..to];
//   ValiderTop(), SetValiderTop(top), SetValiderVisible(visible): "Valider";
//   ShowStatementText(): the statement in its label, announced to screen readers;
//   StatementCaption(): the statement shown (empty before the first);
//   SetAdviceVisible(show), AdviceVisible(), SetAdviceCaption(text), AdviceCaption(): the owl's
//     bubble and its text, one of the owl's texts or one of Hints[1..5];
//   Announce(text): said by a screen reader at once, a repeated text too;
//   Speak(text, asked): read aloud by the window's voice, stopping what it reads (text is French
//     words, UTF-8; asked when the pupil asked for it, so that a voice missing is told);
//     ScreenReaderRunning(): whether a screen reader speaks already what the window announces;
//   Utf8(text): one of the window's strings, or one of the owl's texts, in UTF-8.
// The window's texts (Hints, the captions) are strings of its own kind, with size() and +=.
template <typename Form>
concept FlowWindow = requires(Form& form, const Form& shown, std::size_t symbol, int top, bool on,
                              std::string_view text)
{
    requires std::convertible_to<decltype(form.Level), LevelValue>;
    DrawExercise(form.Exercise, form.Level, *form.Random);
    form.ResetBoard();
    requires std::derived_from<std::remove_cvref_t<decltype(*form.Boxes[1])>, AnswerBox>;
    form.Boxes[1]->SetVisible(on);
    form.Boxes[1]->SetFocus();
    form.Boxes[1]->Clear();
    form.Boxes[1]->SetReadOnly(on);
    requires std::convertible_to<decltype(shown.Boxes[1]->Top()), int>;
    form.SetSymbolsVisible(symbol, symbol, on);
    requires std::convertible_to<decltype(shown.ValiderTop()), int>;
    form.SetValiderTop(top);
    form.SetValiderVisible(on);
    form.ShowStatementText();
    form.SetAdviceVisible(on);
    requires std::convertible_to<decltype(shown.AdviceVisible()), bool>;
    form.SetAdviceCaption(text);
    form.SetAdviceCaption(form.Hints[1]);
    requires std::same_as<decltype(shown.AdviceCaption()), decltype(shown.StatementCaption())>;
    form.Announce(shown.StatementCaption());
    form.Announce(form.Hints[1]);
    form.Speak(text, on);
    requires std::convertible_to<decltype(shown.ScreenReaderRunning()), bool>;
    {
        shown.Utf8(shown.AdviceCaption())
        } -> std::convertible_to<std::string>;
    {
        shown.Utf8(text)
        } -> std::convertible_to<std::string>;
};

// What "Valider" decided of the row it stood on: its number (0 where no row was open), whether
// it was right, and whether that ended the exercise. A learning platform's record is kept from it.
struct Verdict {
    int row = 0;
    bool right = false;
    bool finished = false;
};

template <typename Form> class StageFlow {
public:
    void ShowStatement();
    void OpenStage(std::uint8_t Stage);
    void Congratulate();

    // The level the exercise under way was drawn at. A level picked during an exercise counts
    // from the next "Nouvelle consigne" on, so the rows keep judging what the statement shows.
    LevelValue ExerciseLevel() const { return exerciseLevel_; }
    bool TwoProducts() const { return HasTwoProducts(exerciseLevel_); }

    // The row "Valider" stands on, 1 to 4 (0 elsewhere): the row whose first box stands at its
    // height; MoveValider puts it there.
    int ValiderRow() const;
    void MoveValider(int row);

    // The hint of box `number` (a double-click, a double-tap, F1): a row-1 box its term's
    // (Hints[1..5]), a row-2 box the one of reducing; the other boxes none.
    void ShowHint(int number);

    // The owl's bubble shown with Text (one of the owl's texts, one of Hints[1..5] or any of
    // the window's strings), or closed. A pupil who cannot see the bubble hears each message, a
    // repeated one too.
    template <typename String> void ShowAdvice(const String& Text, bool Show);

    // F2: the statement said again, with the owl's message while the bubble shows one; one
    // announcement, so that a braille display shows it whole, the statement first.
    void RepeatStatement();

    // "Écouter" (its button, a click on the owl, F4): read aloud what the owl says now, or when
    // it says nothing the statement and the row to fill; pressed again, the row the pupil has
    // written. Each press stops what was being read.
    void Listen();

    // The reading mode, for the pupil whose plan asks that instructions be read: each new
    // statement, each row opened and each message of the owl read aloud as it appears; never
    // while a screen reader runs, which says them already. Off until turned on; SetReadingMode
    // turns it quietly (a page opened with it), ToggleReadingMode says what it turned to.
    bool ReadingMode() const { return readingMode_; }
    void SetReadingMode(bool on) { readingMode_ = on; }
    void ToggleReadingMode();

    // What the last "Valider" decided (JudgeRow); how many exercises were drawn and rows judged
    // since the window opened, so that what a handler did can be told from them.
    Verdict LastVerdict() const { return lastVerdict_; }
    unsigned ExercisesDrawn() const { return exercisesDrawn_; }
    unsigned RowsJudged() const { return rowsJudged_; }
    // The window's voice found no French voice for what the pupil asked: the owl says so.
    void VoiceUnavailable() { ShowAdvice(listening::NoFrenchVoice, true); }

protected:
    void NewStatement();
    void ResetRows();
    Verdict JudgeRow();
    void OpenBox(int number, bool focused = false);

private:
    Form& self() { return static_cast<Form&>(*this); }
    const Form& self() const { return static_cast<const Form&>(*this); }

    // Read aloud by itself, in the reading mode.
    void ReadOut(const std::string& spoken);
    // The row the pupil writes in, or last wrote in once the exercise is over (0 before the
    // first statement).
    int RowToListen() const;
    // The statement as it is read, then the row to fill (or the exercise over).
    std::string StatementToListen(int row);

    LevelValue exerciseLevel_ = StartLevel;
    bool readingMode_ = false;
    bool finished_ = false; // the last row judged right
    bool rowNext_ = false;  // "Écouter" reads the pupil's row at its next press
    Verdict lastVerdict_;
    unsigned exercisesDrawn_ = 0;
    unsigned rowsJudged_ = 0;
};

// "Nouvelle consigne"'s part: the board emptied (the window's ResetBoard), an exercise drawn at
// the level chosen, its statement shown with row 1 open.
template <typename Form> void StageFlow<Form>::NewStatement()
{
    Form& form = self();
    form.ResetBoard();
    finished_ = false;
    exerciseLevel_ = form.Level;
    DrawExercise(form.Exercise, exerciseLevel_, *form.Random);
    ++exercisesDrawn_;
    ShowStatement();
}

template <typename Form> int StageFlow<Form>::ValiderRow() const
{
    const Form& form = self();
    for (int row = 1; row <= 4; ++row)
        if (form.ValiderTop() == form.Boxes[static_cast<std::size_t>(FirstBoxOfRow(row))]->Top())
            return row;
    return 0;
}

template <typename Form> void StageFlow<Form>::ShowHint(int number)
{
    if (!GivesHint(number))
        return;
    Form& form = self();
    if (BoxMap[static_cast<std::size_t>(number)].row == 1)
        ShowAdvice(form.Hints[HintOf(number)], true);
    else
        ShowAdvice(owl::ReduceProducts, true);
}

template <typename Form> template <typename String> void StageFlow<Form>::ShowAdvice(const String& Text, bool Show)
{
    Form& form = self();
    form.SetAdviceVisible(Show);
    form.SetAdviceCaption(Text);
    rowNext_ = false;
    if (Show && Text.size() != 0) {
        form.Announce(Text);
        ReadOut(SpokenFrench(form.Utf8(Text)));
    }
}

template <typename Form> void StageFlow<Form>::ReadOut(const std::string& spoken)
{
    Form& form = self();
    if (readingMode_ && !form.ScreenReaderRunning())
        form.Speak(spoken, false);
}

template <typename Form> int StageFlow<Form>::RowToListen() const
{
    const Form& form = self();
    if (form.StatementCaption().size() == 0)
        return 0;
    return finished_ ? (TwoProducts() ? 4 : 2) : ValiderRow();
}

template <typename Form> void StageFlow<Form>::Listen()
{
    Form& form = self();
    const int row = RowToListen();
    std::string spoken;
    if (row == 0) {
        spoken = listening::NoStatement;
    } else if (rowNext_) {
        spoken = listening::SpokenRow(form.Boxes, row, TwoProducts());
        rowNext_ = false;
    } else {
        const auto advice = form.AdviceCaption();
        if (form.AdviceVisible() && advice.size() != 0) {
            spoken = SpokenFrench(form.Utf8(advice));
        } else {
            spoken = StatementToListen(row);
        }
        rowNext_ = true;
    }
    form.Speak(spoken, true);
}

template <typename Form> std::string StageFlow<Form>::StatementToListen(int row)
{
    return listening::SpokenStatement(self().Utf8(self().StatementCaption())) + ' ' +
           (finished_ ? std::string(listening::Finished) : listening::RowPrompt(row, TwoProducts()));
}

template <typename Form> void StageFlow<Form>::ToggleReadingMode()
{
    readingMode_ = !readingMode_;
    self().Speak(std::string(readingMode_ ? listening::ReadingOn : listening::ReadingOff), true);
}

template <typename Form> void StageFlow<Form>::RepeatStatement()
{
    Form& form = self();
    auto text = form.StatementCaption();
    if (text.size() == 0)
        return; // no statement yet
    const auto advice = form.AdviceCaption();
    if (form.AdviceVisible() && advice.size() != 0) {
        text += ". ";
        text += advice;
    }
    form.Announce(text);
}

template <typename Form> void StageFlow<Form>::MoveValider(int row)
{
    Form& form = self();
    form.SetValiderTop(form.Boxes[static_cast<std::size_t>(FirstBoxOfRow(row))]->Top());
}

// ResetBoard's part: every box and symbol hidden, "Valider" back on row 1, the bubble closed.
template <typename Form> void StageFlow<Form>::ResetRows()
{
    Form& form = self();
    form.MoveValider(1);
    ShowAdvice(std::string_view(), false);
    for (std::size_t i = 1; i <= BoxTable::Count; ++i)
        form.Boxes[i]->SetVisible(false);
    form.SetSymbolsVisible(1, 18, false);
}

// A row opens clean: empty, editable, and in the window colour whatever it was judged before.
// The box that receives the focus takes it before it is emptied: told first of the caret moving
// in it, a screen reader takes the box as focused already and does not announce it.
template <typename Form> void StageFlow<Form>::OpenBox(int number, bool focused)
{
    Form& form = self();
    auto* box = form.Boxes[static_cast<std::size_t>(number)];
    box->SetVisible(true);
    if (focused)
        box->SetFocus();
    box->Clear();
    box->SetReadOnly(false);
    box->SetColor(clWindow);
}

// The statement, and row 1 open: its symbols, its five boxes a product, the first focused.
template <typename Form> void StageFlow<Form>::ShowStatement()
{
    Form& form = self();
    form.ShowStatementText();
    form.SetSymbolsVisible(1, form.TwoProducts() ? 10 : 3, true);
    const int boxes = form.TwoProducts() ? 10 : 5;
    for (int i = 1; i <= boxes; ++i)
        OpenBox(i, i == 1);
    form.SetValiderVisible(true);
    ReadOut(StatementToListen(1));
}

// "Valider"'s handler: the row it stands on judged; right, the next row opens (or the exercise ends);
// wrong, the row's message in the bubble. Returns what it decided.
template <typename Form> Verdict StageFlow<Form>::JudgeRow()
{
    Form& form = self();
    const auto& e = form.Exercise;
    const int row = ValiderRow();
    bool right = false;
    switch (row) {
    case 1:
        right = CheckDistribution(form.Boxes, DistributionBox(1), e.Factor1, e.First1, e.Second1, e.XFirst1);
        if (right && form.TwoProducts())
            right = CheckDistribution(form.Boxes, DistributionBox(2), e.Factor2, e.First2, e.Second2, e.XFirst2);
        if (right)
            OpenStage(1);
        else
            ShowAdvice(owl::Errors, true);
        break;
    case 2:
        right = CheckReducedProduct(form.Boxes, ReducedProductBox(1), e.Factor1, e.First1, e.Second1, e.XFirst1);
        if (right && form.TwoProducts())
            right = CheckReducedProduct(form.Boxes, ReducedProductBox(2), e.Factor2, e.First2, e.Second2, e.XFirst2);
        if (right)
            OpenStage(2);
        else
            ShowAdvice(form.TwoProducts() ? owl::Errors : owl::ReduceProducts, true);
        break;
    case 3:
        right = CheckExpandedSum(form.Boxes, e);
        if (right)
            OpenStage(3);
        else
            ShowAdvice(owl::ExpandedSumWrong, true);
        break;
    case 4:
        right = CheckReducedSum(form.Boxes, e);
        if (right)
            Congratulate();
        else
            ShowAdvice(owl::ReducedSumWrong, true);
        break;
    default:
        return lastVerdict_ = {};
    }
    ++rowsJudged_;
    return lastVerdict_ = {row, right, right && finished_};
}

// The row just judged right frozen, the next opened with its symbols, "Valider" moved to it.
template <typename Form> void StageFlow<Form>::OpenStage(std::uint8_t Stage)
{
    Form& form = self();
    ShowAdvice(std::string_view(), false);
    switch (Stage) {
    case 1:
        for (std::size_t i = 1; i <= 10; ++i)
            form.Boxes[i]->SetReadOnly(true);
        OpenBox(ReducedProductBox(1), true);
        if (form.TwoProducts())
            OpenBox(ReducedProductBox(2));
        form.SetSymbolsVisible(11, form.TwoProducts() ? 16 : 11, true);
        form.MoveValider(2);
        break;
    case 2:
        form.Boxes[11]->SetReadOnly(true);
        form.Boxes[12]->SetReadOnly(true);
        if (!form.TwoProducts()) {
            Congratulate();
            break;
        }
        OpenBox(ExpandedSumBox, true);
        form.SetSymbolsVisible(17, 17, true);
        form.MoveValider(3);
        break;
    case 3:
        form.Boxes[13]->SetReadOnly(true);
        OpenBox(ReducedSumBox, true);
        form.SetSymbolsVisible(18, 18, true);
        form.MoveValider(4);
        break;
    default:
        break;
    }
    if (!finished_)
        ReadOut(listening::RowPrompt(ValiderRow(), form.TwoProducts()));
}

// The last row frozen, the congratulation in the bubble, "Valider" gone.
template <typename Form> void StageFlow<Form>::Congratulate()
{
    Form& form = self();
    form.Boxes[static_cast<std::size_t>(ReducedSumBox)]->SetReadOnly(true);
    finished_ = true;
    ShowAdvice(owl::Congratulation, true);
    form.SetValiderVisible(false);
}

} // namespace algebrino::flow
