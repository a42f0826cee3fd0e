// The anchor-relative drawing steps the symbol procedures are written in.
#include "common/symbols/symbol_steps.h"

#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/text_printing.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

namespace symbol_steps {

namespace {

// The other DrawLine and DrawCircle codes the steps use.
constexpr std::int16_t LineWidth2 = 12;
constexpr float PlainCircle = 0;
// With the stepped codes, DrawCircle's centre arguments are offsets from the current drawing
// position, so these codes never go with coordinates from an Anchor.
constexpr float SteppedCircle = -1;
constexpr float FilledDisc = -2;
constexpr float OutlinedDisc = -3;
constexpr float SteppedThickCircle = -6;

} // namespace

// The divisor is tested first because a float division by zero would not fail: it would give
// infinity or NaN, which would then run on into coordinates.
float divide(float a, float b) {
    if (b == 0)
        throw vb::Error(vb::ErrorNumber::DivisionByZero);
    return a / b;
}

// The sum is formed in 64 bits, so the narrowing check sees its true value: 32760 moved by 10
// gives 32770 and raises the error instead of wrapping to -32766.
std::int16_t Anchor::x(std::int64_t dx) const {
    return vb::checkedInteger(x_ + dx);
}

std::int16_t Anchor::y(std::int64_t dy) const {
    return vb::checkedInteger(y_ + dy);
}

// Only the start point is a checked whole number; dx and dy pass through as floats and keep their
// fractions. Both start coordinates are worked out before DrawLine is entered, so an overflow
// draws nothing of this step.
void Anchor::line(std::int64_t a, std::int64_t b, float dx, float dy, std::int32_t colour) const {
    DrawLine(SolidLine, x(a), y(b), RelativeEnd, dx, dy, colour, QString());
}

void Anchor::thickLine(std::int64_t a, std::int64_t b, float dx, float dy,
                       std::int32_t colour) const {
    DrawLine(LineWidth2, x(a), y(b), RelativeEnd, dx, dy, colour, QString());
}

void Anchor::box(std::int64_t a, std::int64_t b, float w, float h, std::int32_t colour) const {
    DrawLine(SolidLine, x(a), y(b), RelativeEnd, w, h, colour, QStringLiteral("B"));
}

// w and h are extents, not a second corner: a = -2 with w = 30 runs from X - 2 to X + 28.
void Anchor::fill(std::int64_t a, std::int64_t b, float w, float h, std::int32_t colour) const {
    DrawLine(SolidLine, x(a), y(b), RelativeEnd, w, h, colour, QStringLiteral("BF"));
}

void Anchor::circle(std::int64_t a, std::int64_t b, float r, std::int32_t colour) const {
    DrawCircle(PlainCircle, x(a), y(b), r, colour, 0, 0, 0.0f);
}

// The degrees become radians here, so callers must not convert them first.
void Anchor::arc(std::int64_t a, std::int64_t b, float r, std::int32_t colour, float startDegrees,
                 float endDegrees) const {
    DrawCircle(PlainCircle, x(a), y(b), r, colour, vb::radiansFromDegrees(startDegrees),
               vb::radiansFromDegrees(endDegrees), 0.0f);
}

void Anchor::disc(std::int64_t a, std::int64_t b, float r, std::int32_t colour) const {
    DrawCircle(FilledDisc, x(a), y(b), r, colour, 0, 0, 0.0f);
}

void Anchor::outlinedDisc(std::int64_t a, std::int64_t b, float r, std::int32_t colour) const {
    DrawCircle(OutlinedDisc, x(a), y(b), r, colour, 0, 0, 0.0f);
}

void Anchor::pie(std::int64_t a, std::int64_t b, float r, std::int32_t colour, float startDegrees,
                 float endDegrees) const {
    DrawCircle(FilledPie, x(a), y(b), r, colour, vb::radiansFromDegrees(startDegrees),
               vb::radiansFromDegrees(endDegrees), 0.0f);
}

void Anchor::draw(std::int64_t a, std::int64_t b, const QString& commands) const {
    DrawMacro(x(a), y(b), commands);
}

void Anchor::text(std::int64_t a, std::int64_t b, const QString& text, std::int32_t colour,
                  std::int16_t size, bool bold) const {
    // The flag is passed on as -1 for true, as in Visual Basic, and 0 for false.
    PrintText(x(a), y(b), text, colour, size,
              std::int16_t{bold ? std::int16_t{-1} : std::int16_t{0}}, 0);
}

void Anchor::dot(std::int64_t a, std::int64_t b, std::int32_t colour) const {
    DrawDot(x(a), y(b), colour);
}

void Anchor::largeDot(std::int64_t a, std::int64_t b, std::int32_t colour) const {
    DrawDotLarge(x(a), y(b), colour);
}

// Unlike in arc and pie, the angle is handed on in degrees.
void Anchor::arrowhead(std::int64_t a, std::int64_t b, float angleDegrees, std::int32_t colour,
                       std::int16_t size) const {
    DrawArrowHeadAt(x(a), y(b), angleDegrees, colour, size);
}

// Each call shifts the starting point of the next: two calls with dx = 10 centre their arcs 10 and
// 20 from the first position.
void steppedArc(float dx, float dy, float r, std::int32_t colour, float startDegrees,
                float endDegrees) {
    DrawCircle(SteppedCircle, dx, dy, r, colour, vb::radiansFromDegrees(startDegrees),
               vb::radiansFromDegrees(endDegrees), 0.0f);
}

void steppedThickArc(float dx, float dy, float r, std::int32_t colour, float startDegrees,
                     float endDegrees) {
    DrawCircle(SteppedThickCircle, dx, dy, r, colour, vb::radiansFromDegrees(startDegrees),
               vb::radiansFromDegrees(endDegrees), 0.0f);
}

// Nothing is drawn, and dy is added as it stands, without the YScale stretch of the stepped arcs.
void moveCurrentPoint(double dx, double dy) {
    vb::PictureBox& picture = TargetPicture();
    picture.SetCurrentX(picture.CurrentX() + dx);
    picture.SetCurrentY(picture.CurrentY() + dy);
}

} // namespace symbol_steps
