#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace algebrino {

// A colour in the $00BBGGRR encoding. Values with the high byte 0x80 name a system colour that
// the window resolves from its palette.
using TColor = std::uint32_t;

inline constexpr TColor clWindow = 0x80000005;    // the background of a text field
inline constexpr TColor WrongColour = 0x009664FA; // red 250, green 100, blue 150: a pink

// What a check needs of an answer box: its text (UTF-8, exactly as typed) and its background.
class AnswerBox {
public:
    virtual std::string Text() const = 0;
    virtual void SetColor(TColor colour) = 0;

protected:
    ~AnswerBox() = default;
};

// The fourteen answer boxes, indexed 1 to 14 as on the board. Refers to the boxes, owns none.
class BoxTable {
public:
    static constexpr int Count = 14;

    AnswerBox*& operator[](int index) { return boxes_.at(Slot(index)); }
    AnswerBox* operator[](int index) const { return boxes_.at(Slot(index)); }

private:
    static std::size_t Slot(int index)
    {
        if (index < 1 || index > Count)
            throw std::out_of_range("answer box index out of range");
        return static_cast<std::size_t>(index - 1);
    }

    std::array<AnswerBox*, Count> boxes_{};
};

} // namespace algebrino
