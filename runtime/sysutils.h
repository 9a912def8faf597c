// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Exceptions and number conversion, as the program's run-time library gives them.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace algebrino {

// The root of the program's own exceptions. The message is kept whole: it may quote a text
// holding any byte, a zero byte too, which what() would cut short.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Raised when a text is not a decimal integer. Its message names the refused text.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Decimal text to a 32-bit signed integer: an optional "+" or "-" followed by ASCII digits,
// nothing else (no blanks, no hexadecimal), within the 32-bit range. Anything else raises
// EConvertError with the message "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

} // namespace algebrino
