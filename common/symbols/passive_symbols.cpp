// Resistors, capacitors, inductors, battery, cell, earth, lamp, transformer, wattmeter and
// buzzer, drawn step by step from their anchor.
#include "common/symbols/passive_symbols.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/text_printing.h"
#include "common/format/double_result.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/symbol_steps.h"
#include "platform/forms/convert.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

using symbol_steps::Anchor;
using symbol_steps::moveCurrentPoint;
using symbol_steps::steppedArc;
using symbol_steps::steppedThickArc;

namespace {

using symbol_steps::SolidLine;
constexpr std::int16_t FromCurrentPoint = -2;
constexpr std::int16_t RelativeToCurrentPoint = -1;
using symbol_steps::RelativeEnd;
constexpr std::int16_t LabelSize = 7;

// The smallest electrolytic capacitor: from one microfarad on, a capacitor is drawn polarised.
constexpr double OneMicrofarad = 0.000001;

// A component without a value shows its name alone.
QString valueText(float value, QString (*formatter)(float)) {
    return value == 0 ? QString() : formatter(value);
}

// A capacitance worked in double reads as the Single it is held as where a Single can hold it,
// and in exponent form beyond or below a Single's range (1.591549E+59F), never as undefined.
QString capacitanceText(double value) {
    if (value == 0)
        return {};
    if (std::isfinite(value) && !fitsSingle(value))
        return FormatCapacitance(value);
    return FormatCapacitance(static_cast<float>(value));
}

// The resistor body is held as a 16-bit colour number: black and grey resistors get the
// button-face colour.
std::int16_t resistorBodyColour(std::int32_t colour) {
    const std::int16_t body = vb::checkedInteger(colour);
    return body == 0 || body == 8 ? std::int16_t{ButtonFace} : body;
}

// A label with markup centred on (cx, y) from the anchor, size 7.
void centredLabel(const Anchor& at, int cx, int y, const QString& label, std::int32_t colour) {
    const std::int16_t width = RichTextWidth(label, LabelSize, 0);
    const std::int16_t left = vb::CInt(at.x(cx) - width / 2.0);
    PrintRichText(left, at.y(y), label, colour, LabelSize, std::int16_t{0});
}

void centredValue(const Anchor& at, int cx, int y, const QString& text, std::int32_t colour,
                  std::int16_t size = LabelSize) {
    PrintTextCentred(at.x(cx), at.y(y), text, colour, size, 0, 0);
}

// A line from the current drawing position by (dx, dy), dy stretched by YScale.
void lineFromCurrentPoint(float dx, float dy) {
    DrawLine(FromCurrentPoint, 0, 0, RelativeEnd, dx, dy, Black, QString());
}

// A resistor drawn in white is a blank body on the white picture (a variable resistor's track,
// named beside it by its window): a name and value in white would show nothing, so none is
// printed.
bool labelShows(std::int32_t colour) {
    return colour != White;
}

// The standing resistor's leads and body; whether its labels are printed.
bool standingResistorBody(const Anchor& at, std::int32_t colour) {
    const std::int16_t body = resistorBodyColour(colour);
    at.line(0, 0, 0, 12, Black);
    at.fill(-8, 12, 16, 32, body);
    at.box(-8, 12, 16, 32, Grey);
    at.line(0, 44, 0, 12, Black);
    return labelShows(colour);
}

// The standing resistor with its name and value text to its right.
void standingResistorLabelledRight(const Anchor& at, const QString& name, std::int32_t colour,
                                   const QString& value) {
    if (!standingResistorBody(at, colour))
        return;
    at.text(11, 16, "R" + name, colour, LabelSize);
    at.text(11, 26, value, colour, LabelSize);
}

} // namespace

namespace {

// The lying resistor's leads and body, its label above and its value text below.
void lyingResistor(const Anchor& at, const QString& name, std::int32_t colour,
                   const QString& value) {
    const std::int16_t body = resistorBodyColour(colour);
    at.line(0, 0, 14, 0, Black);
    at.fill(14, -6, 42, 12, body);
    at.box(14, -6, 42, 12, Grey);
    at.line(57, 0, 13, 0, Black);
    if (!labelShows(colour))
        return;
    centredLabel(at, 37, -18, "R" + name, colour);
    centredValue(at, 37, 7, value, colour);
}

} // namespace

void DrawResistorH(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                   float Value) {
    lyingResistor(Anchor(X, Y), Name, Colour, valueText(Value, FormatResistance));
}

void DrawResistorHDouble(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                         double Value) {
    const QString value = Value == 0          ? QString()
                          : fitsSingle(Value) ? FormatResistance(static_cast<float>(Value))
                                              : FormatResistance(Value);
    lyingResistor(Anchor(X, Y), Name, Colour, value);
}

void DrawResistorV(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                   float Value) {
    standingResistorLabelledRight(Anchor(X, Y), Name, Colour, valueText(Value, FormatResistance));
}

void DrawResistorVDouble(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                         double Value) {
    const QString value = Value == 0 ? QString() : FormatResistance(Value);
    standingResistorLabelledRight(Anchor(X, Y), Name, Colour, value);
}

void DrawResistorVLabelsLeft(std::int16_t X, std::int16_t Y, const QString& Name,
                             std::int32_t Colour, float Value) {
    const Anchor at(X, Y);
    const QString value = valueText(Value, FormatResistance);
    if (!standingResistorBody(at, Colour))
        return;
    // As far left of the body as the right-hand labels stand right of it.
    PrintTextRight(at.x(-11), at.y(16), "R" + Name, Colour, LabelSize, std::int16_t{0});
    PrintTextRight(at.x(-11), at.y(26), value, Colour, LabelSize, std::int16_t{0});
}

std::int16_t StandingResistorLabelWidth(const QString& Name, float Value) {
    const QString value = valueText(Value, FormatResistance);
    return std::max(RichTextWidth("R" + Name, LabelSize, 0), RichTextWidth(value, LabelSize, 0));
}

void DrawCapacitorH(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                    double Value, std::int16_t Reversed) {
    const Anchor at(X, Y);
    const QString value = capacitanceText(Value);
    const std::int32_t plate = Colour == 0 ? Grey : Colour;
    // The gap between the plates is painted white, where the caller's wire may pass.
    at.fill(22, -7, 10, 15, White);
    at.line(0, 0, 19, 0, Black);
    at.line(32, 0, 19, 0, Black);
    if (Value < OneMicrofarad) {
        at.fill(19, -7, 4, 15, plate);
        at.fill(28, -7, 4, 15, plate);
    } else if (Reversed != 0) {
        // The hollow plate is the positive one; "+" stands beside it.
        at.fill(19, -7, 4, 15, White);
        at.box(19, -7, 4, 15, plate);
        at.fill(28, -7, 4, 15, plate);
        at.text(10, -10, QStringLiteral("+"), Black, LabelSize);
    } else {
        at.fill(19, -7, 4, 15, Colour);
        at.fill(28, -7, 4, 15, White);
        at.box(28, -7, 4, 15, Colour);
        at.text(37, -10, QStringLiteral("+"), Black, LabelSize);
    }
    centredLabel(at, 27, -20, "C" + Name, Colour);
    centredValue(at, 27, 10, value, Colour);
}

namespace {

// The leads and plates of a capacitor standing from the anchor, electrolytic from 1 microfarad.
void drawStandingCapacitor(const Anchor& at, std::int32_t Colour, float Value) {
    if (Value < static_cast<float>(OneMicrofarad)) {
        at.line(0, 0, 0, 23, Black);
        at.line(0, 33, 0, 23, Black);
        at.fill(-10, 22, 20, 4, Colour);
        at.fill(-10, 30, 20, 4, Colour);
    } else {
        at.line(0, 0, 0, 22, Black);
        at.line(0, 33, 0, 23, Black);
        at.fill(-10, 22, 20, 4, White);
        at.box(-10, 22, 20, 4, Colour);
        at.fill(-10, 30, 20, 4, Colour);
        at.text(5, 12, QStringLiteral("+"), Colour, LabelSize);
    }
}

} // namespace

void DrawCapacitorV(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                    float Value) {
    const Anchor at(X, Y);
    const QString value = valueText(Value, FormatCapacitance);
    drawStandingCapacitor(at, Colour, Value);
    at.text(15, 20, "C" + Name, Colour, LabelSize);
    at.text(15, 28, value, Colour, LabelSize);
}

void DrawCapacitorVLabelsLeft(std::int16_t X, std::int16_t Y, const QString& Name,
                              std::int32_t Colour, float Value) {
    const Anchor at(X, Y);
    const QString value = valueText(Value, FormatCapacitance);
    drawStandingCapacitor(at, Colour, Value);
    PrintTextRight(at.x(-15), at.y(20), "C" + Name, Colour, LabelSize, std::int16_t{0});
    PrintTextRight(at.x(-15), at.y(28), value, Colour, LabelSize, std::int16_t{0});
}

namespace {

// The three loops of a lying inductor, its label above and its value text on the loops.
void lyingInductor(const Anchor& at, const QString& name, std::int32_t colour,
                   const QString& value) {
    at.line(0, 0, 15, 0, Black);
    moveCurrentPoint(-8, 0);
    for (int loop = 0; loop < 3; ++loop)
        steppedThickArc(16, 0, 8, colour, 1, 185);
    moveCurrentPoint(9, 0);
    lineFromCurrentPoint(12, 0);
    const QString label = vb::Val(name) == 0 ? QStringLiteral("L") : "L" + name;
    centredLabel(at, 40, -17, label, colour);
    centredValue(at, 40, 0, value, colour);
}

} // namespace

void DrawInductorH(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                   float Value) {
    lyingInductor(Anchor(X, Y), Name, Colour, valueText(Value, FormatInductance));
}

void DrawInductorHDouble(std::int16_t X, std::int16_t Y, const QString& Name, std::int32_t Colour,
                         double Value) {
    const QString value = Value == 0 ? QString() : FormatInductance(Value);
    lyingInductor(Anchor(X, Y), Name, Colour, value);
}

void DrawInductorV(std::int16_t X, std::int16_t Y, std::int16_t LabelLeft, const QString& Name,
                   std::int16_t Turns, std::int32_t Colour, float Value) {
    const Anchor at(X, Y);
    const QString value = valueText(Value, FormatInductance);
    at.line(0, 0, 0, 12, Black);
    moveCurrentPoint(0, -7);
    for (int loop = 0; loop < Turns; ++loop)
        steppedThickArc(0, 11, 7, Colour, 270, 90);
    moveCurrentPoint(0, 8);
    const bool left = LabelLeft != 0;
    lineFromCurrentPoint(0, left ? 10 : 11);
    const int labelX = left ? -30 : 12;
    at.text(labelX, 20, "L" + Name, Colour, LabelSize);
    at.text(labelX, 28, value, Colour, LabelSize);
}

void DrawBattery(std::int16_t X, std::int16_t Y, std::int16_t Cells, std::int16_t PositiveUp) {
    const Anchor at(X, vb::checkedInteger(Y - 4));
    at.line(0, 0, 0, vb::checkedInteger(15 * Cells), Black);
    const QString minus = QStringLiteral("-");
    const QString plus = QStringLiteral("+");
    if (PositiveUp == 0) {
        at.text(10, -7, minus, Black, 10, true);
        for (int i = 1; i <= Cells; ++i) {
            // Each cell breaks the stem, then a short negative and a long positive plate.
            at.fill(-8, 2 + 10 * i, 16, 2, White);
            at.fill(-8, 10 * i, 16, 2, Grey);
            at.fill(-13, 5 + 10 * i, 26, 2, Magenta);
        }
        at.text(10, 5 + vb::checkedInteger(11 * Cells), plus, LightRed, 10, true);
    } else {
        at.text(10, -7, plus, LightRed, 10, true);
        for (int i = 1; i <= Cells; ++i) {
            at.fill(-8, 2 + 10 * i, 16, 3, White);
            at.fill(-13, 10 * i, 26, 2, Magenta);
            at.fill(-8, 5 + 10 * i, 16, 2, Grey);
        }
        at.text(10, vb::checkedInteger(11 * Cells), minus, Black, 10, true);
    }
}

void DrawCell(std::int16_t X, std::int16_t Y, const QString& Label) {
    const Anchor at(X, Y);
    at.fill(0, 0, 100, 45, Grey);
    at.fill(5, 5, 90, 20, ButtonFace);
    at.line(5, 5, 90, 0, Black);
    at.line(5, 5, 0, 20, Black);
    at.line(5, 25, 90, 0, White);
    at.line(95, 5, 0, 20, White);
    at.text(70, 26, QStringLiteral("+"), LightRed, 10, true);
    at.text(20, 26, QStringLiteral("-"), Black, 10, true);
    // The reading ends 3 units inside the window: its last letter clear of the white edge.
    PrintTextRight(at.x(92), at.y(10), Label, Black, 8, std::int16_t{-1});
}

void DrawEarth(std::int16_t X, std::int16_t Y) {
    const Anchor at(X, Y);
    at.line(0, 0, 0, 10, Black);
    at.fill(-12, 10, 24, 4, Black);
}

void DrawLamp(std::int16_t X, std::int16_t Y, std::int32_t Colour) {
    const Anchor at(X, Y);
    at.outlinedDisc(0, 0, 14, Colour);
    at.line(-8, -8, 16, 16, LightBlue);
    at.line(8, -8, -16, 16, LightBlue);
    at.text(-42, -5, QStringLiteral("LP1"), LightBlue, 8, true);
}

void DrawTransformer(std::int16_t X, std::int16_t Y, const QString& Name, std::int16_t Turns,
                     std::int32_t LabelColour) {
    const Anchor at(X, Y);
    // One winding: its upper lead, Turns half-loops bulging from startDegrees round to
    // endDegrees, and its lower lead from 6 units below the last loop's centre.
    const auto winding = [&](int leadX, float startDegrees, float endDegrees) {
        at.line(leadX, 0, 0, 12, Black);
        lineFromCurrentPoint(0, -5);
        for (int loop = 0; loop < Turns; ++loop)
            steppedArc(0, 11, 7, Black, startDegrees, endDegrees);
        // The primitive adds XOffset to the first step, so it is taken off here.
        DrawLine(RelativeToCurrentPoint, vb::checkedInteger(-std::int64_t{XOffset}), 6, RelativeEnd,
                 0, 12, Black, QString());
    };
    winding(0, 270, 90);
    const std::int16_t coreLength = vb::checkedInteger(11 * Turns);
    for (const int i : {1, 5, 9, 13})
        at.line(11 + i, 12, 0, coreLength, Black);
    winding(35, 90, 270);
    at.text(6, -10, "T" + Name, LabelColour, 8);
}

void DrawWattmeter(std::int16_t X, std::int16_t Y, float Current, float Voltage) {
    // The values as their fields show them: 99999999999 A is 100000000000, not the 99999997952
    // its Single holds.
    DrawWattmeterDouble(X, Y, vb::asShown(Current), vb::asShown(Voltage));
}

void DrawWattmeterDouble(std::int16_t X, std::int16_t Y, double Current, double Voltage) {
    const Anchor at(X, Y);
    at.outlinedDisc(0, 0, 50, vb::rgb(240, 161, 243));
    // A coil on the line y: a lead in, three half-loops standing above the line, a lead out
    // starting 9 units right of the last loop's centre.
    const auto coil = [&](int y) {
        at.line(-45, y, 22, 0, Black);
        moveCurrentPoint(-7, 0);
        for (int loop = 0; loop < 3; ++loop)
            steppedArc(15, 0, 8, Magenta, 0, 185);
        const float leadX = static_cast<float>(TargetPicture().CurrentX() + 9 - XOffset);
        DrawLine(SolidLine, leadX, at.y(y), RelativeEnd, 21, 0, Black, QString());
    };
    coil(-14);
    // In double: a product of two Singles can overflow a Single while it is finite.
    const double reading = Current * Voltage;
    // Midway between the upper coil's line and the lower coil's loops, a visible gap from each.
    centredValue(at, 0, -10, FormatPower(reading), Magenta, 8);
    at.line(-46, -14, 0, 27, Black);
    coil(13);
    at.dot(-46, -14, Magenta);
    at.dot(47, -14, Magenta);
    at.dot(47, 13, Magenta);
    centredValue(at, 0, 17, QStringLiteral("Wattmeter"), Black, 8);
}

void DrawBuzzer(std::int16_t X, std::int16_t Y) {
    const Anchor at(X, Y);
    at.draw(0, 0, QStringLiteral("c4 d20 r30 bd20 l30 d22"));
    at.circle(52, 30, 26, Red);
    at.fill(50, 10, 5, 40, Black);
    // Its name is wider than the room right of the bar: it stands centred under the circle.
    at.text(40, 58, QStringLiteral("WD1"), Red, 8, true);
    at.text(10, 5, QStringLiteral("+"), Black, 8, true);
    at.text(10, 40, QStringLiteral("-"), Black, 8, true);
}
