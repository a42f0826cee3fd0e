// Small drawing steps the flip-flops window's drawings share: input and computed logic
// levels, overbarred labels and rows of logic terms, each skipped when it fails.
#pragma once

#include <QString>
#include <cstdint>

namespace flip_flop_drawing {

// An input level flag (-1 logic 1) in the small input box.
void inputLevel(std::int16_t x, std::int16_t y, std::int32_t colour, std::int16_t level);
// A level worked out from the inputs, in the wider box.
void computedLevel(std::int16_t x, std::int16_t y, std::int32_t colour, bool level);
// A label with a bar over it (an inverted signal), size 8.
void overbarText(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                 bool bold);
// A row of a logic table, its terms in columns 36 units apart, size 8, not bold.
void logicTerms(std::int16_t x, std::int16_t y, const QString& terms, std::int32_t colour);

} // namespace flip_flop_drawing
