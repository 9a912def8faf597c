// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The owl's texts (checking/advice_texts.h) as the window's strings: advice::Text(owl::Errors).

#include "checking/advice_texts.h"

#include <QString>

namespace algebrino::advice {

inline QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace algebrino::advice
