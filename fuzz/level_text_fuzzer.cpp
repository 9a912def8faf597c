// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The level text: any bytes give a level or the conversion error naming the text, never more.
#include "model/level.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // What the level must be, worked out another way: sign, digits, range.
    bool number = !text.empty();
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    number = number && i < text.size();
    long double value = 0;
    for (std::size_t j = i; number && j < text.size(); ++j) {
        number = text[j] >= '0' && text[j] <= '9';
        value = value * 10 + (text[j] - '0');
    }
    if (number && text[0] == '-')
        value = -value;
    number = number && value >= -2147483648.0L && value <= 2147483647.0L;

    try {
        const unsigned level = algebrino::LevelFromText(text);
        if (text.empty() ? level != 1 : !number)
            std::abort();
        if (!text.empty() && level != static_cast<std::uint8_t>(static_cast<std::int64_t>(value)))
            std::abort();
    } catch (const algebrino::EConvertError& error) {
        if (number || text.empty() || error.Message() != "'" + text + "' is not a valid integer value")
            std::abort();
    }
    return 0;
}
