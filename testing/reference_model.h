// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A reference model of the exercise window, written from the program's rules without calling
// the window's or the checks' code: it says what the board must show after every action. The
// model-based test plays the real window and compares it with this model after each step.
//
// The judging of row 1 is formulated differently from the checks on purpose: from the sets of
// admissible writings (each "-" kept in parentheses or carried), not from a table of cases.

#include "checking/answer_box.h"
#include "model/exercise.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <set>
#include <vector>

namespace algebrino::test {

struct ModelBoard {
    std::uint8_t level = 1;
    bool exerciseDrawn = false;
    std::uint8_t exerciseLevel = 1;
    Exercise exercise;

    std::array<QString, 15> text;
    std::array<bool, 15> visible{};
    std::array<bool, 15> readOnly{};
    std::array<TColor, 15> colour;
    std::array<bool, 19> symbol{};
    bool validerVisible = false;
    int validerTop = 160;
    bool bubble = false;
    QString advice;
    QString statement;
    std::optional<int> focusBox; // the box the program gave the focus to, when it just did
    QStringList errors;          // what the error box has shown

    ModelBoard() { colour.fill(clWindow); }

    bool TwoProducts() const { return exerciseLevel > 2; }
};

class ReferenceModel {
public:
    ModelBoard board;

    // The level box's text changed to `text` (every keystroke is one change).
    void LevelText(const QString& text);
    // "Nouvelle consigne", with the exercise the program drew (checked by the caller).
    void NewStatement(const Exercise& drawn);
    void Valider();
    void Ok();
    void DoubleClick(int box);
    void Typed(int box, const QString& text);

    // Right texts for the boxes of the open row, by box number, one admissible writing chosen by
    // `choice`; none when no row is open.
    static QHash<int, QString> RightAnswers(const ModelBoard& board, quint32 choice);
    // Admissible writings, used by the driver to type right answers.
    static std::vector<std::array<QString, 5>> RightDistributions(int k, int a, int b, bool xFirst);
    static QString ReducedProduct(int k, int a, int b, bool xFirst);
    static std::vector<QString> ReducedSums(const Exercise& e);
    static QString Statement(const Exercise& e, std::uint8_t level);
    static std::optional<std::uint8_t> LevelOf(const QString& text); // nullopt: refused

private:
    bool JudgeDistribution(int first, int k, int a, int b, bool xFirst);
    bool JudgeBox(int box, const QString& expected);
    void OpenBox(int box);
    void HideBubble();
    void ShowBubble(const QString& text);
    void Congratulate();
};

} // namespace algebrino::test
