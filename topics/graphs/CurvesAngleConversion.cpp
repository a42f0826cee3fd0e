// The curves and angle conversion topic window: its sub-topic table, the sine, combined sine,
// cosine and tangent curves of 90 segments each, and the hatched disc with its sector for
// degrees to radians and back.
#include "topics/graphs/CurvesAngleConversion.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/graphs/CurvesAngleConversionNotes.h"
#include "topics/graphs/curves_calculations.h"
#include "topics/graphs/grid_gaps.h"

#include <QList>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>

namespace {

// The frame of the sine, cosine and tangent curves: 0° at (100, 140), 2 degrees to the unit.
constexpr float CurveOriginX = 100;
constexpr float CurveOriginY = 140;
// How far the sine and cosine curves' peaks stand from the axis: to the ends of the dash-dot
// quarter marks.
constexpr float CurvePeakHeight = 75;
// The tangent curve's y axis, from its foot to its top.
constexpr float TangentAxisBottom = 250;
constexpr float TangentAxisTop = 20;

// "Amplitude at 30° = 13.99cm" from (x, y), or further left where a long angle or reading
// would run off the picture.
void amplitudeReading(std::int16_t x, std::int16_t y, float angle, const QString& reading) {
    const QString text[] = {QStringLiteral("Amplitude at ") + FormatAngle(angle) +
                            QStringLiteral(" = ") + reading};
    draw::text(draw::columnInside(x, text, boldText(Green)), y, text[0], boldText(Green));
}

// Two components carried into a step with the fewest figures, three at least, from which
// `step` works out to the result as printed: "√{3.536² + 13.54²} = 13.99cm", where 3.54 and
// 13.54 give 14.00.
std::pair<QString, QString> carriedPair(double first, double second, const QString& result,
                                        const std::function<double(double, double)>& step) {
    for (int figures = LeastCarriedFigures; figures <= 9; ++figures) {
        const std::pair texts{FormatCarried(first, figures), FormatCarried(second, figures)};
        if (readsAsWorked(result, step(ValueAsPrinted(texts.first), ValueAsPrinted(texts.second))))
            return texts;
    }
    // A result in another unit ("10km" of centimetres) is read by the learner's own
    // conversion: the components keep their usual figures.
    return {FormatCarried(first), FormatCarried(second)};
}

// An entry as the sums work with it: with the figures typed (0.2634, not 0.26).
QString typedText(float entry) {
    return FormatCarried(entry, 7);
}

QString degreesText(const QString& number) {
    return number + DegreeSign;
}

// A label of a curve's frame, and the gap the curves leave for it.
QRectF frameText(std::int16_t x, std::int16_t y, const QString& text, TextStyle style,
                 bool rightAligned = false) {
    if (rightAligned)
        draw::textRight(x, y, text, style);
    else
        draw::text(x, y, text, style);
    return labelGap(x, y, text, style, rightAligned);
}

// The angle labels of a frame whose 0° lies at x0: 0, 90 and 180 on the axis, 270 and 360
// just above it. 90 and 180 end just before their quarter marks: a curve crosses the axis at
// one or the other, and the 180 mark runs on below the axis. Returns the gaps the curves leave
// for them.
QList<QRectF> drawAngleLabels(float x0, float axisY) {
    const TextStyle style = plainText(LightBlue);
    const auto at = [](float x) { return vb::CInt(x); };
    return {frameText(at(x0 + 2), at(axisY), degreesText(QStringLiteral("0")), style),
            frameText(at(x0 + 43), at(axisY), degreesText(QStringLiteral("90")), style, true),
            frameText(at(x0 + 88), at(axisY), degreesText(QStringLiteral("180")), style, true),
            frameText(at(x0 + 125), at(axisY - 12), degreesText(QStringLiteral("270")), style),
            frameText(at(x0 + 170), at(axisY - 12), degreesText(QStringLiteral("360")), style)};
}

// The axes and quarter marks of the sine and cosine curves, in grey. Returns the gaps the
// curves leave for the frame's labels.
QList<QRectF> drawCurveFrame(std::int16_t markStyle) {
    draw::line(0, CurveOriginX, CurveOriginY, 0, 225, 0, Grey);
    QList<QRectF> gaps{frameText(330, 133, QStringLiteral("x"), plainText(Grey))};
    draw::line(0, CurveOriginX, 215, 0, 0, -150, Grey);
    // Left of the y axis: the reading's dotted line runs back to the axis at the height of the
    // peak (+y) or the trough (-y), right of it.
    gaps.append(frameText(97, 65, QStringLiteral("+y"), plainText(Grey), true));
    gaps.append(frameText(97, 205, QStringLiteral("-y"), plainText(Grey), true));
    draw::line(markStyle, 145, CurveOriginY, 0, 0, -75, Grey);
    draw::line(markStyle, 190, 65, 0, 0, 150, Grey);
    draw::line(markStyle, 235, CurveOriginY, 0, 0, 75, Grey);
    draw::line(markStyle, 280, CurveOriginY, 0, 0, 75, Grey);
    return gaps + drawAngleLabels(CurveOriginX, CurveOriginY);
}

// One cycle in 90 segments of 4 degrees from the origin: `height(i)` is the drawn height at
// 4i degrees (upwards positive), `colour(i)` the colour of segment i. The curve leaves the
// frame's labels (`gaps`) clear, and segment i is left out where `joined(i)` is false (a
// curve broken at its asymptotes).
void drawCycle(float x0, float y0, float shift, const std::function<float(int)>& height,
               const std::function<std::int32_t(int)>& colour, std::span<const QRectF> gaps,
               const std::function<bool(int)>& joined = {}) {
    float previousX = 0;
    float previousY = 0;
    for (int i = 1; i <= 90; ++i) {
        const float x = static_cast<float>(2 * i);
        const float y = -height(i);
        if (!joined || joined(i))
            lineAroundGaps(0, {x0 + shift + previousX, y0 + previousY}, {x0 + shift + x, y0 + y},
                           colour(i), gaps);
        previousX = x;
        previousY = y;
    }
}

// The dotted reading at an angle: up (or down) from the axis to the curve, then back to the
// y axis, leaving the frame's labels (`gaps`) clear.
void drawReading(float angle, float scaledValue, std::span<const QRectF> gaps) {
    const float x = CurveOriginX + angle / 2;
    const float y = CurveOriginY - scaledValue;
    lineAroundGaps(2, {x, CurveOriginY}, {x, y}, Green, gaps);
    lineAroundGaps(2, {x, y}, {x - angle / 2, y}, Green, gaps);
}

// The facts beside the conversions. The sums use 57.3 degrees to the radian, so the radian
// is given as about 57.3 degrees: 6.28 × 57.3 is 359.84, and 2 pi radians are exactly 360.
void drawConversionFacts() {
    const TextStyle fact = boldText(Brown);
    draw::text(0, 280, QStringLiteral("1 radian ≈ 57.3") + DegreeSign, fact);
    draw::text(0, 300,
               QStringLiteral("2 ") + Times + QStringLiteral(" pi radians = 360") + DegreeSign,
               fact);
}

} // namespace

CurvesAngleConversion::CurvesAngleConversion()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("CURVES AND ANGLE CONVERSION"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .xOffset = 50,
                   .yScale = DrawingYScale}) {
    const auto amplitudeAndAngle = [this] {
        return std::vector<ValuePair>{{.caption = QStringLiteral("Peak Amplitude"),
                                       .quantity = Quantity::Length,
                                       .variable = values.PeakAmplitude,
                                       .magnitude = true},
                                      {.caption = QStringLiteral("Phase angle"),
                                       .quantity = Quantity::PositiveAngle,
                                       .variable = values.PhaseAngle,
                                       .magnitude = true}};
    };
    const ValueFormatter plainDecimal = [](float v) { return FormatDecimalKeepingFigures(v, -1); };
    setSubTopics({
        {.heading = QStringLiteral("Sine Curve."),
         .draw = procedure(&CurvesAngleConversion::DrawSineCurve),
         .values = amplitudeAndAngle(),
         .notes = CurvesAngleConversionNotes::Sine},
        {.heading = QStringLiteral("Combining Sine Curves."),
         .draw = procedure(&CurvesAngleConversion::CombineSineCurves),
         .values = {{.caption = QStringLiteral("Sine Curve A"),
                     .quantity = Quantity::Length,
                     .variable = values.AmplitudeA,
                     .magnitude = true},
                    {.caption = QStringLiteral("Sine Curve B"),
                     .quantity = Quantity::Length,
                     .variable = values.AmplitudeB,
                     .magnitude = true},
                    {.caption = QStringLiteral("angle A, B"),
                     .quantity = Quantity::PositiveAngle,
                     .variable = values.AngleAB,
                     .limit = InputLimit{90, -1},
                     .magnitude = true}},
         .notes = CurvesAngleConversionNotes::Combining},
        {.heading = QStringLiteral("Cosine Curve."),
         .draw = procedure(&CurvesAngleConversion::DrawCosineCurve),
         .values = amplitudeAndAngle(),
         .notes = CurvesAngleConversionNotes::Cosine},
        {.heading = QStringLiteral("Tangent Curve."),
         .draw = procedure(&CurvesAngleConversion::DrawTangentCurve),
         .values = {{.caption = QStringLiteral("Phase angle"),
                     .quantity = Quantity::PositiveAngle,
                     .variable = values.PhaseAngle,
                     .limit = InputLimit{80, -1},
                     .magnitude = true}},
         .notes = CurvesAngleConversionNotes::Tangent},
        {.heading = QStringLiteral("Degrees to Radians."),
         .draw = procedure(&CurvesAngleConversion::DegreesToRadians),
         .values = {{.caption = QStringLiteral("angle ") + PhaseSign,
                     .quantity = Quantity::PositiveAngle,
                     .variable = values.Degrees,
                     .limit = InputLimit{360, -1}}},
         .notes = CurvesAngleConversionNotes::Conversion},
        {.heading = QStringLiteral("Radians to Degrees."),
         .draw = procedure(&CurvesAngleConversion::RadiansToDegrees),
         .values = {{.caption = PhaseSign + QStringLiteral(" in Radians"),
                     .quantity = Quantity::PositiveDecimalNumber,
                     .variable = values.Radians,
                     .format = plainDecimal,
                     .limit = InputLimit{6.28, -1}}},
         .notes = CurvesAngleConversionNotes::Conversion},
    });
}

void CurvesAngleConversion::DrawSineCurve() {
    const Values& v = values;
    const QList<QRectF> gaps = drawCurveFrame(3);
    draw::text(350, 30, QStringLiteral("Peak amplitude = ") + FormatLength(v.PeakAmplitude),
               boldText(LightRed));
    draw::text(350, 60,
               QStringLiteral("angle ") + PhaseSign + QStringLiteral(" = ") +
                   FormatAngle(v.PhaseAngle),
               boldText(Magenta));
    const float reading =
        static_cast<float>(graphsSineOf(v.PhaseAngle) * vb::asShown(v.PeakAmplitude));
    amplitudeReading(350, 90, v.PhaseAngle, FormatLength(reading));
    // One size of curve at every angle, its peaks at the dash-dot marks: only the reading moves.
    const float scale = graphsCurveScale(CurvePeakHeight, v.PeakAmplitude);
    const float amplitude = v.PeakAmplitude * scale;
    drawCycle(
        CurveOriginX, CurveOriginY, 0,
        [&](int i) { return static_cast<float>(-amplitude * graphsSineOf(-4.0f * i)); },
        [](int) { return LightRed; }, gaps);
    drawReading(v.PhaseAngle, reading * scale, gaps);
    const TextStyle note = boldText(Brown);
    draw::text(-20, 265, QStringLiteral("The sine curve is made up of instantaneous values "),
               note);
    draw::text(-20, 280,
               QStringLiteral("measured through 360") + DegreeSign +
                   QStringLiteral(" on the x axis."),
               note);
    draw::text(-20, 295,
               QStringLiteral("Instantaneous values of y = Sin(") + PhaseSign +
                   QStringLiteral(") ") + Times + QStringLiteral(" peak amplitude."),
               note);

    useCalcbox();
    draw::text(10, 15,
               QStringLiteral(" = Sin(") + typedText(v.PhaseAngle) + QStringLiteral(") ") + Times +
                   QStringLiteral(" ") + typedText(v.PeakAmplitude),
               CalculationText);
    // The sine is carried into the product with the figures the result needs.
    const QString readingText = valueText(reading);
    draw::text(10, 40,
               QStringLiteral(" = ") +
                   FormatCarried(graphsSineOf(v.PhaseAngle), FiguresShown(readingText)) +
                   QStringLiteral(" ") + Times + QStringLiteral(" ") + typedText(v.PeakAmplitude),
               CalculationText);
    draw::text(10, 65, QStringLiteral(" = ") + readingText + QStringLiteral("cm"), CalculationText);
}

void CurvesAngleConversion::CombineSineCurves() {
    const Values& v = values;
    const float x0 = 50;
    const float y0 = 130;
    draw::line(0, x0, y0, 0, 225, 0, Grey);
    draw::line(3, 50, y0, 0, 0, -75, Grey);
    draw::line(3, 95, y0, 0, 0, -75, Grey);
    draw::line(3, 140, 55, 0, 0, 150, Grey);
    draw::line(3, 185, y0, 0, 0, 75, Grey);
    draw::line(3, 230, y0, 0, 0, 75, Grey);
    const TextStyle label = plainText(LightBlue);
    const QList<QRectF> gaps{frameText(45, 130, degreesText(QStringLiteral("0")), label),
                             // Ending before its mark, clear of the 180 that ends at its own.
                             frameText(93, 130, degreesText(QStringLiteral("90")), label, true),
                             // Before the 180 mark, which runs on below the axis.
                             frameText(138, 130, degreesText(QStringLiteral("180")), label, true),
                             frameText(175, 118, degreesText(QStringLiteral("270")), label),
                             frameText(220, 118, degreesText(QStringLiteral("360")), label)};

    draw::text(350, 20, QStringLiteral("Sine Curve A. Amplitude = ") + FormatLength(v.AmplitudeA),
               boldText(LightRed));
    draw::text(350, 40, QStringLiteral("Sine Curve B. Amplitude = ") + FormatLength(v.AmplitudeB),
               boldText(Magenta));
    draw::text(350, 60, QStringLiteral("Angle between A and B = ") + FormatAngle(v.AngleAB),
               boldText(Cyan));
    const GraphsCombinedCurves sum = graphsCombinedCurves(v.AmplitudeA, v.AmplitudeB, v.AngleAB);
    // The components and the resultant in double from the entries as they stand: a Single
    // adds 3.54 to 1000000 as 1000004.
    const double aValue = graphsSineOf(v.AngleAB) * vb::asShown(v.AmplitudeA);
    const double bValue =
        graphsCosineOf(v.AngleAB) * vb::asShown(v.AmplitudeA) + vb::asShown(v.AmplitudeB);
    const double resultantValue = std::hypot(aValue, bValue);
    // Without a resultant there is no angle: tan⁻¹ 0/0 has no value.
    const bool noResultant = aValue == 0 && bValue == 0;
    const QString resultant = FormatLength(static_cast<float>(resultantValue));
    const QString resultantAngle =
        noResultant ? QStringLiteral("undefined")
                    : FormatAngle(static_cast<float>(vb::atan2Degrees(aValue, bValue)));
    draw::text(350, 80, QStringLiteral("Resultant Amplitude = ") + resultant, boldText(Green));
    draw::text(350, 100, QStringLiteral("Resultant angle. = ") + resultantAngle,
               boldText(LightBlue));

    // Each curve's heights are whole units, as the picture plots them.
    const auto curve = [&](float amplitude, float shift, std::int32_t colour) {
        const float scaled = amplitude * sum.scale;
        drawCycle(
            x0, y0, shift,
            [&](int i) { return static_cast<float>(-vb::CInt(scaled * graphsSineOf(-4.0f * i))); },
            [colour](int) { return colour; }, gaps);
    };
    curve(v.AmplitudeA, 0, LightRed);
    curve(v.AmplitudeB, v.AngleAB / 2, Magenta);
    // The resultant angle is measured from curve B (its components are taken along B): the
    // sum of the two curves lies that far back from B towards A, so that the green curve is
    // A + B at every angle and leans to the greater amplitude.
    curve(sum.resultant, v.AngleAB / 2 - sum.halfAngle, Green);

    draw::text(370, 165,
               QStringLiteral("Instantaneous Amplitude a = Sin(") + PhaseSign +
                   QStringLiteral(") ") + Times + QStringLiteral(" A"),
               plainText(LightRed));
    draw::text(370, 185,
               QStringLiteral("Instantaneous Amplitude b = (Cos(") + PhaseSign +
                   QStringLiteral(") ") + Times + QStringLiteral(" A) + B"),
               plainText(Magenta));
    draw::step(PrintSquareRoot, 370, 205, 8, QStringLiteral("Resultant Amplitude"), Green, -1,
               QStringLiteral("a") + Squared + QStringLiteral(" + b") + Squared, 0);
    draw::fraction(370, 225, QStringLiteral("Resultant angle = tansup(-1) ("), QStringLiteral("a"),
                   QStringLiteral("b"), plainText(LightBlue), draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 225, QStringLiteral(")"), plainText(LightBlue));
    const TextStyle note = plainText(Grey);
    draw::text(-20, 275,
               QStringLiteral("Values extending above the zero line are positive (+) and those "
                              "below are negative (-)"),
               note);
    draw::text(-20, 288, QStringLiteral("Amplitude is measured from 0 to peak (+) or peak (-)."),
               note);
    draw::text(-20, 301,
               QStringLiteral("Positive and negative values will cancel producing the resultant "
                              "and its difference angle."),
               note);

    useCalcbox();
    const QString a = vb::Format(aValue, QStringLiteral("0.00"));
    const QString b = vb::Format(bValue, QStringLiteral("0.00"));
    draw::text(10, 15,
               QStringLiteral("Instantaneous Amplitude a = Sin(") + typedText(v.AngleAB) +
                   QStringLiteral(") ") + Times + QStringLiteral(" ") + typedText(v.AmplitudeA) +
                   QStringLiteral(" = ") + a,
               CalculationText);
    draw::text(10, 40,
               QStringLiteral("Instantaneous Amplitude b = (Cos(") + typedText(v.AngleAB) +
                   QStringLiteral(") ") + Times + QStringLiteral(" ") + typedText(v.AmplitudeA) +
                   QStringLiteral(" ) + ") + typedText(v.AmplitudeB) + QStringLiteral(" = ") + b,
               CalculationText);
    // a and b are carried into the resultant and its angle with the figures each step needs.
    // The resultant is worked in the amplitudes' centimetres, then shown in its own unit as a
    // step of its own ("= 12345cm = 123.45m").
    const QString resultantInCm = FormatUnitChange(resultantValue, u"cm", resultant);
    const auto [aSide, bSide] = carriedPair(aValue, bValue, resultantInCm,
                                            [](double x, double y) { return std::hypot(x, y); });
    draw::step(PrintSquareRoot, 10, 65, 8, QStringLiteral("Resultant Amplitude"), LightBlue, -1,
               aSide + Squared + QStringLiteral(" + ") + bSide + Squared, 0);
    draw::text(draw::afterLast(10), 65, QStringLiteral(" = ") + resultantInCm, CalculationText);
    const auto [aOver, bUnder] =
        noResultant ? std::pair{a, b}
                    : carriedPair(aValue, bValue, resultantAngle,
                                  [](double x, double y) { return vb::atan2Degrees(x, y); });
    draw::fraction(10, 90, QStringLiteral("Resultant angle = tansup(-1) ("), aOver, bUnder,
                   CalculationText, draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 90, QStringLiteral(") = ") + resultantAngle, CalculationText);
}

void CurvesAngleConversion::DrawCosineCurve() {
    const Values& v = values;
    const QList<QRectF> gaps = drawCurveFrame(3);
    draw::text(400, 30, QStringLiteral("Peak amplitude = ") + FormatLength(v.PeakAmplitude),
               boldText(LightRed));
    draw::text(400, 60,
               QStringLiteral("angle ") + PhaseSign + QStringLiteral(" = ") +
                   FormatAngle(v.PhaseAngle),
               boldText(Magenta));
    const float reading =
        static_cast<float>(graphsCosineOf(v.PhaseAngle) * vb::asShown(v.PeakAmplitude));
    const QString readingText = FormatLength(reading);
    amplitudeReading(400, 90, v.PhaseAngle, readingText);
    const float scale = graphsCurveScale(CurvePeakHeight, v.PeakAmplitude);
    const float amplitude = v.PeakAmplitude * scale;
    // The first segment rises from the origin to the curve's start: drawn in white, unseen.
    drawCycle(
        CurveOriginX, CurveOriginY, 0,
        [&](int i) { return static_cast<float>(amplitude * graphsCosineOf(-4.0f * i)); },
        [](int i) { return i == 1 ? White : Blue; }, gaps);
    draw::line(0, CurveOriginX, 215, 0, 0, -150, Grey);
    drawReading(v.PhaseAngle, reading * scale, gaps);
    const TextStyle note = boldText(Cyan);
    draw::text(-20, 265, QStringLiteral("Throughout the curve instantaneous values of amplitude "),
               note);
    draw::text(-20, 280,
               QStringLiteral("can be measured from 0 to 360") + DegreeSign +
                   QStringLiteral(" on the x axis."),
               note);
    draw::text(-20, 295,
               QStringLiteral("Instantaneous values of y = Cos(") + PhaseSign +
                   QStringLiteral(") ") + Times + QStringLiteral(" peak amplitude."),
               note);

    useCalcbox();
    draw::text(10, 15,
               QStringLiteral(" = Cos(") + typedText(v.PhaseAngle) + QStringLiteral(") ") + Times +
                   QStringLiteral(" ") + typedText(v.PeakAmplitude),
               CalculationText);
    draw::text(10, 40,
               QStringLiteral(" = ") +
                   FormatCarried(graphsCosineOf(v.PhaseAngle), FiguresShown(readingText)) +
                   QStringLiteral(" ") + Times + QStringLiteral(" ") + typedText(v.PeakAmplitude),
               CalculationText);
    draw::text(10, 65, QStringLiteral(" = ") + FormatUnitChange(reading, u"cm", readingText),
               CalculationText);
}

void CurvesAngleConversion::DrawTangentCurve() {
    const Values& v = values;
    draw::line(0, CurveOriginX, CurveOriginY, 0, 225, 0, Grey);
    QList<QRectF> gaps{frameText(330, 133, QStringLiteral("x"), plainText(Grey))};
    draw::line(0, CurveOriginX, TangentAxisBottom, 0, 0, TangentAxisTop - TangentAxisBottom, Grey);
    gaps.append(frameText(105, 25, QStringLiteral("+y"), plainText(Grey)));
    gaps.append(frameText(105, 238, QStringLiteral("-y"), plainText(Grey)));
    draw::line(2, 145, CurveOriginY, 0, 0, -75, Grey);
    draw::line(2, 190, 65, 0, 0, 150, Grey);
    draw::line(2, 234, CurveOriginY, 0, 0, 75, Grey);
    draw::line(2, 280, CurveOriginY, 0, 0, 75, Grey);
    gaps += drawAngleLabels(CurveOriginX, CurveOriginY);
    draw::text(400, 30, QStringLiteral("Y Scale = 10"), boldText(LightRed));
    draw::text(400, 50,
               QStringLiteral("angle ") + PhaseSign + QStringLiteral(" = ") +
                   FormatAngle(v.PhaseAngle),
               boldText(Magenta));
    const float reading = static_cast<float>(graphsTangentOf(v.PhaseAngle) * 0.01);
    const QString readingText = FormatLength(reading * 1000);
    amplitudeReading(400, 70, v.PhaseAngle, readingText);
    // Near the asymptotes the curve is held to the y axis' ends, so that it climbs to the top
    // of the axis and not out of the picture; across 90° and 270° it is broken, since tan has
    // no value there to join its branches through.
    drawCycle(
        CurveOriginX, CurveOriginY, 0,
        [](int i) {
            const float y = static_cast<float>(-graphsTangentOf(-4.0f * i) * 10);
            return std::clamp(y, TangentAxisTop - CurveOriginY, TangentAxisBottom - CurveOriginY);
        },
        [](int) { return LightRed; }, gaps,
        [](int i) { return !graphsTangentPoleBetween(4.0 * (i - 1), 4.0 * i); });
    drawReading(v.PhaseAngle, reading * 1000, gaps);
    const TextStyle note = boldText(Magenta);
    draw::text(320, 255,
               QStringLiteral("The Tan curve is drawn through 360") + DegreeSign +
                   QStringLiteral(" on the x axis."),
               note);
    draw::text(320, 270,
               QStringLiteral("Instantaneous values of y = tan(") + PhaseSign +
                   QStringLiteral(") ") + Times + QStringLiteral(" Y scale."),
               note);
    // The entry is held to 0-80 degrees, where the reading stays on the picture: the figure
    // says so, rather than suggesting any angle but 90 and 270 would do.
    draw::text(320, 285,
               QStringLiteral("Angles from 0") + DegreeSign + QStringLiteral(" to 80") +
                   DegreeSign + QStringLiteral(" are read; at 90") + DegreeSign +
                   QStringLiteral(" and 270") + DegreeSign,
               note);
    draw::text(320, 300,
               QStringLiteral("the curve peaks at infinity. Y scale is only a relative value."),
               note);

    useCalcbox();
    draw::text(10, 15,
               QStringLiteral(" = Tan(") + typedText(v.PhaseAngle) + QStringLiteral(") ") + Times +
                   QStringLiteral(" 10"),
               CalculationText);
    draw::text(10, 40,
               QStringLiteral(" = ") +
                   FormatCarried(graphsTangentOf(v.PhaseAngle), FiguresShown(readingText)) +
                   QStringLiteral(" ") + Times + QStringLiteral(" 10"),
               CalculationText);
    draw::text(10, 65, QStringLiteral(" = ") + readingText, CalculationText);
}

// The circle hatched in `hatchStyle`, its diameters and quarter labels, and the angle as a
// solid sector from 0° anticlockwise; an angle of 0 has no sector.
void CurvesAngleConversion::drawAngleDisc(std::int32_t hatchColour, int hatchStyle,
                                          std::int32_t sectorColour, float degrees) {
    vb::PictureBox& picture = TargetPicture();
    // A colour or style number outside the standard ones leaves the fill as it was.
    std::optional<vb::ColourValue> hatch;
    vb::skipOnError([&] { hatch = vb::standardColour(hatchColour); });
    if (hatch) {
        picture.SetFillColor(*hatch);
        vb::skipOnError([&] { picture.SetFillStyle(hatchStyle); });
    }
    draw::circle(0, 250, 150, 100, Black);
    draw::line(0, 145, 150, -1, 355, 150, Black);
    draw::line(0, 250, 68, -1, 250, 232, Black);
    const TextStyle label = plainText(Black);
    draw::text(360, 140, QStringLiteral("0 or 360") + DegreeSign, label);
    draw::text(245, 55, degreesText(QStringLiteral("90")), label);
    draw::text(120, 140, degreesText(QStringLiteral("180")), label);
    draw::text(240, 235, degreesText(QStringLiteral("270")), label);
    if (degrees != 0.0f) {
        std::optional<vb::ColourValue> sector;
        vb::skipOnError([&] { sector = vb::standardColour(sectorColour); });
        if (sector) {
            picture.SetFillColor(*sector);
            picture.SetFillStyle(vb::FillStyle::Solid);
        }
        draw::circle(0, 250, 150, 100, sectorColour, -0.00001f, -vb::radiansFromDegrees(degrees),
                     1);
    }
    draw::line(0, 250, 150, 0, 100, 0, Black);
    vb::skipOnError([&] { picture.SetFillStyle(vb::FillStyle::Transparent); });
}

void CurvesAngleConversion::DegreesToRadians() {
    Values& v = values;
    v.Radians = graphsDegreesToRadians(v.Degrees);
    draw::text(400, 50, QStringLiteral("Degrees = ") + FormatAngle(v.Degrees),
               boldText(LightRed, 10));
    draw::text(400, 80, QStringLiteral("Radians = ") + FormatDecimal(v.Radians, -1),
               boldText(Brown, 10));
    drawAngleDisc(Yellow, 7, LightRed, v.Degrees);
    draw::fraction(0, 250, QStringLiteral("Radians "), QStringLiteral("Degrees"),
                   QStringLiteral("57.3"), boldText(LightRed));
    drawConversionFacts();

    useCalcbox();
    draw::fraction(10, 25, QStringLiteral("Radians "), typedText(v.Degrees), QStringLiteral("57.3"),
                   CalculationText);
    draw::text(draw::afterLast(10), 25, QStringLiteral("= ") + FormatDecimal(v.Radians, -1),
               CalculationText);
}

void CurvesAngleConversion::RadiansToDegrees() {
    Values& v = values;
    v.Degrees = graphsRadiansToDegrees(v.Radians);
    draw::text(400, 50, QStringLiteral("Radians = ") + FormatDecimal(v.Radians, -1),
               boldText(Blue, 10));
    draw::text(400, 80, QStringLiteral("Degrees = ") + FormatAngle(v.Degrees), boldText(Brown, 10));
    drawAngleDisc(LightMagenta, 4, Blue, v.Degrees);
    draw::text(0, 250, QStringLiteral("Degrees = Radians ") + Times + QStringLiteral(" 57.3"),
               boldText(Blue));
    drawConversionFacts();

    useCalcbox();
    draw::text(10, 25,
               QStringLiteral("Degrees = ") + typedText(v.Radians) + QStringLiteral(" ") + Times +
                   QStringLiteral(" 57.3"),
               CalculationText);
    draw::text(draw::afterLast(10), 25, QStringLiteral("= ") + FormatAngle(v.Degrees),
               CalculationText);
}

KORVANE_WINDOW_FACTORY(CurvesAngleConversion)
