// The bipolar transistor window's biasing drawings: the clipping emitter follower, the DC and
// AC load lines and the current gain stage with its characteristics.
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/format.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/semiconductor_devices/result_unit_text.h"
#include "topics/transistor_circuits/BipolarTransistors.h"
#include "topics/transistor_circuits/bipolar_transistors_calculations.h"
#include "topics/transistor_circuits/label_clearance.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace {

// Right-aligned "Time." ending at the pen's end point, 2 units below it.
void timeLabelAtPen() {
    // The label takes its place from wherever the last drawing command left the pen, so anything
    // drawn between the axis macro and this call would move it. XOffset comes off x only; y is
    // used as the pen reports it.
    const vb::PictureBox& picture = TargetPicture();
    const auto x = static_cast<std::int16_t>(vb::CInt(picture.CurrentX() - XOffset));
    // A pen command leaves the current point in the drawing's frame, already unscaled.
    const auto y = static_cast<std::int16_t>(vb::CInt(picture.CurrentY() + 2));
    draw::textRight(x, y, QStringLiteral("Time."), plainText(Black));
}

} // namespace

// ---- signal clipping ----

void BipolarTransistors::DrawSignalClipping() {
    // Worked once from R1 and R2, this result feeds the printed voltages, the DC levels, the
    // clipping warnings and the traces, which keeps them in agreement.
    const BipolarClipping bias = bipolarClipping(values.R1, values.R2);
    // From (149, 50) the pen draws the supply rail, returns to x 319 and drops the collector wire
    // to y 115. It then moves unseen by 132 to the ground rail at y 247, draws that, and rises
    // unseen by 97 to the base wire at y 150. The parts below are placed on these points, so they
    // move together.
    draw::macro(149, 50, QStringLiteral("c0 r250 l80 d65 bd132 r80 nr20 l250 bu97 r150"));
    draw::step(DrawNpnTransistor, 250, 150, QString());
    draw::step(DrawResistorV, 180, 70, QStringLiteral("1"), Grey, values.R1);
    draw::step(DrawResistorV, 180, 170, QStringLiteral("2"), Grey, values.R2);
    draw::text(350, 35, QStringLiteral("Vcc = +12V"), plainText(Red));
    // The emitter resistor is fixed at 5600 ohms here, unlike resistors 1 and 2, which follow the
    // entered values.
    draw::step(DrawResistorV, 319, 191, QStringLiteral("3"), Grey, 5600.0f);
    draw::step(DrawCapacitorH, 98, 150, QStringLiteral("1"), Grey, 4.7E-6, 0);
    draw::macro(54, 150, QStringLiteral("c0 r45 br81 d30 bd45 d22 bu95 u30 bu45 u27 "));
    draw::dotLarge(50, 150, Brown);
    draw::macro(319, 185, QStringLiteral("c0 r80"));
    draw::dotLarge(402, 185, Red);
    draw::step(DrawEarth, 380, 248);
    draw::text(20, 280, QStringLiteral("Positive waveform excursions add to standing "),
               plainText(LightRed));
    draw::text(20, 295, QStringLiteral("DC bias voltage, whereas, negative cancel or subtract."),
               plainText(LightRed));

    baseWireValue(200, 135, 262, 186, FormatVoltage(bias.baseVoltage), plainText(LightBlue));
    draw::text(325, 187, FormatVoltage(bias.emitterVoltage), plainText(Magenta));
    // The junction dots come after the wires and parts so that they lie on top of them.
    for (const auto& [x, y] : {std::pair{180, 50},
                               {319, 50},
                               {180, 150},
                               {180, 247},
                               {319, 247},
                               {319, 185},
                               {380, 247}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);

    // The input graph.
    draw::macro(26, 60, QStringLiteral("c0 d50 r120"));
    // The axis macro has just left the pen at (146, 110), the right end of the time axis, which is
    // where the label needs it.
    vb::skipOnError(timeLabelAtPen);
    // The level line's y of 80 is also the zero of the input trace in the loop at the end; the two
    // must stay equal for the wave to ride on its line. The base graph does the same with 205.
    draw::macro(26, 80, QStringLiteral("y2 c0 r120"));
    draw::text(10, 60, QStringLiteral("7"), plainText(Black));
    draw::text(5, 75, QStringLiteral("5.5"), plainText(Black));
    draw::text(10, 90, QStringLiteral("4"), plainText(Black));
    draw::text(10, 105, QStringLiteral("0"), plainText(Black));
    draw::macro(50, 112, QStringLiteral("c6 m+30,+30"));

    // The base graph.
    draw::macro(26, 180, QStringLiteral("c0 d55 r120"));
    vb::skipOnError(timeLabelAtPen);
    draw::macro(26, 205, QStringLiteral("y2 c9 r120"));
    // Only this level label follows the worked bias. The line and trace stay at y 205 whatever the
    // voltage is.
    draw::text(3, 190, vb::Format(bias.baseVoltage, QStringLiteral("#0.0")), plainText(LightBlue));
    draw::text(10, 230, QStringLiteral("0"), plainText(Black));
    draw::macro(110, 198, QStringLiteral("c12 m+60,-40"));

    // The output graph, its DC level and the warnings.
    draw::macro(436, 85, QStringLiteral("c0 d100 u50 r120"));
    draw::text(540, 137, QStringLiteral("Time."), plainText(Black));
    // Measured with the same place, text and style as the label drawn next, because the emitter's
    // lead is later cut short of this rectangle. Moving the label means changing both lines.
    const QRectF zeroInk = inkInDrawing(420, 130, QStringLiteral("0"), plainText(Black));
    draw::text(420, 130, QStringLiteral("0"), plainText(Black));
    // The output level rises 4 units for each volt of base bias, upwards being a smaller y. At 3 V
    // it is 138 - 0.21 - 12, about 125.8, the sine term adding only a fifth of a unit.
    const auto level = static_cast<float>(138 + 12 * vb::sinDegrees(-1) - 4 * bias.baseVoltage);
    draw::macro(426, level, QStringLiteral("y2 c5 r120"));
    // The two warnings are tested separately, so both can stand at once: this one 20 units above
    // the level, the other 15 below it or at y 146, whichever is lower on the drawing.
    if (bias.positivePeaksClipped)
        draw::text(440, vb::CInt(level - 20), QStringLiteral("Clipping pos peaks."),
                   plainText(Red));
    // Below the axis at the least, where the flat bottoms of the trace cannot cover it.
    if (bias.negativePeaksClipped)
        draw::text(440, std::max(vb::CInt(level + 15), std::int16_t{146}),
                   QStringLiteral("Clipping neg peaks."), plainText(Blue));
    // The emitter's lead to the output's DC level stops short of the axis's "0" when the level
    // lies by it.
    const QPointF leadFrom(360, 180);
    // The lead aims at the left end of the output level line, so its slope changes with the bias.
    // The label's rectangle decides how far along that path it gets.
    const QPointF leadEnd =
        endShortOf(leadFrom, QPointF(425, static_cast<double>(vb::CInt(level))), zeroInk);
    draw::line(0, static_cast<float>(leadFrom.x()), static_cast<float>(leadFrom.y()), -1,
               static_cast<float>(leadEnd.x()), static_cast<float>(leadEnd.y()), Magenta);

    // Three cycles in one-degree steps.
    float previousX = 0;
    float previousSignal = 0;
    // The trace starts at the DC level, 4 units per volt above the axis, as the other two start at
    // a signal of 0. Starting from 0 would draw a false stroke up from the axis.
    float previousClipped = -4 * bias.baseVoltage;
    for (int i = 1; i <= BipolarClippingTraceDegrees; ++i) {
        // Input and base traces draw this one signal at different heights; only the output trace
        // passes through the clipping, which needs the base voltage as well.
        const float signal = bipolarClippingSignal(i);
        const float clipped = bipolarClippedOffset(signal, bias.baseVoltage);
        // Twelve degrees take one unit of width, so three cycles cover 1080 / 12 = 90 units of the
        // 120 unit axis. Dividing by 12.0 keeps the fraction that whole number division would
        // drop.
        const auto x = static_cast<float>(i / 12.0);
        draw::line(0, 30 + previousX, 80 + previousSignal, -1, 30 + x, 80 + signal, Brown);
        draw::line(0, 30 + previousX, 205 + previousSignal, -1, 30 + x, 205 + signal, LightRed);
        draw::line(0, 440 + previousX, 138 + previousClipped, -1, 440 + x, 138 + clipped, Green);
        previousX = x;
        previousSignal = signal;
        previousClipped = clipped;
    }
}

// ---- load lines ----

void BipolarTransistors::DrawDcLoadLine() {
    drawLoadLine(false);
}

void BipolarTransistors::DrawAcLoadLine() {
    drawLoadLine(true);
}

void BipolarTransistors::drawLoadLine(bool ac) {
    // IE and Re go in and come back changed by the design, so drawing alters the window's values.
    // Unless they are set again in between, the next load line drawn starts from the results of
    // this one.
    const BipolarLoadLine design = bipolarLoadLine(values.Vcc, values.IE, ac, values.Re);
    values.VCE = design.vce;
    values.IE = design.emitterCurrent;
    values.Rc = design.rc;
    values.Re = design.re;

    draw::text(20, 38, QStringLiteral("IE(mA)"), plainText(Blue));
    if (ac) {
        draw::text(350, 220, QStringLiteral("VCE(V)"), plainText(Red));
        // The load lines are drawn at fixed places and only the scales and figures follow the
        // values. This line falls 140 over 250, so at x 202 it is at y 148.3, which is why the Q
        // dot stands at (202, 149).
        draw::macro(80, 80, QStringLiteral("c6 m+250,+140"));
        draw::text(200, 100, QStringLiteral("DC load line."), plainText(Brown));
        draw::text(85, 65, QStringLiteral("p1"), plainText(LightRed));
        draw::text(350, 200, QStringLiteral("p2"), plainText(LightRed));
        draw::text(190, 130, QStringLiteral("Q"), plainText(LightRed));
        draw::macro(80, 60, QStringLiteral("C0 D160 R250"));
        draw::dotLarge(202, 149, LightRed);
        draw::line(2, 202, 149, -1, 80, 149, Red);
        draw::line(2, 202, 149, -1, 202, 220, Red);
    } else {
        draw::macro(80, 80, QStringLiteral("C0 D140 R250"));
        draw::text(350, 220, QStringLiteral("VCE(V)"), plainText(Red));
    }

    draw::text(420, 30, QStringLiteral("Vcc = ") + FormatVoltage(values.Vcc), boldText(Brown));
    draw::text(420, 45, QStringLiteral("VC = ") + FormatVoltage(design.collectorVoltage),
               boldText(Grey));
    draw::text(420, 60, QStringLiteral("VE = ") + FormatVoltage(design.emitterVoltage),
               boldText(Grey));
    draw::text(420, 90, QStringLiteral("IE = ") + FormatCurrent(design.emitterCurrent),
               boldText(Blue));
    draw::text(420, 105, QStringLiteral("RC = ") + FormatResistance(design.rc),
               boldText(ac ? Green : LightRed));
    if (!ac)
        draw::text(420, 120, QStringLiteral("RE = ") + FormatResistance(design.re),
                   boldText(LightBlue));

    // The current scale: 0 to 2 IE (2.25 IE on the AC graph) in milliamperes.
    const float step = 2 * design.emitterCurrent / 8;
    float current = 0;
    // The scale starts at y 212 and the lower limits let the last label land exactly: 212 - 8 x 19
    // = 60 on the DC graph and 212 - 9 x 17 = 59 on the AC graph. The label four steps up reads IE
    // and stands level with Q, so a change of spacing must keep that match.
    const int yStep = ac ? 17 : 19;
    const int lowest = ac ? 59 : 60;
    for (int y = 212; y >= lowest; y -= yStep) {
        draw::textRight(75, static_cast<std::int16_t>(y), valueText(1000 * current),
                        plainText(Blue));
        current += step;
    }
    // The voltage scale.
    const std::int16_t spacing = bipolarVoltageLabelSpacing(design.vce);
    // A spacing of zero would never advance the loop below, so the voltage scale is left out in
    // that case.
    if (spacing > 0) {
        int volts = 0;
        // Each label is one volt on from the last, so the spacing is the width of a volt. A
        // spacing of 26, for example, would give ten labels, 0 to 9, before x passes 320.
        for (int x = 72; x <= 320; x += spacing) {
            draw::text(static_cast<std::int16_t>(x), 225, valueText(static_cast<float>(volts)),
                       plainText(Red));
            ++volts;
        }
    }

    if (ac) {
        // Steeper than the DC line, since the AC slope leaves out RE, yet it passes the same Q: at
        // x 202 it has fallen to about y 150.
        draw::macro(100, 75, QStringLiteral("c5 m+190,+140"));
        draw::text(250, 150, QStringLiteral("AC Load line."), plainText(Magenta));
        draw::line(2, 202, 149, -1, 80, 149, Red);
        draw::line(2, 202, 149, -1, 202, 220, Red);
        draw::text(50, 270, QStringLiteral("VCE = VC - VE = ") + FormatVoltage(design.vce),
                   boldText(Red));
        draw::fraction(50, 295, QStringLiteral("AC Slope"), QStringLiteral("1"),
                       QStringLiteral("RC"), boldText(Magenta));
        // The text is placed 10 units after whatever was drawn last, so it must follow the
        // fraction directly.
        draw::text(draw::afterLast(10), 295,
                   QStringLiteral(" = ") + valueText(design.slope) + QStringLiteral(" mA/V"),
                   boldText(Magenta));
    } else {
        // This line drops 155 over 235 and reaches y 140.5 at x 202, where the Q dot and its two
        // dotted projections are set.
        draw::macro(80, 60, QStringLiteral("c2 m+235,+155"));
        draw::text(77, 67, QStringLiteral("p1"), plainText(LightRed));
        draw::text(340, 200, QStringLiteral("p2"), plainText(LightRed));
        draw::text(190, 122, QStringLiteral("Q"), plainText(LightRed));
        draw::dotLarge(202, 140, Red);
        draw::macro(202, 140, QStringLiteral("y2 c4 l122"));
        draw::macro(202, 140, QStringLiteral("y2 c4 d83"));
        draw::text(50, 265, QStringLiteral("VCE = VC - VE = ") + FormatVoltage(design.vce),
                   boldText(Red));
        draw::fraction(50, 285, QStringLiteral("DC Slope"), QStringLiteral("1"),
                       QStringLiteral("RC + RE"), boldText(Green));
        draw::text(draw::afterLast(10), 285,
                   QStringLiteral(" = ") + valueText(design.slope) + QStringLiteral(" mA/V"),
                   boldText(Green));
    }

    // The coordinates start afresh in the calculation box from here on, so everything belonging to
    // the graph has to be drawn before this call.
    useCalcbox();
    draw::workedLine(10, 25, bipolarVceLine(design), CalculationText);
    draw::workedLine(10, 50, bipolarSlopeLine(design, ac), CalculationText);
}

// ---- AC current gain ----

void BipolarTransistors::DrawAcCurrentGain() {
    draw::step(DrawResistorV, 488, 137, QStringLiteral("L"), Cyan, values.RL);
    draw::step(DrawNpnTransistor, 419, 230, QString());
    draw::macro(340, 247, QStringLiteral("c0 u17 r80 br68 bu90 u20 bd140 d30 l30 nd10 l118 u19"));
    draw::circle(0, 340, 260, 15, LightBlue);
    draw::macro(340, 270, QStringLiteral("c9 u20"));
    draw::step(DrawArrowUp, 340, 250, LightBlue, 7);
    draw::step(DrawEarth, 458, 290);
    draw::dotLarge(488, 117, Cyan);
    draw::text(500, 110, QStringLiteral("Vcc = ") + FormatVoltage(BipolarStageSupply),
               plainText(Brown));
    draw::macro(470, 150, QStringLiteral("C12 d30"));
    draw::step(DrawArrowDown, 470, 180, LightRed, 6);
    draw::macro(385, 240, QStringLiteral("C9 R30"));
    draw::step(DrawArrowRight, 415, 240, LightBlue, 6);
    draw::dot(458, 290, Black);
    draw::step(DrawSineSymbol, 520, 200, 20.0f, Magenta, -1);

    // The output characteristics.
    draw::macro(180, 50, QStringLiteral("C0 D100 R150"));
    draw::macro(195, 50, QStringLiteral("C6 M+100,+95"));
    draw::line(0, 190, 60, -1, 180, 150, Black);
    // Five curves, 20 units apart, each made of a bend and a gently rising line. The arc's angles
    // are in radians, about 110 to 179 degrees, which is the upper left quarter of the circle.
    for (int k = 0; k <= 4; ++k) {
        draw::circle(0, static_cast<float>(200 - 2 * k), static_cast<float>(60 + 20 * k), 10, Black,
                     1.914f, 3.132f);
        // With 0 as the fourth argument the last two numbers are a distance from the start,
        // whereas -1 makes them an end point. The dotted lines further down use both forms.
        draw::line(0, static_cast<float>(195 - k), static_cast<float>(52 + 20 * k), 0, 130, -5,
                   Black);
    }
    // Each curve's base current, on its row beyond the input current wave, whose loop reaches
    // x 366 at the largest base current.
    const int curveCurrents[] = {300, 250, 200, 150, 100};
    // The rows step by 20 like the curves, the highest current at the top, so the list of currents
    // must keep one entry per curve in falling order.
    for (int k = 0; k < 5; ++k)
        draw::text(372, static_cast<std::int16_t>(42 + 20 * k),
                   QString::number(curveCurrents[k]) + Micro + QStringLiteral("A"),
                   plainText(Green));
    draw::text(165, 40, QStringLiteral("Ic"), plainText(LightRed));
    draw::text(320, 155, QStringLiteral("VCE(V)"), plainText(Magenta));
    draw::text(185, 35, QStringLiteral("p1"), plainText(LightRed));
    const QRectF p2Ink = inkInDrawing(300, 135, QStringLiteral("p2"), plainText(LightRed));
    draw::text(300, 135, QStringLiteral("p2"), plainText(LightRed));

    // The values.
    draw::richText(450, 80, QStringLiteral("Gain hsub(fe) = 170"), boldText(Red));
    // Over the base wire, ending before the transistor's "b" however long its figures.
    const QString baseCurrent = QStringLiteral("Ib = ") + FormatCurrent(values.Ib);
    draw::text(endingBy(350, 430, baseCurrent, plainText(LightBlue)), 215, baseCurrent,
               plainText(LightBlue));
    draw::text(450, 20, QStringLiteral("Ib = ") + FormatCurrent(values.Ib), boldText(LightBlue));
    // The collector current is stored back into the values and must be set before the output, the
    // limits and the worked lines that read it.
    values.IC = values.Ib * BipolarCurrentGain;
    // The swing across RL cannot pass the supply: beyond it the output clips, and the collector
    // current is what the supply drives through RL.
    const double workedOutput = double{values.IC} * values.RL;
    // This one decision governs the limited figures, the flattened waves and the extra lines in
    // the calculation box.
    const bool clips = bipolarOutputClips(workedOutput);
    // Only the printed text is limited. The stored IC stays at Ib times the gain, so the worked
    // lines below still start from the unlimited current.
    const QString collectorCurrent =
        clips ? resultCurrent(bipolarCollectorCurrentWithinSupply(values.IC, values.RL))
              : FormatCurrent(values.IC);
    // Beside the collector's arrow, ending short of the supply wire however long its figures.
    draw::textRight(484, 135, QStringLiteral("Ic = ") + collectorCurrent, plainText(LightRed));
    draw::text(450, 40,
               QStringLiteral("Ic = ") + collectorCurrent +
                   (clips ? QStringLiteral(" (limited)") : QString()),
               boldText(LightRed));
    draw::text(450, 60,
               QStringLiteral("Output v = ") +
                   resultVoltage(bipolarOutputWithinSupply(workedOutput)) +
                   (clips ? QStringLiteral(" (clipped)") : QString()),
               boldText(Magenta));

    // The input current wave, slanting along the curve labels.
    const float amplitude = values.Ib * 100000 * 2.5f;
    // The wave's centre line climbs half a unit for each unit to the right, from y 95 to y 50, the
    // same slant as the dotted guides of 70 across and 35 up from Q.
    float base = 95;
    float previousI = 0;
    float previousA = 0;
    for (int i = 1; i <= 90; ++i) {
        // Ninety steps of 4 degrees make one full cycle. The offset is added to both x and y, so
        // the wave swings diagonally across its slanting axis. At an Ib of 100 microamperes the
        // amplitude is 25 units, of which 0.65 gives 16.25.
        const auto a = static_cast<float>(0.65f * amplitude * vb::sinDegrees(-4 * i));
        base -= 0.5f;
        draw::line(0, 258 + previousI + previousA, base + previousA, -1,
                   258 + static_cast<float>(i) + a, base + a, LightBlue);
        previousI = static_cast<float>(i);
        previousA = a;
    }
    // The collector current and output voltage waves through Q (250, 100).
    const float projected = amplitude / 1.414f;
    // The swing's dotted limits stand for the supply. A clipped stage is overdriven by the
    // worked output over the supply: its current and voltage waves are cut flat at the limits.
    const float overdrive =
        clips ? static_cast<float>(std::fabs(workedOutput) / BipolarStageSupply) : 1.0f;
    float previousC = 0;
    float previousD = 0;
    float previousE = 0;
    // The input wave left this at 90; without the reset the first stroke of the collector current
    // would start at x 150 instead of 60.
    previousI = 0;
    for (int i = 1; i <= 90; ++i) {
        const auto sine = static_cast<float>(vb::sinDegrees(4 * i));
        // A worked output of twice the supply gives an overdrive of 2, so the wave is flat
        // wherever the sine passes 0.5, here from step 8 (32 degrees) to step 37 (148 degrees).
        // The limits handed to std::clamp must be in order, so the projected swing, and with it
        // Ib, must not be negative.
        const float c = std::clamp(overdrive * projected * sine, -projected, projected);
        // The opposite sign shows the inversion: read outwards from Q, the current wave first goes
        // up while the voltage wave first goes left, towards a lower VCE.
        const float d = std::clamp(-overdrive * projected * sine, -projected, projected);
        // Time runs down the page for the voltage wave, at three quarters of a unit per step, so
        // it spans y 170 to 237.5.
        const float e = 0.75f * static_cast<float>(i);
        draw::line(0, 60 + previousI, 100 + previousC, -1, 60 + static_cast<float>(i), 100 + c,
                   LightRed);
        draw::line(0, 250 + previousD, 170 + previousE, -1, 250 + d, 170 + e, Magenta);
        previousI = static_cast<float>(i);
        previousC = c;
        previousD = d;
        previousE = e;
    }
    draw::dotLarge(250, 100, Red);
    draw::line(2, 250, 100, 0, -200, 0, Cyan);
    draw::line(2, 250, 100, 0, 0, 140, Cyan);
    draw::line(2, 250, 100, 0, 70, -35, Cyan);
    // The load line falls 95 over 100, nearly one to one, so the same projected swing serves as
    // height for the current limits and as width for the voltage limits.
    draw::line(2, 55, 100 - projected, 0, 200 - projected, 0, LightRed);
    // "Q point" stands below Q on the left, between the projections and the next
    // characteristic; the swing's dotted limits that pass it leave it out.
    const QRectF qPointInk =
        inkInDrawing(246, 100, QStringLiteral("Q point"), plainText(Red), true);
    // The label's rectangle was measured beforehand because "Q point" itself is drawn only after
    // these limits.
    lineAround(2, QPointF(55, 100 + projected), QPointF(255 + projected, 100 + projected),
               qPointInk, LightRed);
    lineAround(2, QPointF(250 - projected, 100 - projected), QPointF(250 - projected, 250),
               qPointInk, Magenta);
    draw::line(2, 250 + projected, 100 + projected, -1, 250 + projected, 250, Magenta);
    draw::line(2, 250 - projected, 100 - projected, 0, 70, -35, LightBlue);
    // A large swing's projection passes by "p2": it leaves the label out.
    lineAround(2, QPointF(250 + projected, 100 + projected),
               QPointF(320 + projected, 65 + projected), p2Ink, LightBlue);

    draw::text(40, 150, QStringLiteral("Output Current mA"), plainText(LightRed));
    // Right of the output voltage swing's dotted limit.
    draw::text(static_cast<std::int16_t>(std::max(280, int{vb::CInt(255 + projected)})), 180,
               QStringLiteral("Output Voltage V"), plainText(Magenta));
    draw::text(300, 30, QStringLiteral("Input Current ") + Micro + QStringLiteral("A"),
               plainText(LightBlue));
    // Place, text and style must match those measured for the rectangle above, or the gap in the
    // dotted limits will miss the words.
    draw::textRight(246, 100, QStringLiteral("Q point"), plainText(Red));
    // Drawn a second time so that the dotted lines starting at Q do not run over the dot.
    draw::dotLarge(250, 100, Red);
    draw::fraction(20, 270, QStringLiteral("Stage Gain (hsub(fe))"), QStringLiteral("Ic"),
                   QStringLiteral("Ib"), boldText(Red));
    draw::text(20, 295, QStringLiteral("Output Voltage = Ic ") + Times + QStringLiteral(" RL"),
               boldText(Magenta));

    useCalcbox();
    draw::workedLine(10, 25, bipolarStageGainLine(values.IC, values.Ib), CalculationText);
    draw::workedLine(10, 50, bipolarVoltageOutputLine(values.IC, values.RL), CalculationText);
    // The clipping text gets the worked output before limiting, and both extra lines appear only
    // when the stage clips.
    if (clips) {
        draw::text(10, 75, bipolarClippingText(workedOutput), CalculationText);
        draw::text(10, 100, bipolarLimitedCurrentText(values.RL), CalculationText);
    }
}
