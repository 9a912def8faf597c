// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Splits a fuzzer's bytes into the numbers of a product and the texts of some boxes.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace algebrino::fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::int16_t Number()
    {
        std::int16_t n = 0;
        const std::size_t take = pos_ + 2 <= size_ ? 2 : 0;
        if (take)
            std::memcpy(&n, data_ + pos_, take);
        pos_ += take;
        return n;
    }

    bool Flag() { return pos_ < size_ ? (data_[pos_++] & 1u) != 0 : false; }

    // The remaining bytes, cut at each zero byte: one text a box.
    std::vector<std::string> Texts(std::size_t count)
    {
        std::vector<std::string> texts(count);
        for (std::size_t i = 0; i < count && pos_ <= size_; ++i) {
            const std::size_t start = pos_;
            while (pos_ < size_ && data_[pos_] != 0)
                ++pos_;
            texts[i].assign(reinterpret_cast<const char*>(data_ + start), pos_ - start);
            ++pos_;
        }
        return texts;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace algebrino::fuzz
