// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "checking/answer_box.h"
#include "platform/controls.h"

namespace algebrino {

// An answer box of the board: an edit box that the checks read and colour. A box coloured as
// wrong is also described as "réponse à corriger" (with the key of its hint where it has one),
// so that a screen reader says what the pink says to the eye; a screen reader reads its text as
// mathematics, each minus a "moins".
class TAnswerEdit final : public platform::TEdit, public AnswerBox {
    Q_OBJECT

public:
    explicit TAnswerEdit(QWidget* parent = nullptr);

    std::string Text() const override { return TEdit::Text(); }
    void SetColor(TColor colour) override;

    // Its number on the board (1 to 14), given when the window fills its table of boxes.
    void SetNumber(int number) { number_ = number; }

private:
    int number_ = 0;
};

} // namespace algebrino
