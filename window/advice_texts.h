// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The owl's texts (checking/advice_texts.h) as the window's strings.

#include "checking/advice_texts.h"

#include <QString>

namespace algebrino::advice {

inline QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline const QString Hint1 = Text(owl::Hint1);
inline const QString Hint2 = Text(owl::Hint2);
inline const QString Hint3 = Text(owl::Hint3);
inline const QString Hint4 = Text(owl::Hint4);
inline const QString Hint5 = Text(owl::Hint5);
inline const QString ReduceProducts = Text(owl::ReduceProducts);
inline const QString Errors = Text(owl::Errors);
inline const QString ExpandedSumWrong = Text(owl::ExpandedSumWrong);
inline const QString ReducedSumWrong = Text(owl::ReducedSumWrong);
inline const QString Congratulation = Text(owl::Congratulation);

} // namespace algebrino::advice
