// Small drawing steps the flip-flops window's drawings share.
#include "topics/digital_logic/flip_flop_drawing_helpers.h"

#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/symbols/logic_symbols.h"
#include "platform/values/vb_error.h"

namespace flip_flop_drawing {

// Draws logic levels and logic text for the flip-flop pictures, with entered levels and texts run
// under vb::skipOnError and computed levels passed through draw::step.
void inputLevel(std::int16_t x, std::int16_t y, std::int32_t colour, std::int16_t level) {
    vb::skipOnError([&] { DrawLogicLevel(x, y, colour, level); });
}

// A computed level is a bool, so it picks the one or the zero symbol directly.
void computedLevel(std::int16_t x, std::int16_t y, std::int32_t colour, bool level) {
    if (level)
        draw::step(DrawLogicOne, x, y, colour);
    else
        draw::step(DrawLogicZero, x, y, colour);
}

void overbarText(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                 bool bold) {
    // Bold is passed on as -1 for true, the Visual Basic convention.
    vb::skipOnError([&] { PrintText(x, y, text, colour, 8, std::int16_t(bold ? -1 : 0), 2); });
}

void logicTerms(std::int16_t x, std::int16_t y, const QString& terms, std::int32_t colour) {
    // The colour is narrowed to 16 bits here, so it must fit that range.
    vb::skipOnError(
        [&] { PrintLogicTerms(std::int16_t(x), y, terms, std::int16_t(colour), 8, 0); });
}

} // namespace flip_flop_drawing
