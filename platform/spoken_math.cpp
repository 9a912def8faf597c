// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts of mathematics as a screen reader should say them: the program's rule (runtime/) for
// the toolkit's strings.

#include "platform/accessibility.h"

#include "runtime/spoken_math.h"

namespace algebrino::platform {

QString SpokenMath(const QString& text)
{
    return QString::fromStdString(algebrino::SpokenMath(text.toStdString()));
}

QString WrittenMath(const QString& text)
{
    return QString::fromStdString(algebrino::WrittenMath(text.toStdString()));
}

} // namespace algebrino::platform
