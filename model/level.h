#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace algebrino {

// The current level: one unsigned byte. Only two of its properties matter, and both are read
// unsigned: its parity (odd: positive numbers only) and whether it is above 2 (two products).
using LevelValue = std::uint8_t;

inline constexpr LevelValue StartLevel = 1;

constexpr bool PositiveOnly(LevelValue level)
{
    return level % 2u == 1u;
}
constexpr bool HasTwoProducts(LevelValue level)
{
    return level > 2u;
}

// Raised when a text is not a decimal integer. Its message names the refused text.
// The message is kept whole: the refused text may hold any byte, a zero byte too, which what()
// would cut short.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string message) : std::runtime_error(message), message_(std::move(message)) {}
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// Decimal text to a 32-bit signed integer: an optional "+" or "-" followed by ASCII digits,
// nothing else (no blanks, no hexadecimal), within the 32-bit range. Anything else raises
// EConvertError with the message "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// The level that the level box's text selects: 1 for an empty text, otherwise the low eight
// bits of the number, taken unsigned ("256" gives 0, "-1" gives 255). Raises EConvertError
// for a text that is not a number.
LevelValue LevelFromText(std::string_view text);

} // namespace algebrino
