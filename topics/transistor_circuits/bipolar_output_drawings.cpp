// The bipolar transistor window's output and coupling drawings: the push-pull stage and its
// crossover distortion, the power output stage with its collector power curve, the two-stage
// amplifier and the coupling capacitors.
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/framework/chart_setup.h"
#include "common/framework/shared_windows.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/forms/form.h"
#include "platform/graphics/chart_model.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/semiconductor_devices/result_unit_text.h"
#include "topics/transistor_circuits/BipolarTransistors.h"
#include "topics/transistor_circuits/label_clearance.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands between resistor names in the coupling drawing's formulas and means that they are
// connected in parallel.
const QString ParallelSign = QStringLiteral("¦");

// Joins two operands that are already text, so the caller decides how many figures each one shows;
// nothing is multiplied here.
QString times(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + Times + QLatin1Char(' ') + b;
}

// A sine symbol as DrawSineSymbol draws it (30 units long, one cycle), for an output held
// within the supply: where it clips, its peaks are cut flat at `peak`, the wave drawn as one
// overdriven three times over.
void drawOutputSine(float x, float y, float peak, bool clips, std::int32_t colour, bool inverted) {
    // An output within the supply is an ordinary sine, left to the shared symbol. Its inverted
    // flag is given as -1 for true and 0 for false.
    if (!clips) {
        draw::step(DrawSineSymbol, x, y, peak, colour, inverted ? -1 : 0);
        return;
    }
    // At three times overdrive the wave reaches the limit once the sine passes 1/3. The fifth
    // step, 20 degrees, gives 3 x 0.342 = 1.03 times the peak and is cut, and the top stays flat
    // up to 160 degrees.
    constexpr float Overdrive = 3;
    // Picture y grows downwards, so -1 lifts the first half cycle above the axis, and +1 starts an
    // inverted wave below it.
    const float direction = inverted ? 1.0f : -1.0f;
    float previousX = x;
    float previousY = y;
    // Ninety steps of 4 degrees make one full cycle, and a third of a unit per step makes it 30
    // units wide, the same as the unclipped symbol.
    for (int i = 1; i <= 90; ++i) {
        const float swing = Overdrive * peak * static_cast<float>(vb::sinDegrees(4 * i));
        const float nextX = x + static_cast<float>(i) / 3.0f;
        // The peak must not be negative here: std::clamp needs its lower bound to be no higher
        // than its upper one.
        const float nextY = y + direction * std::clamp(swing, -peak, peak);
        // With -1 the last two coordinates are an absolute end point; where 0 is passed instead,
        // as for the straight leads in these drawings, they are an offset from the start.
        draw::line(0, previousX, previousY, -1, nextX, nextY, colour);
        previousX = nextX;
        previousY = nextY;
    }
}

// The output coupling capacitor feeding the collector load Rc, `shift` units right of its
// usual place.
void drawOutputNetwork(float outputCapacitor, float collectorResistor, int shift) {
    // The other coordinates below are taken from this one, so the whole network moves as a unit.
    const auto x = static_cast<std::int16_t>(490 + shift);
    draw::step(DrawCapacitorV, x, 200, QStringLiteral("out"), LightBlue, outputCapacitor);
    draw::line(0, x, 200, 0, 40, 0, Black);
    draw::step(DrawArrowRight, x + 40, 200, LightBlue, 7);
    // The signal comes in from the left at y 250, the junction of the two parts. Above it the
    // capacitor leads to the output arrow at y 200, and below it the resistor runs down to earth
    // at y 300.
    draw::line(0, x, 250, 0, -40, 0, Black);
    draw::dot(x, 250, Black);
    draw::step(DrawArrowRight, x - 20, 250, Black, 7);
    draw::step(DrawResistorV, x, 250, QStringLiteral("c"), LightBlue, collectorResistor);
    draw::step(DrawEarth, x, 300);
}

// The input's response against frequency, its cut-off and pass band, `shift` units right of
// its usual place.
void drawPassBand(int shift) {
    // Each fixed x of the graph goes through this, so that axes, labels, curve and markers stay
    // aligned when the graph moves. The curve adds the same shift as a float.
    const auto at = [shift](int x) { return static_cast<std::int16_t>(x + shift); };
    draw::macro(at(250), 220, QStringLiteral("c0 d80 r172"));
    draw::text(at(223), 220, QStringLiteral("Vin"), plainText(Brown));
    draw::text(at(218), 237, QStringLiteral("-3dB"), plainText(Brown));
    draw::text(at(328), 303, QStringLiteral("Frequency Pass Band"), plainText(Green));
    draw::text(at(262), 303, QStringLiteral("fc cut-off"), plainText(Red));
    draw::line(0, at(250), 298, 0, 10, -3, Blue);
    const auto left = static_cast<float>(shift);
    // These are the curve's values at -90 degrees, where -sin x 32 is +32, so the first segment
    // has no length and no stray line leads into the curve.
    float previousA = -90;
    float previousS = 32;
    // Half a sine cycle, from trough to crest, stands in for the rise of the response. It climbs
    // from y 295 to y 231 while x goes from 257 to 347 before the shift, half a unit per degree.
    for (int a = -90; a <= 90; ++a) {
        const auto s = static_cast<float>(vb::sinDegrees(-a) * 32);
        draw::line(0, left + previousA / 2 + 302, previousS + 263, -1,
                   left + static_cast<float>(a) / 2 + 302, s + 263, Blue);
        previousA = static_cast<float>(a);
        previousS = s;
    }
    // Carries on level from the crest of the curve, 263 - 32 = 231, as the flat part of the
    // response.
    draw::line(0, at(345), 231, 0, 78, 0, Blue);
    // Both markers start next to the curve: at x 322 the angle is 40 degrees and the curve is at
    // 263 - 20.6, about y 242. The green one runs right along the pass band and the red one drops
    // to the cut-off frequency.
    draw::line(2, at(322), 245, 0, 92, 0, Green);
    draw::line(2, at(322), 245, 0, 0, 70, Red);
}

} // namespace

// ---- push-pull output and crossover distortion ----

void BipolarTransistors::DrawPushPullOutput() {
    // The circuit comes first, then the two half cycles, each with its own path through the
    // circuit, and last the power formula, which is drawn once on this picture and once in the
    // calculation box.
    draw::text(350, 15, QStringLiteral("Vcc = ") + PlusMinus + FormatVoltage(values.Vcc),
               boldText(Red));
    draw::text(350, 30, QStringLiteral("Speaker impedance = ") + FormatResistance(values.Zload),
               boldText(Grey));
    draw::text(250, 35, QStringLiteral("+Vcc"), plainText(Red));
    // A pen string in the style of BASIC's DRAW: letters move the pen, b moves it without drawing
    // and n returns it to where the stroke began. From 149,50 the rail goes right 270 and back 100
    // to x 319, the column that holds the dots at y 50, 142 and 240. Changing one length moves
    // everything after it.
    draw::macro(149, 50,
                QStringLiteral("c0 r270 l100 d20 bd150 d20 r80 nr20 l250 bu97 r100 u43 d80 u38 "
                               "br72 r60 d30 l7 d20 r14 u20 l7 r7 m+10,-10 d40 m-10,-10 l7 d20 "
                               "bl190 u45 l40"));
    draw::step(DrawEarth, 191, 207);
    draw::step(DrawEarth, 386, 207);
    draw::step(DrawNpnTransistor, 250, 100, QStringLiteral("T1"));
    draw::step(DrawPnpTransistorInverted, 250, 180, QStringLiteral("T2"));
    draw::dotLarge(145, 143, Red);
    draw::dotLarge(145, 167, Red);
    draw::dot(319, 50, Black);
    draw::dot(319, 142, Black);
    draw::dot(319, 240, Black);
    draw::text(160, 175, QStringLiteral("0V"), plainText(Grey));
    draw::text(250, 245, QStringLiteral("-Vcc"), plainText(Red));
    draw::text(410, 175, QStringLiteral("LS1"), plainText(Brown));
    draw::text(120, 120, QStringLiteral("Input."), plainText(LightBlue));
    // The path taken in the positive half cycle, from the input through T1 to the speaker, in the
    // colour of that half of the input wave. The string further down does the same for T2 in the
    // negative half.
    draw::macro(153, 140, QStringLiteral("c5 r100 u37 r27 br42 bd20 d16 r64 d32 bd22 d18"));
    draw::line(0, 10, 120, 0, 90, 0, Black);
    draw::text(105, 110, QStringLiteral("0V"), plainText(Grey));
    draw::line(0, 450, 180, 0, 90, 0, Black);
    draw::text(545, 170, QStringLiteral("0V"), plainText(Grey));

    // Both calls of the lambda share these by reference, so the second half cycle continues from
    // the point where the first one ended.
    float previousI = 0;
    float previousS = 0;
    const auto halfCycle = [&](int from, int to, std::int32_t inputColour) {
        // A quarter of a unit per degree spreads 360 degrees over 90 units, the length of both
        // axes. The same sine is drawn at the input's axis and at the output's, so the two waves
        // are in phase.
        for (int i = from; i <= to; ++i) {
            const auto s = static_cast<float>(vb::sinDegrees(-i) * 30);
            const float x = static_cast<float>(i) / 4;
            draw::line(0, previousI / 4 + 10, previousS + 120, -1, x + 10, s + 120, inputColour);
            draw::line(0, previousI / 4 + 450, previousS + 180, -1, x + 450, s + 180, Brown);
            previousI = static_cast<float>(i);
            previousS = s;
        }
    };
    halfCycle(1, 180, Magenta);
    draw::text(20, 70, QStringLiteral("Positive input half cycle."), plainText(Magenta));
    draw::text(400, 135, QStringLiteral("TR1 conducts + half cycle."), plainText(Brown));
    draw::macro(153, 146, QStringLiteral("c12 r100 d32 r27 br42 bu18 u15 r54 d26 bd22 d18"));
    // Begins again at 180, where the first call stopped. That first segment has no length, and the
    // colour changes exactly at the zero crossing.
    halfCycle(180, 360, LightRed);
    draw::text(20, 150, QStringLiteral("Negative input half cycle."), plainText(LightRed));
    draw::text(400, 220, QStringLiteral("TR2 conducts - half cycle."), plainText(Brown));
    draw::text(10, 175, QStringLiteral("Input voltage waveform."), underlinedText(Black));
    draw::text(400, 243, QStringLiteral("Output current waveform."), underlinedText(Black));

    std::int16_t bold = -1;
    vb::skipOnError([&] { PowerFormula(20, 280, 0, Blue, bold); });
    // Has to stand between the two formula calls: what follows is drawn in the calculation box,
    // with coordinates that start afresh at its own top left.
    useCalcbox();
    std::int16_t regular = 0;
    vb::skipOnError([&] { PowerFormula(20, 30, -1, LightBlue, regular); });
}

// A fixed illustration that takes nothing from the entered values: the input sine, the output as
// two separate halves with a patched crossover between them, the transistor's operating curve, and
// the biasing circuit. Later strokes cover earlier ones in several places, so the drawing order
// matters.
void BipolarTransistors::DrawCrossoverDistortion() {
    draw::line(0, 220, 20, 0, 0, 100, Black);
    draw::line(0, 220, 120, 0, 370, 0, Black);
    draw::text(190, 30, QStringLiteral("+V"), plainText(Grey));
    draw::text(205, 115, QStringLiteral("0V"), plainText(Grey));
    float previousX = 220;
    float previousY = 120;
    // One unit per degree, so the input runs from x 220 to x 580 along its axis, 100 units high.
    for (int i = 1; i <= 360; ++i) {
        const auto s = static_cast<float>(vb::sinDegrees(-i) * 100);
        const float x = static_cast<float>(i) + 220;
        draw::line(0, previousX, previousY, -1, x, s + 120, LightBlue);
        previousX = x;
        previousY = s + 120;
    }
    draw::text(355, 30, QStringLiteral("Input Signal."), plainText(LightBlue));

    // The output's halves stop short of the crossover, drawn there in the background colour.
    previousX = 235;
    // The output's first half starts at 235,110, which is 10 above the input's axis, and the
    // second half is based on y 129, which is 9 below it. That offset leaves the step at the
    // crossover.
    previousY = 110;
    for (int i = 1; i <= 180; ++i) {
        const auto s = static_cast<float>(vb::sinDegrees(-i) * 70);
        // Dividing by 1.2 squeezes the half cycle into 150 units, so it ends at x 385. The second
        // half begins at 180 / 1.2 + 266 = 416, which leaves a gap of 31 units.
        const float x = static_cast<float>(i) / 1.2f + 235;
        draw::line(0, previousX, previousY, -1, x, s + 110, i <= 175 ? Green : White);
        previousX = x;
        previousY = s + 110;
    }
    // The two arcs bend the wave's ends towards the axis. The first starts at 418 - 40 x cos 20,
    // about x 380, where the green of the first half stops (175 / 1.2 + 235 = 381). The second
    // reaches about x 422, close to where the green starts again.
    draw::circle(0, 418, 93, 40, Green, vb::radiansFromDegrees(200), vb::radiansFromDegrees(247));
    draw::circle(0, 384, 149, 40, Green, vb::radiansFromDegrees(20), vb::radiansFromDegrees(64));
    draw::text(420, 70, QStringLiteral("Crossover Distortion."), plainText(Red));
    draw::macro(450, 85, QStringLiteral("c4 m-40,30"));
    for (int i = 180; i <= 360; ++i) {
        const auto s = static_cast<float>(vb::sinDegrees(-i) * 70);
        const float x = static_cast<float>(i) / 1.2f + 266;
        // The pass at 180 only records the starting point; a line drawn there would run across the
        // gap from the end of the first half.
        if (i > 180)
            draw::line(0, previousX, previousY, -1, x, s + 129, i < 190 ? White : Green);
        previousX = x;
        previousY = s + 129;
    }
    // Replaces the start of the second half, which was drawn in white, with a straight piece
    // ending at 423,141, where the green resumes. It has to follow the loop, or the white segments
    // would be drawn over it.
    draw::line(0, 414, 129, 0, 9, 12, Green);
    // Above the axis by the output's end, where neither wave runs.
    draw::text(470, 98, QStringLiteral("Distorted Output Signal."), plainText(Green));

    // The filled box goes down before the axes and the curve, which would otherwise be hidden
    // under it.
    draw::line(0, 552, 282, 0, 60, 15, Yellow, QStringLiteral("BF"));
    draw::text(450, 280, QStringLiteral("Non-linear region."), plainText(Grey));
    draw::macro(552, 218, QStringLiteral("C8 D80 R70"));
    draw::richText(530, 210, QStringLiteral("+Isub(E)"), plainText(Black));
    draw::richText(625, 288, QStringLiteral("Vsub(BE)"), plainText(Black));
    // A quarter turn from the lowest point round to x 573, y 282, for the slow start of the curve.
    // The straight rise then picks up at 574,282, level with the top of the yellow box, so the box
    // covers just the bend.
    draw::circle(0, 553, 282, 20, LightRed, vb::radiansFromDegrees(270), 0);
    draw::line(0, 574, 282, 0, 12, -80, LightRed);
    draw::text(500, 300, QStringLiteral("Transistor operating curve."), plainText(Black));

    draw::macro(29, 80, QStringLiteral("c0 r170 l40 d40 "));
    draw::macro(70, 285, QStringLiteral("c0 d20 nl40 r89 nu40 r40"));
    draw::step(DrawNpnTransistor, 90, 150, QStringLiteral("T1"));
    draw::line(2, 160, 190, 0, 40, 0, Black);
    draw::step(DrawPnpTransistorInverted, 90, 230, QStringLiteral("T2"));
    draw::macro(70, 80, QStringLiteral("d20 bd40 d10 nr40 d20 bd40 d20 r40"));
    // The divider's three resistor values are constants chosen for the picture, as are the 0.6V
    // labels at the two bases.
    draw::step(DrawResistorV, 70, 88, QStringLiteral("A"), Cyan, 1000.0f);
    draw::step(DrawResistorV, 70, 163, QStringLiteral("B"), Cyan, 2000.0f);
    draw::step(DrawResistorV, 70, 230, QStringLiteral("C"), Cyan, 1000.0f);
    draw::text(180, 80, QStringLiteral("+Vcc"), plainText(LightRed));
    draw::text(205, 183, QStringLiteral("0V"), plainText(Black));
    draw::text(180, 293, QStringLiteral("-Vcc"), plainText(Blue));
    draw::text(80, 152, QStringLiteral("+0.6V"), plainText(Grey));
    draw::text(80, 233, QStringLiteral("-0.6V"), plainText(Grey));
    // The first entry spells out std::pair because that fixes the element type of the list; the
    // plain braces after it are converted to that type.
    for (const auto& [x, y] :
         {std::pair{70, 80}, {159, 80}, {70, 150}, {159, 304}, {70, 304}, {159, 190}, {70, 230}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
}

// ---- power output stage ----

void BipolarTransistors::DrawPowerOutputStage() {
    // Worked out once and used for the picture's results and for the calculation box, so both show
    // the same figures. The chart in the other window is drawn at the very end.
    const BipolarPowerStage stage =
        bipolarPowerStage(values.Vcc, values.AmplifierI, values.VCE, values.IC);
    // The supply and collector current values end short of the amplifier current's arrow and
    // of the collector current's arrow, however long their figures.
    const QString supply = QStringLiteral("Vcc = ") + FormatVoltage(values.Vcc);
    // The text starts at x 330 when it fits and further left when it would otherwise run past x
    // 415.
    draw::text(endingBy(330, 415, supply, plainText(Red)), 15, supply, plainText(Red));
    draw::macro(149, 30, QStringLiteral("c0 r50 nd210 r320 l100 d20 bd170 d20 r80 nr20 l448"));
    draw::macro(444, 47,
                QStringLiteral("c0 r30 d18 l7 d20 r14 u20 l7 r7 m+10,-10 d40 m-10,-10 bl7 d20 "
                               "l30 u10"));
    draw::step(DrawEarth, 199, 240);
    draw::dot(199, 30, Black);
    draw::dot(199, 240, Black);
    draw::step(DrawNpnTransistor, 350, 140, QString());
    draw::step(DrawResistorV, 419, 170, QStringLiteral("e"), Grey, 0.0f);
    // The base lead runs from x 50 to x 350 straight through the place of the driver box, so it
    // must be drawn before the box, which then hides its middle part.
    draw::line(0, 50, 140, 0, 300, 0, Black);
    draw::step(DrawVerticalLabelArrow, 50, 237, 39, Cyan, -1, QStringLiteral("input"), -1, -1);
    draw::line(0, 430, 115, 0, 50, 0, Red);
    draw::line(0, 430, 175, 0, 50, 0, Red);
    draw::step(DrawVerticalLabelArrow, 480, 175, 22, Red, 0,
               QStringLiteral("VCE = ") + FormatVoltage(values.VCE), -1, -1);
    // Three layers in a fixed order: a black box offset by 2 as the shadow, the face on top of it,
    // then the grey outline. The texts come afterwards because the filled face would cover them.
    draw::line(0, 102, 102, 0, 200, 80, Black, QStringLiteral("BF"));
    draw::line(0, 100, 100, 0, 200, 80, ButtonFace, QStringLiteral("BF"));
    draw::line(0, 100, 100, 0, 200, 80, Grey, QStringLiteral("B"));
    draw::text(120, 115, QStringLiteral("Pre-amplifier,"), plainText(Grey));
    draw::text(140, 130, QStringLiteral("output driver stages"), plainText(Grey));
    draw::text(160, 145, QStringLiteral("and biasing."), plainText(Grey));
    draw::dot(419, 30, Black);
    draw::dot(419, 240, Black);
    draw::step(DrawVerticalLabelArrow, 405, 110, 28, LightRed, -1, QStringLiteral("IC"), -1, 0);
    const QString collectorCurrent = FormatCurrent(values.IC);
    draw::text(endingBy(360, 400, collectorCurrent, plainText(LightRed)), 50, collectorCurrent,
               plainText(LightRed));
    draw::step(DrawHorizontalLabelArrow, 425, 20, 60, Blue,
               QStringLiteral("I = ") + FormatCurrent(values.AmplifierI), -1, 0);
    draw::text(500, 70, QStringLiteral("LS"), plainText(Brown));
    draw::dotLarge(50, 140, Cyan);
    draw::dotLarge(50, 240, Cyan);
    draw::step(&BipolarTransistors::DrawWinding, this, 419, 48, 0);
    draw::step(&BipolarTransistors::DrawWinding, this, 444, 48, -1);
    // Two upright lines, at x 430 and x 435, between the windings at 419 and 444, as the core of
    // the transformer.
    draw::macro(430, 56, QStringLiteral("C1 D40 BR5 U41"));

    draw::text(-10, 5, QStringLiteral("Typical Power Transistor Specification."),
               underlinedText(Black));
    // One row of the specification list. The label goes through richText, which sets the part in
    // sub( ) as a subscript, while the value is drawn as plain text in a second column.
    struct Rating {
        std::int16_t y;
        const char* label;
        const char* value;
        std::int32_t colour;
    };
    // Constant text for a typical device; the entered values, including the maximum power used for
    // the chart, do not change these rows.
    const Rating ratings[] = {
        {25, "Vsub(CEO)", "= 100V", Red},   {40, "Vsub(CBO)", "= 100V", Blue},
        {55, "Vsub(EBO)", "= 5V", Green},   {70, "Isub(C)", "= 15A", LightRed},
        {85, "Psub(tot)", "= 60W", Brown},  {100, "Hsub(FE)", "= 50", LightBlue},
        {115, "Fsub(T)", "= 3MHz", Magenta}};
    for (const Rating& r : ratings) {
        draw::richText(-10, r.y, QString::fromLatin1(r.label), plainText(r.colour));
        draw::text(20, r.y, QString::fromLatin1(r.value), plainText(r.colour));
    }

    // The power rows stand clear below the earth's plate, which a long dc power reaches.
    draw::text(10, 257,
               QStringLiteral("dc power = Vcc ") + Times + QStringLiteral(" I = ") +
                   FormatPower(stage.dcPower),
               plainText(Blue));
    draw::text(10, 273,
               QStringLiteral("ac power = Vce(rms) ") + Times + QStringLiteral(" Ic(rms) = ") +
                   FormatPower(stage.acPower),
               plainText(Magenta));
    draw::fraction(10, 290, QStringLiteral("Amplifier efficiency ( n )"),
                   QStringLiteral("ac power"), QStringLiteral("dc power"), plainText(Cyan));
    // The efficiency is optional. Without a value the fraction of the two powers stands alone,
    // with no result after it.
    if (stage.efficiency.has_value())
        draw::text(draw::afterLast(10), 290,
                   Times + QStringLiteral(" 100 = ") + bipolarEfficiencyText(*stage.efficiency),
                   plainText(Cyan));
    // The hints stand after a long efficiency (a huge or tiny value in exponent form), as far
    // as the picture allows.
    const QString hints[] = {QStringLiteral("Select Graph for Collector Power Curve."),
                             QStringLiteral("For a suitable heatsink see Toolbox.")};
    // Has to be worked out before the dissipation row is drawn, since afterLast measures from
    // whatever was drawn last, which at this point is the efficiency. The hints start at x 330 or
    // further right, and columnInside then limits that to what the longer hint allows.
    const std::int16_t hintX =
        draw::columnInside(std::max<std::int16_t>(330, draw::afterLast(10)), hints, RemarkText);
    draw::text(240, 257,
               QStringLiteral("Transistor Power Dissipation = VCE ") + Times +
                   QStringLiteral(" IC = ") + FormatPower(stage.dissipation),
               plainText(Brown));
    draw::text(hintX, 290, hints[0], plainText(Black));
    draw::text(hintX, 305, hints[1], plainText(Black));

    // From here on the drawing goes to the calculation box, so the small y values below do not
    // collide with the circuit above.
    useCalcbox();
    // Each operand shows the figures its step's result needs: the rms values and the powers
    // are worked out above, and a typed value may hold more figures than two decimals.
    // Volts times amps are watts, restated so before the change of prefix.
    const auto watts = [](float power) {
        return FormatRoundedUnitChange(power, u"W", FormatPower(power));
    };
    const QString dcPower = watts(stage.dcPower);
    const QString acPower = watts(stage.acPower);
    const QString dissipation = watts(stage.dissipation);
    draw::text(10, 25,
               QStringLiteral("dc power = ") +
                   times(plainKeepingFigures(values.Vcc), plainKeepingFigures(values.AmplifierI)) +
                   QStringLiteral(" = ") + dcPower,
               CalculationText);
    draw::text(10, 50,
               QStringLiteral("ac power = ") + times(stage.vceRmsCarried, stage.icRmsCarried) +
                   QStringLiteral(" = ") + acPower,
               CalculationText);
    // The tail that turns the "n" of the label into an eta.
    draw::line(0, 126, 96, 0, 0, 4, Cyan);
    // With an efficiency, the fraction uses the operand texts prepared together with it, so that
    // the printed division matches the printed result. Without one, the two powers are simply
    // formatted, and the fraction is still shown.
    draw::fraction(
        10, 85, QStringLiteral("Amplifier efficiency ( n )"),
        stage.efficiency.has_value() ? stage.acPowerCarried : FormatCarried(stage.acPower),
        stage.efficiency.has_value() ? stage.dcPowerCarried : FormatCarried(stage.dcPower),
        CalculationText);
    if (stage.efficiency.has_value())
        draw::text(draw::afterLast(10), 85,
                   Times + QStringLiteral(" 100 = ") + bipolarEfficiencyText(*stage.efficiency),
                   CalculationText);
    draw::text(10, 125,
               QStringLiteral("Transistor Power Dissipation = ") +
                   times(plainKeepingFigures(values.VCE), plainKeepingFigures(values.IC)) +
                   QStringLiteral(" = ") + dissipation,
               CalculationText);
    // Must stay the last step: it points the shared drawing state at the chart window and does not
    // set it back, so anything drawn after it would land there.
    drawPowerCurve(stage);
}

// The chart window: its strip of texts and the collector power curve.
void BipolarTransistors::drawPowerCurve(const BipolarPowerStage& stage) {
    Q_UNUSED(stage);
    // The picture and the form are both looked up before any shared state is touched, so leaving
    // early when either is missing changes nothing.
    vb::PictureBox* plotPicture = SharedWindowPicture(QStringLiteral("Plotform"));
    vb::Form* plotform = SharedWindow(QStringLiteral("Plotform"));
    if (plotPicture == nullptr || plotform == nullptr)
        return;
    // The draw helpers work on this shared state, so picture, scale and offset must be set before
    // the first text. Cls then removes the strip left by an earlier call.
    CurrentPicture = plotPicture;
    YScale = 1;
    XOffset = 0;
    plotPicture->Cls();
    // The strip is printed at its base size whatever the screen's font step.
    const float keptFontStep = static_cast<float>(vb::CInt(FontStep));
    FontStep = 0;
    draw::text(20, 2, QStringLiteral("Transistor Collector Power Curve."), plainText(LightRed));
    draw::text(300, 2, QStringLiteral("Collector Power = VCE ") + Times + QStringLiteral(" IC"),
               plainText(Grey));
    draw::richText(20, 20,
                   QStringLiteral("Maximum permitted collector Power (Psub(tot)) = ") +
                       FormatPower(values.MaxPtot),
                   plainText(Blue));
    // The font step is shared with the other drawings, so it goes back as soon as the strip is
    // printed, ahead of the early return below.
    FontStep = keptFontStep;

    // The result holds row labels, one optional current for each label, and the unit of those
    // currents, which becomes the title of the chart's current axis.
    const BipolarPowerCurve curve = bipolarPowerCurve(values.Vcc, values.MaxPtot);
    vb::ChartTable table;
    // Under half a volt the curve has only its 0V row, where the current has no value: the
    // chart is left empty and a message says why.
    const bool anyPoint =
        std::any_of(curve.values.begin(), curve.values.end(),
                    [](const std::optional<float>& value) { return value.has_value(); });
    // The chart is still set up, with an empty table, so that a curve plotted earlier for a higher
    // Vcc does not stay on show beside the message.
    if (!anyPoint) {
        warnAfterRedraw(QStringLiteral("Vcc is under half a volt: the collector power curve has "
                                       "no whole volt of VCE to plot."),
                        QStringLiteral("No Power Curve."));
        CurrentForm = plotform;
        SetupChart(table, {LightRed, 0}, 1, 2, QStringLiteral("VCE"), curve.unit);
        return;
    }
    // Labels and values are parallel lists: the index of a label also picks its value, so values
    // must be at least as long as rowLabels.
    for (int i = 0; i < curve.rowLabels.size(); ++i) {
        const std::optional<float>& value = curve.values[static_cast<std::size_t>(i)];
        // A row without a current gets an empty cell and not a zero, which would plot a false
        // point at 0V.
        table.append({QVariant(), curve.rowLabels[i], value ? QVariant(*value) : QVariant()});
    }
    CurrentForm = plotform;
    // The count only spaces the labels, and a chart takes no fewer than one: a Vcc under half
    // a volt has the single row 0V, and would otherwise stop the drawing here.
    const auto labelSpacing =
        static_cast<std::int16_t>(std::max<qsizetype>(1, curve.rowLabels.size() - 1));
    // With 13 row labels the spacing is 12; with one label it is max(1, 0) = 1. The count is
    // signed, so even an empty list would give 1 and not wrap round to a huge number.
    SetupChart(table, {LightRed, 0}, labelSpacing, 2, QStringLiteral("VCE"), curve.unit);
}

// ---- two-stage amplifier ----

void BipolarTransistors::DrawTwoStageAmplifier() {
    // Supplies the gain, both output voltages, the clipping flags and a common wave scale, all
    // from the input voltage and the two stage gains.
    const BipolarTwoStage stages =
        bipolarTwoStage(values.Vin, values.GainStage1, values.GainStage2);
    // From 209,40 the rail runs right 290 to x 499, the output side. The pen then drops to y 225
    // and returns left by 90, 200 and 150 to x 59, which forms the common line under both stages
    // as far as the input terminal.
    draw::macro(209, 40,
                QStringLiteral("c0 r290 bd185 l90 nu50 l200 nl150 u50 bu60 u15 nr25 nu5 l100 d40 "
                               "r35"));
    draw::macro(409, 105, QStringLiteral("c0 u5 nr90 nu5 l100 d40 r35 l65 u40"));
    draw::step(DrawResistorV, 209, 40, QStringLiteral("1"), Black, 0.0f);
    draw::step(DrawResistorV, 409, 40, QStringLiteral("3"), Black, 0.0f);
    draw::step(DrawResistorH, 110, 100, QStringLiteral("2"), Black, 0.0f);
    draw::step(DrawResistorH, 310, 100, QStringLiteral("4"), Black, 0.0f);
    draw::step(DrawCapacitorH, 60, 140, QStringLiteral("1"), Black, 0.0, 0);
    draw::step(DrawCapacitorH, 230, 100, QStringLiteral("2"), Black, 0.0, -1);
    draw::step(DrawCapacitorH, 430, 100, QStringLiteral("3"), Black, 0.0, -1);
    draw::step(DrawNpnTransistor, 140, 140, QStringLiteral("T1"));
    draw::step(DrawNpnTransistor, 340, 140, QStringLiteral("T2"));

    // A brace under the first stage: f and e are the down and up diagonals. From 80,230 it spans 5
    // + 85 + 5 + 5 + 85 + 5 = 190 units, with its tip at 175,240, just above the centred text. The
    // other two braces are built the same way.
    draw::macro(80, 230, QStringLiteral("c4 f5 r85 f5 e5 r85 e5"));
    draw::textCentred(180, 240,
                      QStringLiteral("Stage gain = ") + Times + QLatin1Char(' ') +
                          valueText(values.GainStage1),
                      plainText(Red));
    draw::macro(310, 230, QStringLiteral("c9 f5 r85 f5 e5 r85 e5"));
    draw::textCentred(410, 240,
                      QStringLiteral("Stage gain = ") + Times + QLatin1Char(' ') +
                          valueText(values.GainStage2),
                      plainText(LightBlue));
    draw::macro(90, 252, QStringLiteral("c3 f5 r185 f5 e5 r185 e5"));
    draw::textCentred(290, 267,
                      QStringLiteral("Overall gain = ") + Times + QLatin1Char(' ') +
                          QString::number(stages.overallGain),
                      plainText(Cyan));

    draw::step(DrawVerticalLabelArrow, 60, 221, 31, Magenta, -1, FormatVoltage(values.Vin), -1, -1);
    draw::step(DrawVerticalLabelArrow, 290, 223, 33, Brown, -1, FormatVoltage(stages.stage1Output),
               -1, -1);
    draw::step(DrawVerticalLabelArrow, 500, 221, 51, Red, -1, FormatVoltage(stages.stage2Output),
               -1, -1);
    // All three waves use the same scale, so their heights can be compared. The first stage's
    // output is drawn inverted and the second's upright again, because each stage turns the signal
    // over and two turns restore its phase.
    draw::step(DrawSineSymbol, 40, 70, values.Vin * stages.waveScale, Magenta, 0);
    drawOutputSine(280, 70, stages.stage1Output * stages.waveScale, stages.stage1Clips, Brown,
                   true);
    drawOutputSine(520, 70, stages.stage2Output * stages.waveScale, stages.stage2Clips, Red, false);
    // The supply rail along the top holds both stages' outputs.
    draw::text(430, 25, QStringLiteral("+Vcc = ") + FormatVoltage(BipolarStageSupply),
               plainText(Brown));

    draw::dotLarge(60, 140, Magenta);
    draw::dotLarge(60, 225, Magenta);
    draw::dotLarge(500, 100, Red);
    draw::dotLarge(500, 225, Red);
    // Junctions of the wiring above; a change to the lengths in the pen strings has to be repeated
    // here.
    for (const auto& [x, y] : {std::pair{109, 140},
                               {209, 100},
                               {209, 225},
                               {309, 140},
                               {409, 40},
                               {409, 100},
                               {409, 225}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    draw::text(20, 287,
               QStringLiteral("Overall amplifier gain = Gain stage 1. ") + Times +
                   QStringLiteral(" Gain stage 2. ") + Times + QStringLiteral(" ... Gain stage n"),
               boldText(Cyan));
    draw::text(240, 305, QStringLiteral("Each output voltage forms the input to the next stage."),
               plainText(Grey));

    useCalcbox();
    draw::workedLine(10, 25, bipolarOverallGainLine(values.GainStage1, values.GainStage2),
                     CalculationText);
    const QString clipping = bipolarTwoStageClippingLine(values.Vin, stages);
    // The clipping line comes back empty when there is nothing to say, and the second row of the
    // box then stays blank.
    if (!clipping.isEmpty())
        draw::text(10, 50, clipping, CalculationText);
}

// ---- coupling capacitors ----

void BipolarTransistors::DrawCouplingCapacitors() {
    // The transistor and everything right of it move right as far as a long R1 or R2 value,
    // beside the bias divider, needs to end short of Rc's and Re's bodies (left edge x 342).
    const int biasLabelWidth = std::max(StandingResistorLabelWidth(QStringLiteral("1"), values.R1),
                                        StandingResistorLabelWidth(QStringLiteral("2"), values.R2));
    // The bias resistors stand at x 265, their labels begin 11 further right, and 6 is the gap
    // kept. The sum comes to the label width less 60, so a label of up to 60 units moves nothing,
    // while one of 75 moves the transistor side right by 15.
    const int shift = std::max(0, 265 + 11 + biasLabelWidth + 6 - 342);
    // Converts a usual x into its shifted place. Parts left of the transistor, such as the bias
    // resistors at 265, keep their plain coordinates.
    const auto right = [shift](int x) { return static_cast<std::int16_t>(x + shift); };
    draw::step(DrawNpnTransistor, right(281), 103, QString());
    // Worked out ahead of the placing, because the widths of the capacitor results decide where
    // the terminals and Cout go.
    const BipolarCoupling k =
        bipolarCoupling(values.Fc, values.R1, values.R2, values.Rc, values.Re);
    // Cin's value is centred under the capacitor; a long one reaching left past the input
    // terminals moves them left, so that their lead and dots keep a gap from its first digit.
    constexpr int TerminalClearance = 6; // the large dot's radius and a gap
    const QRectF inputValueInk = inkInDrawing(237, 113, resultCapacitance(k.inputCapacitor),
                                              plainText(Magenta, 7), false, true);
    // The terminals stay at x 200 unless the value's ink comes nearer than 6 units. Ink starting
    // at 190.4 gives 190 - 6 = 184.
    const auto inputX = static_cast<std::int16_t>(
        std::min(200, static_cast<int>(std::floor(inputValueInk.left())) - TerminalClearance));
    // The lengths absorb the shifts so that fixed points stay put. With a shift of 15 and inputX
    // 184 the pen starts at 405, goes left 140 to the bias column at 265, and later left 26 from
    // 210 to 184. The bottom line then runs right 181 to x 365. QString::arg fills markers by
    // their number and not by their position, so the value for %7 comes last although %7 stands
    // before %4.
    draw::macro(right(390), 20,
                QStringLiteral("c0 L%1 BD50 D33 R%2 L%3 BL30 l%7 D20 BD36 D30 R%4 U10 BU100 "
                               "R20 BL%5 BD20 BD40 BD40 D10 R%6")
                    .arg(125 + shift)
                    .arg(30 + shift)
                    .arg(55 + shift)
                    .arg(150 + shift + 200 - inputX)
                    .arg(105 + shift)
                    .arg(170 + shift)
                    .arg(10 + 200 - inputX));
    for (const auto& [x, y] : {std::pair{right(350), 20},
                               {right(350), 79},
                               {std::int16_t{265}, 103},
                               {std::int16_t{265}, 189},
                               {right(350), 189},
                               {right(350), 130}})
        draw::dot(x, static_cast<std::int16_t>(y), Black);
    draw::dotLarge(inputX, 122, Magenta);
    draw::dotLarge(inputX, 159, Magenta);
    // This circuit's supply is fixed.
    values.Vcc = 12;
    // The printed 12 must match the number just stored in values.Vcc, which keeps it after this
    // drawing is done.
    draw::text(right(385), 5, QStringLiteral("Vcc = ") + FormatVoltage(12), plainText(Grey));
    draw::step(DrawResistorV, right(350), 20, QStringLiteral("c"), LightBlue, values.Rc);
    // Re has to be the last thing drawn before the next column is chosen, since afterLast takes
    // its starting point from the end of Re's value.
    draw::step(DrawResistorV, right(350), 133, QStringLiteral("e"), Brown, values.Re);
    // Ce stands right of Re's value, and the supply's wire and capacitor right of Ce's labels.
    const std::int16_t emitterCapacitorX = std::max(right(410), draw::afterLast(13));
    draw::macro(right(350), 130, QStringLiteral("C0 R%1 D20").arg(emitterCapacitorX - right(350)));
    // A fixed value in farads, 100 µF, and the supply capacitor below is likewise fixed, at 2500
    // µF; neither comes from the entered values. The supply column is measured from this symbol's
    // labels, so nothing may be drawn between the two steps.
    draw::step(DrawCapacitorV, emitterCapacitorX, 133, QStringLiteral("e"), Grey, 0.0001f);
    const std::int16_t supplyX = std::max(right(490), draw::afterLast(8));
    // Down 70, a gap of 30 for the capacitor, then 69 more brings the wire from the rail at y 20
    // to the common line at y 189.
    draw::macro(right(390), 20,
                QStringLiteral("c0 r%1 d70 bd30 d69 l%2")
                    .arg(supplyX - right(390))
                    .arg(supplyX - right(400)));
    draw::step(DrawCapacitorV, supplyX, 70, QStringLiteral("supply"), Brown, 0.0025f);
    draw::step(DrawResistorV, 265, 20, QStringLiteral("1"), LightRed, values.R1);
    draw::step(DrawResistorV, 265, 133, QStringLiteral("2"), LightRed, values.R2);
    draw::dot(emitterCapacitorX, 189, Black);

    draw::step(DrawCapacitorH, 210, 103, QStringLiteral("in"), Magenta,
               static_cast<double>(k.inputCapacitor), -1);
    // The base's bias wire leaves out where a long Cin value reaches it.
    lineAround(0, QPointF(265, 99), QPointF(265, 139), inputValueInk, Black);
    // Cin appears a second time, now in series with the bias and emitter resistors, to show which
    // resistance it works into.
    draw::step(DrawCapacitorV, 75, 165, QStringLiteral("in"), Magenta,
               static_cast<float>(k.inputCapacitor));
    draw::line(0, 30, 165, 0, 45, 0, Black);
    draw::step(DrawArrowRight, 50, 165, Magenta, 7);
    // The input network R1 | R2 | Re: each resistor stands right of the one before it and its
    // value, and the pass-band graph and the output network move right as far as it grows.
    const std::int16_t r2X = static_cast<std::int16_t>(
        std::max(125, 75 + 22 + StandingResistorLabelWidth(QStringLiteral("1"), values.R1)));
    // Any growth is passed along the row. If the labels of R1 and R2 are both 40 wide, R2 moves to
    // 75 + 22 + 40 = 137 and Re to 137 + 22 + 40 = 199. Labels of up to 28 leave them at 125 and
    // 175.
    const std::int16_t reX = static_cast<std::int16_t>(
        std::max(175, r2X + 22 + StandingResistorLabelWidth(QStringLiteral("2"), values.R2)));
    const int reLabelEnd = reX + 11 + StandingResistorLabelWidth(QStringLiteral("e"), values.Re);
    // The graph's leftmost label starts at x 218, and 6 is the gap kept before it. With Re at 175
    // and a label 30 wide, the label ends at 216, so the graph moves by 216 + 6 - 218 = 4. If Re
    // itself has moved further than that, its own movement counts.
    const int graphShift = std::max({0, reX - 175, reLabelEnd + 6 - 218});
    // The upper wire at y 220 drops 75 at each resistor's column to the common line at y 295,
    // which is drawn back to x 75. The column distances come from the positions just worked out.
    draw::macro(75, 220,
                QStringLiteral("c0  nd75 r%1 nd75 r%2 nr25 d75 l%3")
                    .arg(r2X - 75)
                    .arg(reX - r2X)
                    .arg(reX - 75));
    draw::step(DrawArrowRight, reX + 30, 220, Black, 7);
    draw::dot(75, 220, Black);
    draw::dot(r2X, 220, Black);
    draw::dot(reX, 220, Black);
    draw::step(DrawEarth, r2X, 295);
    draw::dot(r2X, 295, Black);
    draw::step(DrawResistorV, 75, 230, QStringLiteral("1"), LightRed, values.R1);
    draw::step(DrawResistorV, r2X, 230, QStringLiteral("2"), LightRed, values.R2);
    draw::step(DrawResistorV, reX, 230, QStringLiteral("e"), Brown, values.Re);

    // Cout's value, centred under it, starts right of the transistor's envelope: a long value
    // moves Cout and the output terminal right, the collector's lead drawn on to it.
    const int outputValueHalf =
        draw::textWidth(resultCapacitance(k.outputCapacitor), plainText(LightBlue, 7)) / 2;
    const auto outputCapacitorX =
        static_cast<std::int16_t>(std::max<int>(right(365), right(343) + outputValueHalf));
    // A half width of up to 22 leaves Cout at its usual x, as 343 + 22 = 365, and no extra wire is
    // needed. Beyond that, this piece closes the gap between the collector's lead and the
    // capacitor.
    if (outputCapacitorX > right(365))
        draw::line(0, right(365), 79, 0, static_cast<float>(outputCapacitorX - right(365)), 0,
                   Black);
    draw::step(DrawCapacitorH, outputCapacitorX, 79, QStringLiteral("out"), LightBlue,
               static_cast<double>(k.outputCapacitor), 0);
    draw::dotLarge(static_cast<std::int16_t>(outputCapacitorX + 48), 79, LightBlue);
    // The output network keeps its distance from the graph.
    drawOutputNetwork(k.outputCapacitor, values.Rc, std::max(0, graphShift - 26));
    // The graph moves by the full amount, but the network gives way only after 26 units, which is
    // the free space between them: the response ends at 345 + 78 = 423 and the network's lead
    // starts at 490 - 40 = 450. A graph shift of 40 therefore moves the network by 14.
    drawPassBand(graphShift);

    const QString parallel = QLatin1Char(' ') + ParallelSign + QLatin1Char(' ');
    // Used as the label on the picture and again in the calculation box, so the combination is
    // written the same way in both.
    const QString inputNetwork =
        QStringLiteral("[R1") + parallel + QStringLiteral("R2") + parallel + QStringLiteral("Re]");
    const QString x = QLatin1Char(' ') + Times + QLatin1Char(' ');
    // The rows below follow from this one: at the cut-off frequency the reactance equals the
    // resistance the capacitor feeds, so exchanging Xc and C gives Cin from the input network and
    // Cout from Rc.
    draw::fraction(10, 15, QStringLiteral("Xc"), QStringLiteral("1"),
                   QStringLiteral("2") + x + QStringLiteral("pi") + x + QStringLiteral("F") + x +
                       QStringLiteral("C"),
                   plainText(Grey));
    draw::reciprocalSum(10, 55, inputNetwork, QStringLiteral("R1"), QStringLiteral("R2"),
                        QStringLiteral("Re"), plainText(LightRed));
    draw::fraction(10, 85, QStringLiteral("Cin"), QStringLiteral("1"),
                   QStringLiteral("2") + x + QStringLiteral("pi") + x + QStringLiteral("fc") + x +
                       inputNetwork,
                   plainText(Magenta));
    draw::fraction(10, 120, QStringLiteral("Cout"), QStringLiteral("1"),
                   QStringLiteral("2") + x + QStringLiteral("pi") + x + QStringLiteral("fc") + x +
                       QStringLiteral("Rc"),
                   plainText(LightBlue));

    // The same steps with numbers, now in the calculation box. The order matters, since the input
    // resistance feeds Cin, and each capacitor then feeds its own check.
    useCalcbox();
    // Each result is worked in ohms or farads and restated there before the change of prefix.
    const auto ohms = [](double value) {
        return FormatRoundedUnitChange(value, u"R", resultResistance(value));
    };
    const auto farads = [](double value) {
        return FormatRoundedUnitChange(value, u"F", resultCapacitance(value));
    };
    draw::reciprocalSum(10, 40, inputNetwork, plainKeepingFigures(values.R1),
                        plainKeepingFigures(values.R2), plainKeepingFigures(values.Re),
                        CalculationText);
    // Placed from the end of the sum just drawn, whose width varies with its operands, so nothing
    // may be drawn between the two. The other results in this box are attached in the same way.
    draw::text(draw::afterLast(10), 40, QStringLiteral(" = ") + ohms(k.inputResistance),
               CalculationText);
    // Takes the input resistance as the operand text prepared for carrying on, so that the printed
    // denominator leads to the printed capacitance.
    draw::fraction(10, 75, QStringLiteral("Cin"), QStringLiteral("1"),
                   bipolarCouplingDenominator(values.Fc, k.inputResistanceCarried),
                   CalculationText);
    draw::text(draw::afterLast(10), 75, QStringLiteral(" = ") + farads(k.inputCapacitor),
               CalculationText);
    // Puts the capacitance back into the reactance formula, which should return the input
    // resistance apart from rounding. At 100 Hz, 1000 ohms gives 1.59 µF, and 1.59 µF gives about
    // 1000 ohms again.
    draw::fraction(10, 110, QStringLiteral("Check reactance of Cin"), QStringLiteral("1"),
                   bipolarCouplingDenominator(values.Fc, k.inputCapacitorCarried), CalculationText);
    draw::text(draw::afterLast(10), 110, QStringLiteral("= ") + ohms(k.inputCheck),
               CalculationText);
    // Rc was typed in and not calculated, so it is shown with the figures it was entered with and
    // needs no carried text.
    draw::fraction(10, 140, QStringLiteral("Cout"), QStringLiteral("1"),
                   bipolarCouplingDenominator(values.Fc, plainKeepingFigures(values.Rc)),
                   CalculationText);
    draw::text(draw::afterLast(10), 140, QStringLiteral(" = ") + farads(k.outputCapacitor),
               CalculationText);
    // The same check for the output side: the reactance should come back to Rc, the resistance
    // that Cout was worked out from.
    draw::fraction(10, 175, QStringLiteral("Check reactance of Cout"), QStringLiteral("1"),
                   bipolarCouplingDenominator(values.Fc, k.outputCapacitorCarried),
                   CalculationText);
    draw::text(draw::afterLast(10), 175, QStringLiteral("= ") + ohms(k.outputCheck),
               CalculationText);
}
