// The steps every symbol is drawn in: one drawing primitive each, at a point given relative to
// the symbol's anchor. Sums with the anchor are 16-bit and raise error 6 (Overflow) past
// -32768..32767, ending the symbol at that step with what it drew so far left on the picture.
#pragma once

#include <QString>
#include <cstdint>

namespace symbol_steps {

// The DrawLine and DrawCircle codes the symbols share: a solid line, a line's end given relative
// to its start, and a filled pie slice.
inline constexpr std::int16_t SolidLine = 0;
inline constexpr std::int16_t RelativeEnd = 0;
inline constexpr float FilledPie = -4;

// a / b, raising error 11 (Division by zero) when b is 0.
float divide(float a, float b);

// An anchor point (X, Y) in the caller's frame and the steps drawn relative to it.
class Anchor {
public:
    Anchor(std::int16_t x, std::int16_t y)
        : x_(x)
        , y_(y) {}

    // The anchor moved by (dx, dy), each coordinate a checked 16-bit sum.
    std::int16_t x(std::int64_t dx) const;
    std::int16_t y(std::int64_t dy) const;

    // A solid line from (a, b) by (dx, dy); thickLine is 2 wide.
    void line(std::int64_t a, std::int64_t b, float dx, float dy, std::int32_t colour) const;
    void thickLine(std::int64_t a, std::int64_t b, float dx, float dy, std::int32_t colour) const;
    // A rectangle w wide and h high with its top-left corner at (a, b): outlined, or filled in
    // the colour.
    void box(std::int64_t a, std::int64_t b, float w, float h, std::int32_t colour) const;
    void fill(std::int64_t a, std::int64_t b, float w, float h, std::int32_t colour) const;

    // Circles centred on (a, b), radius in picture units, angles in degrees.
    void circle(std::int64_t a, std::int64_t b, float r, std::int32_t colour) const;
    void arc(std::int64_t a, std::int64_t b, float r, std::int32_t colour, float startDegrees,
             float endDegrees) const;
    void disc(std::int64_t a, std::int64_t b, float r, std::int32_t colour) const;
    void outlinedDisc(std::int64_t a, std::int64_t b, float r, std::int32_t colour) const;
    void pie(std::int64_t a, std::int64_t b, float r, std::int32_t colour, float startDegrees,
             float endDegrees) const;

    // The pen-command string drawn from (a, b).
    void draw(std::int64_t a, std::int64_t b, const QString& commands) const;
    // Text with its top-left corner at (a, b), style 0.
    void text(std::int64_t a, std::int64_t b, const QString& text, std::int32_t colour,
              std::int16_t size, bool bold = false) const;

    void dot(std::int64_t a, std::int64_t b, std::int32_t colour) const;
    void largeDot(std::int64_t a, std::int64_t b, std::int32_t colour) const;
    // A filled wedge with its point at (a, b) spanning angle to angle + 45 degrees: it points
    // towards angle + 202.5 degrees.
    void arrowhead(std::int64_t a, std::int64_t b, float angleDegrees, std::int32_t colour,
                   std::int16_t size) const;

private:
    std::int16_t x_;
    std::int16_t y_;
};

// An arc whose centre lies (dx, dy) from the current drawing position (dy stretched by
// YScale); the centre becomes the current position. The thick one is 2 wide.
void steppedArc(float dx, float dy, float r, std::int32_t colour, float startDegrees,
                float endDegrees);
void steppedThickArc(float dx, float dy, float r, std::int32_t colour, float startDegrees,
                     float endDegrees);

// Moves the current drawing position of the picture by picture units.
void moveCurrentPoint(double dx, double dy);

} // namespace symbol_steps
