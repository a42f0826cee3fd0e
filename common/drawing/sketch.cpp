// The skipping drawing calls of the topic windows.
#include "common/drawing/sketch.h"

#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/fraction_layout.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_printing.h"
#include "common/shared_state.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

namespace draw {
namespace {

// The printing procedures get bold as -1 or 0 but underlining as 1 or 0, so each flag has its own
// conversion.
std::int16_t boldFlag(TextStyle style) {
    return style.bold ? -1 : 0;
}

std::int16_t underlineFlag(TextStyle style) {
    return style.underlined ? 1 : 0;
}

} // namespace

void text(std::int16_t x, std::int16_t y, const QString& text, TextStyle style) {
    vb::skipOnError([&] {
        PrintText(x, y, text, style.colour, style.size, boldFlag(style), underlineFlag(style));
    });
}

void textCentred(std::int16_t x, std::int16_t y, const QString& text, TextStyle style) {
    vb::skipOnError([&] {
        PrintTextCentred(x, y, text, style.colour, style.size, boldFlag(style),
                         underlineFlag(style));
    });
}

void inkCentred(std::int16_t x, std::int16_t y, const QString& text, TextStyle style) {
    vb::skipOnError([&] {
        vb::PictureBox& picture = TargetPicture();
        // The font is set before measuring because TextInkColumns reads the picture's current
        // font; measured first, the ink would be that of whatever was printed last.
        SetPrinterFont(picture, style.size, style.bold);
        const InkColumns ink = TextInkColumns(picture, TrimBlanks(text));
        // The middle of the ink is moved onto x: with x 100 and ink from 2 to 8 the text starts at
        // 95, so its glyphs cover 97 to 103.
        const double left = x - (ink.left + ink.right) / 2;
        PrintText(vb::CInt(left), y, text, style.colour, style.size, boldFlag(style),
                  underlineFlag(style));
    });
}

void textRight(std::int16_t x, std::int16_t y, const QString& text, TextStyle style) {
    vb::skipOnError([&] { PrintTextRight(x, y, text, style.colour, style.size, boldFlag(style)); });
}

void fraction(std::int16_t x, std::int16_t y, const QString& label, const QString& numerator,
              const QString& denominator, TextStyle style, Equals equals) {
    const std::int16_t equalsFlag = equals == Equals::Shown ? -1 : 0;
    vb::skipOnError([&] {
        PrintFraction(x, y, style.size, label, style.colour, equalsFlag, numerator, denominator,
                      boldFlag(style));
    });
}

std::int16_t fractionRowBelow(std::int16_t aboveY, std::int16_t y, const QString& aboveDenominator,
                              const QString& numerator, TextStyle style) {
    // Preset to y, so a failed measurement leaves the fraction on the row the caller asked for.
    std::int16_t row = y;
    vb::skipOnError([&] {
        row = FractionRowBelow(aboveY, y, style.size, boldFlag(style), aboveDenominator, numerator);
    });
    return row;
}

void richText(std::int16_t x, std::int16_t y, const QString& text, TextStyle style) {
    vb::skipOnError([&] { PrintRichText(x, y, text, style.colour, style.size, boldFlag(style)); });
}

void rootFraction(std::int16_t x, std::int16_t y, const QString& label, const QString& numerator,
                  const QString& denominator, TextStyle style, Equals equals) {
    const std::int16_t equalsFlag = equals == Equals::Shown ? -1 : 0;
    vb::skipOnError([&] {
        PrintRootFraction(x, y, style.size, label, style.colour, equalsFlag, numerator, denominator,
                          boldFlag(style));
    });
}

void reciprocalSum(std::int16_t x, std::int16_t y, const QString& label, const QString& a,
                   const QString& b, const QString& c, TextStyle style) {
    vb::skipOnError([&] {
        PrintReciprocalSum(x, y, style.size, label, style.colour, 0, a, b, c, boldFlag(style));
    });
}

void workedLine(std::int16_t x, std::int16_t y, const WorkedLine& line, TextStyle style,
                std::int16_t gap) {
    // Without a fraction the whole line is printed at x and gap plays no part.
    if (!line.hasFraction()) {
        text(x, y, line.text, style);
        return;
    }
    fraction(x, y, line.label, line.numerator, line.denominator, style,
             line.labelEquals ? Equals::Shown : Equals::Hidden);
    // afterLast reads the point where the fraction left off, so nothing else may print between the
    // two calls. If the fraction was skipped, the text still follows from wherever the current
    // point stands.
    text(afterLast(gap), y, line.text, style);
}

void workedLines(std::int16_t x, std::int16_t y, std::span<const WorkedLine> lines, TextStyle style,
                 std::int16_t spacing) {
    // With y 30 and spacing 25 the lines stand at 30, 55 and 80. Each keeps workedLine's default
    // gap after its fraction, since none is passed on.
    int lineY = y;
    for (const WorkedLine& line : lines) {
        workedLine(x, static_cast<std::int16_t>(lineY), line, style);
        lineY += spacing;
    }
}

// Unlike workedLine, this prints the fraction without asking hasFraction, so it is meant for lines
// that have one.
void phaseAngleLine(std::int16_t x, std::int16_t y, const WorkedLine& line, TextStyle style) {
    fraction(x, y, line.label, line.numerator, line.denominator, style,
             line.labelEquals ? Equals::Shown : Equals::Hidden);
    const bool closesBracket = line.text.startsWith(QLatin1Char(')'));
    richText(afterLast(closesBracket ? 4 : 10), y, line.text, style);
}

std::int16_t afterLast(double gap) {
    std::int16_t x = 0;
    // The gap is added before rounding, so its fractional part counts: 120.3 plus 0.4 gives 121,
    // not 120. If the sum does not fit 16 bits, the result stays 0.
    vb::skipOnError([&] { x = vb::CInt(TargetPicture().CurrentX() + gap); });
    return x;
}

std::int16_t textWidth(const QString& text, TextStyle style) {
    // A text that cannot be measured counts as 0 wide, so in columnInside it does not move the
    // column.
    std::int16_t width = 0;
    vb::skipOnError([&] { width = RichTextWidth(text, style.size, boldFlag(style)); });
    return width;
}

std::int16_t rightEdge() {
    std::int16_t x = 0;
    vb::skipOnError([&] {
        const vb::PictureBox& picture = TargetPicture();
        // Taking XOffset off turns the picture's own x into the caller's: a picture from 0 to 600
        // with an offset of 20 has its edge at 580.
        x = vb::CInt(picture.ScaleLeft() + picture.ScaleWidth() - XOffset);
    });
    return x;
}

std::int16_t bottomEdge() {
    std::int16_t y = 0;
    vb::skipOnError([&] {
        const vb::PictureBox& picture = TargetPicture();
        const double bottom = picture.ScaleTop() + picture.ScaleHeight();
        // Rounded down so that the row, once scaled, does not pass the edge: a bottom of 307 with
        // YScale 2 gives 153, which scales to 306, where 154 would give 308. A YScale of 0 or less
        // is not divided by.
        y = static_cast<std::int16_t>(std::floor(YScale > 0 ? bottom / YScale : bottom));
    });
    return y;
}

std::int16_t columnInside(std::int16_t x, std::span<const QString> texts, TextStyle style) {
    // A few units short of the edge: the measured width and the drawn ink differ by a pixel.
    constexpr int Margin = 4;
    std::int16_t widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, textWidth(text, style));
    // With the edge at 400 and a widest text of 90 the limit is 306, so an x of 320 moves to 306
    // and an x of 200 stays. The column only ever moves left.
    return static_cast<std::int16_t>(std::min<int>(x, rightEdge() - widest - Margin));
}

void line(std::int16_t style, float x1, float y1, std::int16_t absolute, float x2, float y2,
          std::int32_t colour, const QString& option) {
    // The guard covers one line, so when a segment of segmentChain fails its loop carries on with
    // the next.
    vb::skipOnError([&] { DrawLine(style, x1, y1, absolute, x2, y2, colour, option); });
}

void circle(float style, float x, float y, float radius, std::int32_t colour, float startAngle,
            float endAngle, float aspect) {
    vb::skipOnError([&] { DrawCircle(style, x, y, radius, colour, startAngle, endAngle, aspect); });
}

void angleMark(float x, float y, float radius, std::int32_t colour, float fromDegrees,
               float toDegrees) {
    vb::skipOnError([&] { DrawAngleMark(x, y, radius, colour, fromDegrees, toDegrees); });
}

void macro(float x, float y, const QString& commands) {
    vb::skipOnError([&] { DrawMacro(x, y, commands); });
}

// Dots take whole coordinates, unlike lines and circles: a float argument is cut to its whole
// part, 99.7 to 99, in the caller and before the guard begins.
void dot(std::int16_t x, std::int16_t y, std::int32_t colour) {
    vb::skipOnError([&] { DrawDot(x, y, colour); });
}

void dotLarge(std::int16_t x, std::int16_t y, std::int32_t colour) {
    vb::skipOnError([&] { DrawDotLarge(x, y, colour); });
}

} // namespace draw
