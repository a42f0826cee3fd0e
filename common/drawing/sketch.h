// The drawing vocabulary of the topic windows: each call draws one thing on the current
// picture and, should it fail (a coordinate beyond 16 bits, a refused setting), is skipped on
// its own, so a drawing procedure goes on with its next step. A procedure is then one call per
// primitive:
//
//     draw::macro(130, 70, QStringLiteral("U30 R120 D20 bd50 D20 L120 U28"));
//     draw::text(360, 60, QStringLiteral("V = ") + FormatVoltage(V), boldText(Red, 10));
//     draw::fraction(360, 30, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("R"),
//                    boldText(Blue, 10));
//     draw::step(DrawBattery, 130, 65, 3, -1); // any other drawing procedure
//
// The procedures themselves (PrintText, DrawLine, ...) keep their own failure rules; these
// calls are for the windows' drawings, whose steps are each skipped when they fail.
#pragma once

#include "common/drawing/text_style.h"
#include "common/format/worked_line.h"
#include "platform/values/vb_error.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

namespace draw {

// Whether a fraction's label is followed by " = ".
enum class Equals { Shown, Hidden };

// Text with its top-left corner at (x, y); the current point ends after it.
void text(std::int16_t x, std::int16_t y, const QString& text, TextStyle style);
// Text centred on x.
void textCentred(std::int16_t x, std::int16_t y, const QString& text, TextStyle style);
// Text whose glyphs are centred on x: a sign set midway between two figures, whatever blank
// its font leaves on either side of it.
void inkCentred(std::int16_t x, std::int16_t y, const QString& text, TextStyle style);
// Text ending at x.
void textRight(std::int16_t x, std::int16_t y, const QString& text, TextStyle style);
// "label = numerator over denominator", or without " = " (and usually without a label).
void fraction(std::int16_t x, std::int16_t y, const QString& label, const QString& numerator,
              const QString& denominator, TextStyle style, Equals equals = Equals::Shown);
// Where a fraction with this numerator stands under one at aboveY with this denominator: y, or
// lower, so that the two stand half a line apart and read as two fractions.
std::int16_t fractionRowBelow(std::int16_t aboveY, std::int16_t y, const QString& aboveDenominator,
                              const QString& numerator, TextStyle style);
// Text with its sub( and sup( groups (PrintRichText).
void richText(std::int16_t x, std::int16_t y, const QString& text, TextStyle style);
// "label = √(numerator over denominator)" (PrintRootFraction).
void rootFraction(std::int16_t x, std::int16_t y, const QString& label, const QString& numerator,
                  const QString& denominator, TextStyle style, Equals equals = Equals::Shown);
// "label = 1 over (1/a + 1/b + 1/c)" (PrintReciprocalSum).
void reciprocalSum(std::int16_t x, std::int16_t y, const QString& label, const QString& a,
                   const QString& b, const QString& c, TextStyle style);
// A worked line: its fraction, then the rest of the line `gap` units after the fraction.
void workedLine(std::int16_t x, std::int16_t y, const WorkedLine& line, TextStyle style,
                std::int16_t gap = 10);
// Worked lines one under another, the first at (x, y), `spacing` units apart.
void workedLines(std::int16_t x, std::int16_t y, std::span<const WorkedLine> lines, TextStyle style,
                 std::int16_t spacing = 25);
// A phase-angle line (phaseAngleLine): its fraction, then the rest of the line as rich text (a
// further "tansup(-1)" reads tan with a raised -1), a bracket that closes "-(tan⁻¹" set close
// to the fraction.
void phaseAngleLine(std::int16_t x, std::int16_t y, const WorkedLine& line, TextStyle style);
// The x where the last text or fraction ended, plus a gap, in the caller's frame.
std::int16_t afterLast(double gap = 0);
// The width of a text printed in this style, with its sub( and sup( groups, in picture units.
std::int16_t textWidth(const QString& text, TextStyle style);
// The x of the current picture's right edge, in the caller's frame.
std::int16_t rightEdge();
// The y of the current picture's bottom edge, in the caller's frame (before YScale).
std::int16_t bottomEdge();
// Where a column of texts meant to start at x starts so that its widest text still ends
// inside the picture: x, or as far left as that needs.
std::int16_t columnInside(std::int16_t x, std::span<const QString> texts, TextStyle style);

void line(std::int16_t style, float x1, float y1, std::int16_t absolute, float x2, float y2,
          std::int32_t colour, const QString& option = {});
void circle(float style, float x, float y, float radius, std::int32_t colour, float startAngle = 0,
            float endAngle = 0, float aspect = 0);
// The mark of an angle from `fromDegrees` anticlockwise to `toDegrees` (DrawAngleMark): nothing
// for an angle of 0, the true arc for any other, from 0 degrees too.
void angleMark(float x, float y, float radius, std::int32_t colour, float fromDegrees,
               float toDegrees);
void macro(float x, float y, const QString& commands);
void dot(std::int16_t x, std::int16_t y, std::int32_t colour);
void dotLarge(std::int16_t x, std::int16_t y, std::int32_t colour);

// Any other drawing procedure (a symbol, a label arrow, or a window's own drawing procedure
// with the window first: `draw::step(&Inductance::DrawCoilWindings, this)`), called with its
// own arguments.
template <typename Procedure, typename... Arguments>
void step(Procedure&& procedure, Arguments&&... arguments) {
    vb::skipOnError([&] {
        std::invoke(std::forward<Procedure>(procedure), std::forward<Arguments>(arguments)...);
    });
}

} // namespace draw
