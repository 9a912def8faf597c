// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/answer_edit.h"

#include "platform/accessibility.h"

#include <QAccessible>

namespace algebrino {

void TAnswerEdit::SetColor(TColor colour)
{
    TEdit::SetColor(colour);
    const QString description = colour == WrongColour ? QStringLiteral("réponse à corriger") : QString();
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
        platform::NotifyAccessibility(this, QAccessible::DescriptionChanged);
    }
}

} // namespace algebrino
