// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/sysutils.h"

#include <limits>

namespace algebrino {

namespace {

[[noreturn]] void Refuse(std::string_view text)
{
    // The refused text is data: it is concatenated, never used as a format.
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    throw EConvertError(std::move(message));
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == text.size())
        Refuse(text);

    // Accumulate the magnitude in 64 bits; the 32-bit range is checked after every digit,
    // so any number of digits is handled without overflow.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9')
            Refuse(text);
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            Refuse(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace algebrino
