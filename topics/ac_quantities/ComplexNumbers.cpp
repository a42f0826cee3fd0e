// The complex numbers topic window: its sub-topic table, the Argand diagrams, the circuit
// figures and their worked lines.
#include "topics/ac_quantities/ComplexNumbers.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/ac_quantities/ComplexNumbersNotes.h"
#include "topics/ac_quantities/ac_page_text.h"
#include "topics/ac_quantities/complex_numbers_calculations.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

constexpr std::int16_t RealPartFlag = 0;
constexpr std::int16_t ImaginaryPartFlag = -1;
constexpr std::int16_t CircuitValuesSubTopic = 7;

// A complex number's vector from the origin; a number of no size, one no finite scale can
// draw, or one drawn shorter than a unit beside a far larger one, has none: its projection
// lines and part labels would only pile up on the axes at the origin.
bool hasVector(float scale, float amplitude) {
    const float length = scale * amplitude;
    return std::isfinite(length) && std::abs(length) >= 1;
}

void drawVector(std::int16_t x, std::int16_t y, float scale, float amplitude, float angle,
                const QString& realText, const QString& imaginaryText, std::int32_t colour) {
    if (hasVector(scale, amplitude))
        draw::step(DrawArgandVector, x, y, scale, amplitude, angle, realText, imaginaryText,
                   colour);
}

// An axis's name at its usual place, or at its other place beside the axis where a vector or
// a projection runs through the usual one.
void nameAxis(std::int16_t x, std::int16_t y, std::int16_t otherX, std::int16_t otherY,
              const QString& name) {
    const auto clear = [&](std::int16_t atX, std::int16_t atY) {
        std::optional<std::int16_t> row;
        draw::step([&] { row = ClearTextRow(atX, atY, name, 8, 0, 0, 1, 0); });
        return row.has_value();
    };
    if (!clear(x, y) && clear(otherX, otherY))
        draw::text(otherX, otherY, name, boldText(Black));
    else
        draw::text(x, y, name, boldText(Black));
}

// A number's vector on the Argand diagram about (200, 140), with the texts of its parts.
struct ArgandVector {
    float scale;
    float amplitude;
    float angle;
    QString realText;
    QString imaginaryText;
    std::int32_t colour;
};

// The vectors of the Argand diagram: every vector's lines first, then the axes' names and each
// vector's part labels, so that no vector or projection runs through a label set before it.
// The names stand beside the axes' ends, off the lines, where a vector along an axis (90°, or a
// real number) does not run through them; on the axis's other side where a projection does.
void drawArgandVectors(const std::vector<ArgandVector>& vectors) {
    for (const ArgandVector& v : vectors) {
        if (hasVector(v.scale, v.amplitude))
            draw::step(DrawArgandVectorLines, 200, 140, v.scale, v.amplitude, v.angle, v.colour);
    }
    nameAxis(206, 32, 180, 32, QStringLiteral("+j"));
    nameAxis(206, 236, 180, 236, QStringLiteral("-j"));
    nameAxis(64, 124, 64, 144, QStringLiteral("-r"));
    nameAxis(306, 124, 306, 144, QStringLiteral("+r"));
    for (const ArgandVector& v : vectors) {
        if (hasVector(v.scale, v.amplitude))
            draw::step(LabelArgandVector, 200, 140, v.scale, v.amplitude, v.angle, v.realText,
                       v.imaginaryText, v.colour);
    }
}

// The room of the Argand diagram about its origin (200, 140), in drawing units: up to the
// picture's top, down to the rules under the diagram, right to the column of texts.
constexpr double ArgandRoomUp = 135;
constexpr double ArgandRoomDown = 125;
constexpr double ArgandRoomRight = 195;
constexpr double ArgandOriginX = 200;

// A number drawn on the Argand diagram, with the text of its real part.
struct ArgandNumber {
    float amplitude;
    float angle;
    QString realText;
};

// The width of a vector's real-part label, printed bracketed at size 8.
double realLabelWidth(const QString& realText) {
    const QString label = realText.startsWith(QLatin1Char('('))
                              ? realText
                              : QLatin1Char('(') + realText + QLatin1Char(')');
    return draw::textWidth(label, plainText(Black));
}

// The scale, no larger than `scale`, at which each number's tip and the label beside its real
// part stay within the diagram's room: a number far larger than the others would otherwise
// run off the picture or over the texts around the diagram.
float scaleWithinArgandRoom(float scale, std::initializer_list<ArgandNumber> numbers,
                            double roomRight = ArgandRoomRight) {
    double fitted = scale;
    const auto limit = [&](double extent, double room) {
        if (extent > 0 && room > 0 && extent * fitted > room)
            fitted = room / extent;
    };
    const double roomLeft = ArgandOriginX + XOffset - 3;
    for (const ArgandNumber& number : numbers) {
        const double real = double(number.amplitude) * vb::cosDegrees(number.angle);
        const double imaginary =
            double(number.amplitude) * vb::sinDegrees(number.angle) / double(YScale);
        const double labelRoom = realLabelWidth(number.realText) + 2;
        if (real > 0)
            limit(real, roomRight - labelRoom);
        else
            limit(-real, roomLeft - labelRoom);
        limit(imaginary, ArgandRoomUp);
        limit(-imaginary, ArgandRoomDown);
    }
    return static_cast<float>(fitted);
}

// The width of a polar form line as PrintPolarForm prints it: the text, the angle sign and
// the angle.
int polarFormWidth(const QString& amplitudeText, const QString& angleText, TextStyle style) {
    constexpr int AngleSignRoom = 8;
    return draw::textWidth(QStringLiteral("Polar form = ") + amplitudeText, style) + AngleSignRoom +
           draw::textWidth(angleText, style);
}

// Text at (x, y) in a smaller size, down to 6, where at its own size it would run past the
// picture's right edge.
void textWithinRightEdge(std::int16_t x, std::int16_t y, const QString& text, TextStyle style) {
    const int right = draw::rightEdge() - 2;
    while (style.size > 6 && x + draw::textWidth(text, style) > right)
        --style.size;
    draw::text(x, y, text, style);
}

// How a component's voltage arrow sets its label: centred on the arrow (-1), or starting at it
// (0) where centred it would run into the component's value printed at valueX, size 7.
std::int16_t arrowLabelCentring(float arrowX, const QString& label, float valueX,
                                const QString& value) {
    const std::int16_t labelWidth = draw::textWidth(label, plainText(Black));
    const std::int16_t valueWidth = draw::textWidth(value, plainText(Black, 7));
    return arrowX - labelWidth / 2.0f < valueX + valueWidth + 3 ? 0 : -1;
}

CorrectedValue correctReactivePart(double entered) {
    const ComplexPartCorrection corrected = correctedReactivePart(static_cast<float>(entered));
    return {corrected.value, corrected.messages};
}

// What the addition and the subtraction draw differently.
struct SumColours {
    std::int32_t first;
    std::int32_t second;
    std::int32_t result;
    std::int32_t polar;
};

// What the multiplication and the division draw differently: for A, B and the result, the
// colours of the amplitude line, the phase line, the rectangular line and the vector.
struct ProductColours {
    std::int32_t a[4];
    std::int32_t b[4];
    std::int32_t result[4];
};

} // namespace

ComplexNumbers::ComplexNumbers()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("COMPLEX NUMBERS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit}) {
    using namespace ComplexNumbersNotes;
    const auto decimal = [](const QString& caption, float& variable) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::DecimalNumber,
                         .variable = variable,
                         .format = plainDecimal};
    };
    // The reactance divides by the frequency (and by the capacitance).
    const auto frequency = [](float& variable) {
        return ValuePair{.caption = QStringLiteral("Frequency F"),
                         .quantity = Quantity::Frequency,
                         .variable = variable,
                         .format = frequencyField,
                         .above = 0};
    };
    const std::vector<ValuePair> rectangularPairs{
        decimal(QStringLiteral("1st Real"), values.FirstReal),
        decimal(QStringLiteral("1st Imaginary"), values.FirstImaginary),
        decimal(QStringLiteral("2nd Real"), values.SecondReal),
        decimal(QStringLiteral("2nd Imaginary"), values.SecondImaginary),
    };
    const std::vector<ValuePair> polarPairs{
        {QStringLiteral("Polar Amp A"), Quantity::Voltage, values.AmplitudeA},
        {QStringLiteral("Phase Angle A"), Quantity::Angle, values.AngleA},
        {QStringLiteral("Polar Amp B"), Quantity::Voltage, values.AmplitudeB},
        {QStringLiteral("Phase Angle B"), Quantity::Angle, values.AngleB},
    };
    // Dividing by B divides by its amplitude.
    std::vector<ValuePair> dividedPolarPairs = polarPairs;
    dividedPolarPairs[2].nonZero = true;
    // The impedance's real part is a resistance: none, or a negative one, is refused, and the
    // field keeps the part in force.
    ValuePair resistivePart = decimal(QStringLiteral("Z r"), values.RealPart);
    resistivePart.above = 0;
    ValuePair reactivePart = decimal(QStringLiteral("Z j"), values.ImaginaryPart);
    reactivePart.correction = correctReactivePart;
    setSubTopics({
        {.heading = QStringLiteral("Polar to Rectangular Number Conversion."),
         .draw = procedure(&ComplexNumbers::PolarToRectangular),
         .values = {{QStringLiteral("Polar Amplitude"), Quantity::Voltage, values.PolarAmplitude},
                    {QStringLiteral("Phase Angle"), Quantity::Angle, values.PolarAngle}},
         .notes = ComplexNumbersNotes::PolarToRectangular},
        {.heading = QStringLiteral("Rectangular to Polar Form."),
         .draw = procedure(&ComplexNumbers::RectangularToPolar),
         .values = {decimal(QStringLiteral("Real"), values.RealPart),
                    decimal(QStringLiteral("Imaginary"), values.ImaginaryPart)},
         .notes = ComplexNumbersNotes::RectangularToPolar},
        {.heading = QStringLiteral("Rectangular Addition."),
         .draw = procedure(&ComplexNumbers::RectangularAddition),
         .values = rectangularPairs,
         .notes = ComplexNumbersNotes::RectangularAddition},
        {.heading = QStringLiteral("Rectangular Subtraction."),
         .draw = procedure(&ComplexNumbers::RectangularSubtraction),
         .values = rectangularPairs,
         .notes = ComplexNumbersNotes::RectangularSubtraction},
        {.heading = QStringLiteral("Complex Number Multiplication."),
         .draw = procedure(&ComplexNumbers::ComplexMultiplication),
         .values = polarPairs,
         .notes = Multiplication},
        {.heading = QStringLiteral("Complex Number Division."),
         .draw = procedure(&ComplexNumbers::ComplexDivision),
         .values = dividedPolarPairs,
         .notes = Division},
        {.heading = QStringLiteral("RC Series in Complex Form."),
         .draw = procedure(&ComplexNumbers::RCSeriesComplexForm),
         .values = {{QStringLiteral("V"), Quantity::Voltage, values.CircuitVoltage},
                    {QStringLiteral("Resistor R"), Quantity::Resistance, values.CircuitResistance},
                    {.caption = QStringLiteral("Capacitor C"),
                     .quantity = Quantity::Capacitance,
                     .variable = values.CircuitCapacitance,
                     .above = 0},
                    frequency(values.CircuitFrequency)},
         .notes = RcSeries,
         .calcboxHeight = 234},
        {.heading = QStringLiteral("Circuit Values from Complex Numbers."),
         .draw = procedure(&ComplexNumbers::CircuitValuesFromComplex),
         .values = {{QStringLiteral("V"), Quantity::Voltage, values.CircuitVoltage},
                    frequency(values.CircuitFrequency),
                    resistivePart,
                    reactivePart},
         .notes = CircuitValues,
         .setUp = procedure(&ComplexNumbers::setUpCircuitValues)},
    });
}

void ComplexNumbers::setUpCircuitValues() {
    // The impedance's real part is a resistance: its default is positive here.
    values.RealPart = 2.6f;
}

// ---- the shared procedures ----

void ComplexNumbers::FormatComplexPart(float Value, QString& Result, std::int16_t Part) const {
    if (Part == RealPartFlag)
        Result = complexRealText(Value);
    else if (Part == ImaginaryPartFlag)
        Result = complexImaginaryText(Value);
}

void ComplexNumbers::PrintPolarForm(std::int16_t X, std::int16_t Y, const QString& AmplitudeText,
                                    const QString& AngleText, TextStyle style) {
    draw::text(X, Y, QStringLiteral("Polar form = ") + AmplitudeText, style);
    const std::int16_t end = draw::afterLast();
    // The angle sign: a stroke down to the left and one along the bottom, the angle above it.
    draw::macro(end + 6, Y,
                QStringLiteral("c") + NumText(style.colour) + QStringLiteral(" m-5,15 r20"));
    draw::text(static_cast<std::int16_t>(end + 8), Y, AngleText, style);
}

void ComplexNumbers::DrawArgandAxes() {
    draw::line(0, 75, 140, 0, 240, 0, Black);
    draw::line(0, 200, 40, 0, 0, 200, Black);
}

void ComplexNumbers::drawCircuitArgandAxes() {
    draw::line(0, 325, 220, 0, 210, 0, Black);
    draw::line(0, 430, 140, 0, 0, 160, Black);
    draw::text(430, 125, QStringLiteral("+j"), boldText(Black));
    draw::text(430, 300, QStringLiteral("-j"), boldText(Black));
    draw::text(315, 210, QStringLiteral("-r"), boldText(Black));
    draw::text(535, 210, QStringLiteral("+r"), boldText(Black));
    draw::text(490, 130, QStringLiteral("Rectangular"), plainText(Black));
    draw::text(490, 140, QStringLiteral("form."), plainText(Black));
}

// ---- polar and rectangular forms ----

void ComplexNumbers::PolarToRectangular() {
    const float A = values.PolarAmplitude;
    const float theta = values.PolarAngle;
    DrawArgandAxes();
    QString at;
    FormatComplexPart(A, at, RealPartFlag);
    draw::text(400, 60, QStringLiteral("Polar Amplitude = ") + at, boldText(Blue));
    draw::text(400, 80, QStringLiteral("Phase Angle = ") + FormatAngle(theta), boldText(LightBlue));
    PrintPolarForm(400, 100, at, FormatAngle(theta), boldText(Brown));
    const ComplexRectangular parts = complexFromPolar(A, theta);
    QString rt;
    QString jt;
    FormatComplexPart(parts.real, rt, RealPartFlag);
    FormatComplexPart(parts.imaginary, jt, ImaginaryPartFlag);
    drawArgandVectors({{100 / std::abs(A), A, theta, rt, jt, Blue}});
    draw::text(280, 240, QStringLiteral("Rectangular form = ") + rt + QLatin1Char(' ') + jt,
               boldText(LightRed));
    draw::text(-20, 270,
               QStringLiteral("r = Polar Amplitude ") + Times + QStringLiteral(" Cos ") + PhaseSign,
               boldText(Green));
    draw::text(-20, 290,
               QStringLiteral("j = Polar Amplitude ") + Times + QStringLiteral(" Sin ") + PhaseSign,
               boldText(Magenta));

    useCalcbox();
    const std::vector<QString> lines = complexPolarToRectangularLines(A, theta);
    draw::text(10, 15, lines[0], CalculationText);
    draw::text(10, 45, lines[1], CalculationText);
    draw::text(10, 70, lines[2], CalculationText);
}

void ComplexNumbers::RectangularToPolar() {
    // A real part of 0 stays 0: the number lies on the imaginary axis.
    const float r = values.RealPart;
    const float j = values.ImaginaryPart;
    DrawArgandAxes();
    QString rt;
    QString jt;
    FormatComplexPart(r, rt, RealPartFlag);
    FormatComplexPart(j, jt, ImaginaryPartFlag);
    draw::text(400, 60, QStringLiteral("Real No. = ") + rt, boldText(LightBlue));
    draw::text(400, 80, QStringLiteral("Imaginary No. = ") + jt, boldText(LightRed));
    draw::text(400, 100, QStringLiteral("Rectangular form. = ") + rt + QLatin1Char(' ') + jt,
               boldText(Grey));
    draw::line(2, 400, 116, 0, 175, 0, Grey);
    const ComplexPolar polar = complexToPolar(r, j);
    QString mt;
    FormatComplexPart(polar.amplitude, mt, RealPartFlag);
    draw::text(400, 120, QStringLiteral("Amplitude = ") + mt, boldText(Blue));
    const QString angleText = complexPolarAngleText(polar);
    draw::text(400, 140, QStringLiteral("Phase Angle = ") + angleText, boldText(Brown));
    PrintPolarForm(400, 160, mt, angleText, boldText(Red));
    drawArgandVectors({{100 / polar.amplitude, polar.amplitude, polar.angle, rt, jt, Blue}});
    draw::text(300, 285, QStringLiteral("Note. Angles are calculated from +r as 0") + DegreeSign,
               boldText(Black));
    draw::text(-20, 200, QStringLiteral("±r = Real Number."), boldText(LightBlue));
    draw::text(-20, 225, QStringLiteral("±j = Imaginary Number."), boldText(LightRed));
    draw::step(PrintSquareRoot, -20, 260, 8, QStringLiteral("Amplitude "), Blue, -1,
               QStringLiteral("r") + Squared + QStringLiteral(" + j") + Squared, -1);
    draw::fraction(-20, 290, PhaseSign + QStringLiteral(" = tansup(-1)"), QStringLiteral("j"),
                   QStringLiteral("r"), boldText(Brown), draw::Equals::Hidden);
    const ComplexToPolarWorkedLines lines = complexToPolarWorkedLines(r, j);
    if (!lines.correction.isEmpty())
        draw::text(draw::afterLast(10), 290, lines.correction, boldText(Brown));

    useCalcbox();
    draw::step(PrintSquareRoot, 10, 25, 8, QStringLiteral("Amplitude "), LightBlue, -1,
               lines.rootTerm, 0);
    draw::text(draw::afterLast(10), 25, lines.rootResult, CalculationText);
    draw::workedLine(10, 55, lines.angle, CalculationText);
    PrintPolarForm(10, 90, mt, angleText, CalculationText);
}

// ---- complex arithmetic ----

void ComplexNumbers::RectangularAddition() {
    drawRectangularSum(false);
}

void ComplexNumbers::RectangularSubtraction() {
    drawRectangularSum(true);
}

void ComplexNumbers::drawRectangularSum(bool subtract) {
    const SumColours colours = subtract ? SumColours{Red, LightRed, Green, Green}
                                        : SumColours{Green, Blue, Brown, LightRed};
    const float r1 = values.FirstReal;
    const float j1 = values.FirstImaginary;
    const float r2 = values.SecondReal;
    const float j2 = values.SecondImaginary;
    DrawArgandAxes();
    QString r1t;
    QString j1t;
    QString r2t;
    QString j2t;
    FormatComplexPart(r1, r1t, RealPartFlag);
    FormatComplexPart(j1, j1t, ImaginaryPartFlag);
    FormatComplexPart(r2, r2t, RealPartFlag);
    FormatComplexPart(j2, j2t, ImaginaryPartFlag);
    const ComplexSum sum = complexSum(r1, j1, r2, j2, subtract);
    QString rRt;
    QString jRt;
    QString aRt;
    FormatComplexPart(sum.result.real, rRt, RealPartFlag);
    FormatComplexPart(sum.result.imaginary, jRt, ImaginaryPartFlag);
    FormatComplexPart(sum.resultPolar.amplitude, aRt, RealPartFlag);
    const QString angleText = complexPolarAngleText(sum.resultPolar);
    const QString column[] = {
        QStringLiteral("1st Real No. = ") + r1t,
        QStringLiteral("1st Imaginary No. = ") + j1t,
        QStringLiteral("1st Rectangular No. = ") + r1t + QLatin1Char(' ') + j1t,
        QStringLiteral("2nd Real No. = ") + r2t,
        QStringLiteral("2nd Imaginary No. = ") + j2t,
        QStringLiteral("2nd Rectangular No. = ") + r2t + QLatin1Char(' ') + j2t,
        QStringLiteral("Result = ") + rRt + QLatin1Char(' ') + jRt,
    };
    // The column moves left as far as its longest line needs to end inside the picture, and
    // the diagram keeps its vectors and their labels left of the column.
    const TextStyle columnStyle = boldText(Black);
    constexpr int ColumnEdge = 4;
    const auto x = static_cast<std::int16_t>(std::min<int>(
        draw::columnInside(400, column, columnStyle),
        draw::rightEdge() - ColumnEdge - polarFormWidth(aRt, angleText, columnStyle)));
    const std::int32_t rowColours[] = {colours.first,  colours.first,  colours.first,
                                       colours.second, colours.second, colours.second,
                                       colours.result};
    const std::int16_t rowYs[] = {40, 60, 80, 100, 120, 140, 160};
    for (std::size_t row = 0; row < std::size(column); ++row)
        draw::text(x, rowYs[row], column[row], boldText(rowColours[row]));
    draw::line(2, x, 96, 0, 175, 0, Grey);
    draw::line(2, x, 156, 0, 175, 0, Grey);
    const float scale =
        scaleWithinArgandRoom(sum.scale,
                              {{sum.first.amplitude, sum.first.angle, r1t},
                               {sum.second.amplitude, sum.second.angle, r2t},
                               {sum.resultPolar.amplitude, sum.resultPolar.angle, rRt}},
                              x - 5 - ArgandOriginX);
    drawArgandVectors(
        {{scale, sum.first.amplitude, sum.first.angle, r1t, j1t, colours.first},
         {scale, sum.second.amplitude, sum.second.angle, r2t, j2t, colours.second},
         {scale, sum.resultPolar.amplitude, sum.resultPolar.angle, rRt, jRt, colours.result}});
    PrintPolarForm(x, 180, aRt, angleText, boldText(colours.polar));
    const QString op = subtract ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QString ruleEnd = subtract ? QStringLiteral(" No") : QStringLiteral(" No.");
    draw::text(-20, 280,
               QStringLiteral("Resultant real value = 1st real") + ruleEnd + op +
                   QStringLiteral("2nd real No."),
               boldText(colours.result));
    draw::text(-20, 300,
               QStringLiteral("Resultant imaginary value = 1st imaginary") + ruleEnd + op +
                   QStringLiteral("2nd imaginary No."),
               boldText(colours.result));

    useCalcbox();
    const std::vector<QString> lines = complexSumWorkedLines(r1, j1, r2, j2, subtract);
    draw::text(10, 25, lines[0], CalculationText);
    draw::text(10, 50, lines[1], CalculationText);
    draw::text(10, 75, lines[2], CalculationText);
    PrintPolarForm(10, 100, aRt, angleText, CalculationText);
}

void ComplexNumbers::ComplexMultiplication() {
    drawPolarProduct(false);
}

void ComplexNumbers::ComplexDivision() {
    drawPolarProduct(true);
}

void ComplexNumbers::drawPolarProduct(bool divide) {
    const ProductColours colours = divide ? ProductColours{{LightBlue, Blue, LightBlue, LightBlue},
                                                           {Green, Red, Green, Green},
                                                           {Magenta, LightRed, Magenta, Magenta}}
                                          : ProductColours{{Blue, LightBlue, Blue, Blue},
                                                           {Red, Green, Red, Red},
                                                           {LightRed, Magenta, LightRed, LightRed}};
    const float A = values.AmplitudeA;
    const float a = values.AngleA;
    const float B = values.AmplitudeB;
    const float b = values.AngleB;
    const ComplexProduct product = complexProduct(A, a, B, b, divide);
    const auto realPartText = [this](float amplitude, float angle) {
        QString text;
        FormatComplexPart(complexFromPolar(amplitude, angle).real, text, RealPartFlag);
        return text;
    };
    const float scale = scaleWithinArgandRoom(
        product.scale,
        {{A, a, realPartText(A, a)},
         {B, b, realPartText(B, b)},
         {product.amplitude, product.angle, realPartText(product.amplitude, product.angle)}});
    DrawArgandAxes();
    std::vector<ArgandVector> vectors;
    // One number's lines from y, its polar form in brown, and its vector.
    // The amplitude in double: a result beyond a Single's range reads in exponent form.
    const auto drawNumber = [&](std::int16_t y, const QString& amplitudeLabel,
                                const QString& angleLabel, double amplitude, float angle,
                                const std::int32_t(&colour)[4]) {
        const QString amplitudeText = complexRealTextOfResult(amplitude);
        const QString realText = complexRealTextOfResult(amplitude * vb::cosDegrees(angle));
        const QString imaginaryText =
            complexImaginaryTextOfResult(amplitude * vb::sinDegrees(angle));
        draw::text(400, y, amplitudeLabel + amplitudeText, boldText(colour[0]));
        draw::text(400, static_cast<std::int16_t>(y + 20), angleLabel + FormatAngle(angle),
                   boldText(colour[1]));
        PrintPolarForm(400, static_cast<std::int16_t>(y + 40), amplitudeText, FormatAngle(angle),
                       boldText(Brown));
        textWithinRightEdge(400, static_cast<std::int16_t>(y + 60),
                            QStringLiteral("Rectangular form ") + realText + imaginaryText,
                            boldText(colour[2]));
        vectors.push_back(
            {scale, static_cast<float>(amplitude), angle, realText, imaginaryText, colour[3]});
        return amplitudeText;
    };
    drawNumber(20, QStringLiteral("Polar Amplitude A = "), QStringLiteral("Phase Angle A = "), A, a,
               colours.a);
    draw::line(2, 400, 96, 0, 175, 0, Grey);
    drawNumber(100, QStringLiteral("Polar Amplitude B = "), QStringLiteral("Phase Angle B = "), B,
               b, colours.b);
    draw::line(2, 400, 176, 0, 175, 0, Grey);
    const QString art = drawNumber(180, QStringLiteral("Resultant Amplitude = "),
                                   QStringLiteral("Resultant Phase = "), product.exactAmplitude,
                                   product.angle, colours.result);
    // The formulas under the diagram first, so that the parts' labels keep clear of them.
    if (divide) {
        draw::fraction(-20, 280, QStringLiteral("Resultant Amplitude"),
                       QStringLiteral("Polar Amplitude A"), QStringLiteral("Polar Amplitude B"),
                       boldText(colours.result[0]));
        draw::text(-20, 300, QStringLiteral("Resultant Phase = Phase Angle A - Phase Angle B"),
                   boldText(colours.result[1]));
    } else {
        draw::text(-20, 280,
                   QStringLiteral("Resultant Amplitude = Polar Amplitude A ") + Times +
                       QStringLiteral(" Polar Amplitude B"),
                   boldText(colours.result[0]));
        draw::text(-20, 300, QStringLiteral("Resultant Phase = Phase Angle A + Phase Angle B"),
                   boldText(colours.result[1]));
    }

    drawArgandVectors(vectors);

    useCalcbox();
    const std::vector<WorkedLine> lines = complexProductWorkedLines(A, a, B, b, divide);
    draw::workedLine(10, 25, lines[0], CalculationText);
    draw::workedLine(10, 50, lines[1], CalculationText);
    PrintPolarForm(10, 75, art, FormatAngle(product.angle), CalculationText);
}

// ---- circuits in complex form ----

void ComplexNumbers::RCSeriesComplexForm() {
    const float V = values.CircuitVoltage;
    const float R = values.CircuitResistance;
    const float C = values.CircuitCapacitance;
    const float F = values.CircuitFrequency;
    draw::macro(80, 30, QStringLiteral("c0 r100 bd102 l100"));
    draw::dotLarge(80, 30, Cyan);
    draw::dotLarge(80, 132, Cyan);
    const QString vText = FormatVoltage(V);
    draw::step(DrawVerticalLabelArrow, 80, 130, 41, Cyan, -1, QStringLiteral("V = ") + vText, 0,
               -1);
    draw::macro(182, 30, QStringLiteral("C6 R85 BD50 L85 C12 BD5 R85 BD47 L85"));
    draw::step(DrawResistorV, 180, 30, Empty, Brown, R);
    draw::step(DrawCapacitorV, 180, 76, Empty, LightRed, C);
    draw::text(400, 30, QStringLiteral("Frequency = ") + FormatFrequency(F, 0), boldText(Green));
    const ComplexRcSeries circuit = complexRcSeries(V, R, C, F);
    values.CircuitCurrent = circuit.current;
    const ComplexRcWorkedLines lines = complexRcWorkedLines(V, R, C, F);
    draw::text(400, 45, QStringLiteral("Xc = ") + lines.xcText, boldText(LightRed));
    draw::text(400, 60, QStringLiteral("Impedance Z = ") + lines.zText, boldText(Magenta));
    draw::step(DrawHorizontalLabelArrow, 70, 20, 50, Grey, lines.currentText, 0, -1);
    const QString vrText = lines.vrText;
    const QString vcText = lines.vcText;
    draw::step(DrawVerticalLabelArrow, 271, 80, 18, Brown,
               arrowLabelCentring(271, vrText, 191, FormatResistance(R)), vrText, 0, -1);
    draw::step(DrawVerticalLabelArrow, 271, 132, 16, LightRed,
               arrowLabelCentring(271, vcText, 195, FormatCapacitance(C)), vcText, 0, -1);
    // The supply voltage lags the current: its angle is negative.
    const float A = circuit.angle;
    draw::text(400, 75, QStringLiteral("Phase Angle ") + lines.angleText, boldText(Blue));
    // The voltage triangle from (160, 150): Vr along, -jVc down, V the hypotenuse.
    float k = 150 / (std::abs(circuit.xc) + std::abs(R));
    if (!std::isfinite(k))
        k = 0;
    const float h = circuit.xc * k / DrawingYScale;
    const float b = k * R;
    draw::line(0, 160 + b, 150 + h, 0, 0, -h, LightRed);
    textAt(160 + b + 5, h / 2 + 145, QStringLiteral("-jVc"), boldText(LightRed));
    draw::line(0, 160, 150, 0, b, 0, Brown);
    textAt(b / 2 + 160, 138, QStringLiteral("Vr"), boldText(Brown));
    draw::line(0, 160, 150, 0, b, h, Cyan);
    // V stands under the middle of the hypotenuse; where the triangle is steep the line would
    // run through it there, so it moves left, to the free side of the line at its height.
    const double vTop = h / 2 + 153;
    double vLeft = b / 2 + 160;
    if (h > 0) {
        const double lineAtTop = 160 + b * (vTop - 150) / h;
        vLeft =
            std::min(vLeft, lineAtTop - draw::textWidth(QStringLiteral("V"), boldText(Cyan)) - 3);
    }
    textAt(vLeft, vTop, QStringLiteral("V"), boldText(Cyan));
    draw::text(150, 150, PhaseSign, boldText(Blue));
    // The polar form ends before the label of the vector's imaginary part, which stands left
    // of the j axis (x 430) at the height of the vector's tip.
    const int imaginaryLabelLeft =
        428 - draw::textWidth(QLatin1Char('(') + vcText + QLatin1Char(')'), plainText(Black));
    constexpr int LabelGap = 6;
    const auto polarX = static_cast<std::int16_t>(
        std::min<int>(200, imaginaryLabelLeft - LabelGap -
                               polarFormWidth(vText, lines.angleText, boldText(Cyan))));
    PrintPolarForm(polarX, 270, vText, lines.angleText, boldText(Cyan));
    drawCircuitArgandAxes();
    drawVector(430, 220, 100 / std::abs(circuit.z), circuit.z, -A, vrText, vcText, Cyan);
    draw::fraction(-20, 180, QStringLiteral("Xc"), QStringLiteral("1"),
                   QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times +
                       QStringLiteral(" F ") + Times + QStringLiteral(" C"),
                   boldText(LightRed));
    draw::step(PrintSquareRoot, -20, 210, 8, QStringLiteral("Z"), Magenta, -1,
               QStringLiteral("Xc ") + Squared + QStringLiteral(" + R ") + Squared, -1);
    // The supply voltage lags the current: the formula gives the angle its minus, as the worked
    // line does.
    draw::fraction(-20, 240, PhaseSign + QStringLiteral(" = -(tansup(-1)"), QStringLiteral("Xc"),
                   QStringLiteral("R"), boldText(Blue), draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 240, QStringLiteral(")"), boldText(Blue));
    draw::fraction(-20, 270, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("Z"),
                   boldText(Grey));
    draw::text(-20, 295, QStringLiteral("Vr = I ") + Times + QStringLiteral(" R"), boldText(Brown));
    draw::text(draw::afterLast(20), 295, QStringLiteral("Vc = I ") + Times + QStringLiteral(" Xc"),
               boldText(LightRed));

    useCalcbox();
    draw::workedLine(10, 25, lines.xc, CalculationText);
    draw::step(PrintSquareRoot, 10, 55, 8, QStringLiteral("Z = "), LightBlue, 0, lines.zRootTerm,
               0);
    draw::text(draw::afterLast(10), 55, lines.zRootResult, CalculationText);
    draw::text(10, 85, PhaseSign + QStringLiteral(" = "), CalculationText);
    draw::workedLine(draw::afterLast(10), 85, lines.angle, CalculationText);
    draw::workedLine(10, 115, lines.current, CalculationText);
    draw::text(10, 145, lines.vr, CalculationText);
    draw::text(10, 180, lines.vc, CalculationText);
}

void ComplexNumbers::CircuitValuesFromComplex() {
    const float V = values.CircuitVoltage;
    const float F = values.CircuitFrequency;
    const float r = values.RealPart;
    const float x = values.ImaginaryPart;
    const bool capacitive = x < 0;
    const ComplexImpedanceCircuit circuit = complexImpedanceCircuit(V, F, r, x);
    values.CircuitCapacitance = circuit.capacitance;
    const ComplexImpedanceWorkedLines lines = complexImpedanceWorkedLines(V, F, r, x);
    const QString& cText = lines.reactiveText;
    const QString& lText = lines.reactiveText;
    const QString& zText = lines.impedanceText;
    const QString& iText = lines.currentText;
    QString realText;
    QString imaginaryText;
    FormatComplexPart(r, realText, RealPartFlag);
    FormatComplexPart(x, imaginaryText, ImaginaryPartFlag);
    // A few units under the supply's terminals (y 100): a long form reaches the left one.
    draw::text(-20, 105, QStringLiteral("Rectangular form ") + realText + imaginaryText,
               boldText(Grey));
    draw::step(DrawResistorH, 200, 50, Empty, LightBlue, r);
    if (capacitive)
        draw::step(DrawCapacitorH, 297, 50, Empty, Magenta, lines.reactiveValue, -1);
    else
        draw::step(DrawInductorHDouble, 285, 50, QStringLiteral("0"), Magenta, lines.reactiveValue);
    draw::macro(180, 100, QStringLiteral("c0 u50 r30 br48 r40 br50 r40 d50"));
    draw::dotLarge(180, 100, Red);
    draw::dotLarge(388, 100, Red);
    draw::step(DrawHorizontalLabelArrow, 184, 100, 99, Red,
               FormatVoltage(V) + QStringLiteral(" @ ") + FormatFrequency(F, 0), -1, -1);
    drawCircuitArgandAxes();
    // The amplitude with the digits "Z = " shows beside it.
    PrintPolarForm(-20, 130, lines.impedanceNumber, FormatAngle(circuit.angle), boldText(Cyan));
    drawVector(430, 220, 100 / std::abs(circuit.z), circuit.z, circuit.angle, realText,
               imaginaryText, Grey);
    draw::text(-20, 160, QStringLiteral("Resistance R = ") + realText, boldText(LightBlue));
    if (capacitive) {
        draw::text(-20, 180, QStringLiteral("Reactance Xc = ") + imaginaryText, boldText(Magenta));
        draw::fraction(-20, 210, QStringLiteral("C"), QStringLiteral("1"),
                       QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times +
                           QStringLiteral(" f ") + Times + QStringLiteral(" Xc"),
                       boldText(Magenta));
        draw::text(draw::afterLast(10), 210, QStringLiteral(" = ") + cText, boldText(Magenta));
    } else {
        draw::text(-20, 180, QStringLiteral("Reactance XL = ") + imaginaryText, boldText(Magenta));
        draw::fraction(-20, 210, QStringLiteral("L"), QStringLiteral("XL"),
                       QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times +
                           QStringLiteral(" f "),
                       boldText(Magenta));
        draw::text(draw::afterLast(10), 210, QStringLiteral(" = ") + lText, boldText(Magenta));
    }
    const QString reactanceName = capacitive ? QStringLiteral(" + Xc") : QStringLiteral(" + XL");
    draw::step(PrintSquareRoot, -20, 250, 8, QStringLiteral("Z"), LightRed, -1,
               QStringLiteral("R") + Squared + reactanceName + Squared, -1);
    // The root leaves the current point in the picture's frame, not the drawing's.
    draw::text(draw::afterLast(10 - XOffset), 250, QStringLiteral(" = ") + zText,
               boldText(LightRed));
    draw::fraction(-20, 280, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("Z"),
                   boldText(Blue));
    draw::text(draw::afterLast(10), 280, QStringLiteral(" = ") + iText, boldText(Blue));

    useCalcbox();
    draw::workedLine(10, 25, lines.reactive, CalculationText);
    draw::step(PrintSquareRoot, 10, 55, 8, QStringLiteral("Z"), LightBlue, -1, lines.zRootTerm, 0);
    draw::text(draw::afterLast(10), 55, lines.zRootResult, CalculationText);
    draw::workedLine(10, 85, lines.current, CalculationText);
}

KORVANE_WINDOW_FACTORY(ComplexNumbers)
