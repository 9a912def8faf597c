// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/answer_edit.h"

#include "platform/accessibility.h"
#include "window/advice_texts.h"

#include <QAccessible>

namespace algebrino {

// Derives a box's accessible description from its colour on each SetColor call, so the two change
// together.
TAnswerEdit::TAnswerEdit(QWidget* parent) : TEdit(parent)
{
    platform::SpeakTextAsMathematics(this);
}

void TAnswerEdit::SetColor(TColor colour)
{
    TEdit::SetColor(colour);
    // Stays empty for every colour but WrongColour, so recolouring a corrected box clears its
    // description.
    QString description;
    if (colour == WrongColour)
        description = advice::Text(GivesHint(number_) ? owl::WrongBoxWithHelp : owl::WrongBox);
    // A box marked wrong twice running keeps the same text, so no second DescriptionChanged goes
    // out.
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
        platform::NotifyAccessibility(this, QAccessible::DescriptionChanged);
    }
}

} // namespace algebrino
