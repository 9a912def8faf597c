// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts of mathematics as a screen reader should say them: SpokenMath and its way back.

#include "platform/accessibility.h"

namespace algebrino::platform {

namespace {

constexpr QChar Minus(0x2212);

// The run of letters that ends (step -1) or starts (step +1) at a position; empty when the
// position holds no letter.
QString LetterRun(const QString& text, qsizetype from, int step)
{
    qsizetype end = from;
    while (end >= 0 && end < text.size() && text[end].isLetter())
        end += step;
    return step < 0 ? text.mid(end + 1, from - end) : text.mid(from, end - from);
}

bool IsUnknown(const QString& run)
{
    return run.compare(QStringLiteral("x"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString SpokenMath(const QString& text)
{
    QString spoken = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'-')
            continue;
        // A hyphen joins two parts of a French word ("double-clic", "a-t-il", "vas-y"): letters on
        // both sides, neither of them the unknown x standing alone ("2x-x" is a difference).
        const QString before = LetterRun(text, i - 1, -1);
        const QString after = LetterRun(text, i + 1, 1);
        const bool hyphen = !before.isEmpty() && !after.isEmpty() && !IsUnknown(before) && !IsUnknown(after);
        if (!hyphen)
            spoken[i] = Minus;
    }
    return spoken;
}

QString WrittenMath(const QString& text)
{
    QString written = text;
    written.replace(Minus, u'-');
    return written;
}

} // namespace algebrino::platform
