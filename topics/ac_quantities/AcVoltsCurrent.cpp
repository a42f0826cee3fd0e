// The AC voltage and current topic window: its sub-topic table, the component waves, the
// series RCL figure and the phasor drawings.
#include "topics/ac_quantities/AcVoltsCurrent.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/segment_chain.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/ac_quantities/AcVoltsCurrentNotes.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"
#include "topics/ac_quantities/ac_page_text.h"
#include "topics/ac_quantities/ac_volts_current_calculations.h"
#include "topics/semiconductor_devices/result_unit_text.h"

#include <algorithm>
#include <cmath>

// Builds the sub-topic table, which ties each heading to its draw method, inputs and notes. The
// sub-topics share the members of values: the R, C and L views store the opposition they work out
// in SeriesR, SeriesXc and SeriesXL, which the series view then offers as inputs, and the
// parallelogram leaves its resultant angle in RotationAngle for the rotation view.
AcVoltsCurrent::AcVoltsCurrent()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("AC VOLTAGE AND CURRENT"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit}) {
    using namespace AcVoltsCurrentNotes;
    // One input list serves the resistor, capacitor and inductor views, so all three work on the
    // same voltage and current. The limits of 100 and 0.1 are the 100V and 100mA that
    // drawComponentFigure prints under the figure; change them together.
    const std::vector<ValuePair> component{
        {.caption = QStringLiteral("Voltage"),
         .quantity = Quantity::PositiveVoltage,
         .variable = values.AcVoltage,
         .limit = InputLimit{100, -1}},
        // The opposition is V over I: with the voltage positive, a current of 0 or below
        // would leave no opposition or a negative one, which no component has.
        {.caption = QStringLiteral("Current"),
         .quantity = Quantity::Current,
         .variable = values.AcCurrent,
         .limit = InputLimit{0.1, -1},
         .above = 0},
    };
    // The member comes in by reference, so .variable is initialised from the window's own field
    // and not from a parameter copy that would end with the call.
    const auto angle = [](const QString& caption, float& variable, double limit) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::Angle,
                         .variable = variable,
                         .limit = InputLimit{limit, -1}};
    };
    // CalcsBit is left out because the two phasor views print no worked lines; neither of their
    // draw methods calls useCalcbox.
    const int phasorToolbar = PrintBit | CopyBit | NotesBit;
    setSubTopics({
        {.heading = QStringLiteral("Resistor, Voltage and Current Relationship."),
         .draw = procedure(&AcVoltsCurrent::ResistorVoltageCurrent),
         .values = component,
         .notes = Resistor},
        {.heading = QStringLiteral("Capacitor, Voltage and Current Relationship."),
         .draw = procedure(&AcVoltsCurrent::CapacitorVoltageCurrent),
         .values = component,
         .notes = Capacitor},
        {.heading = QStringLiteral("Inductor, Voltage and Current Relationship."),
         .draw = procedure(&AcVoltsCurrent::InductorVoltageCurrent),
         .values = component,
         .notes = Inductor},
        {.heading = QStringLiteral("Series RCL Voltage Current Relationships."),
         .draw = procedure(&AcVoltsCurrent::SeriesRCLVoltages),
         .values = {{QStringLiteral("I"), Quantity::Current, values.AcCurrent},
                    {QStringLiteral("R"), Quantity::Resistance, values.SeriesR},
                    {QStringLiteral("XL"), Quantity::Resistance, values.SeriesXL},
                    {QStringLiteral("Xc"), Quantity::Resistance, values.SeriesXc}},
         .notes = SeriesRCL},
        {.heading = QStringLiteral("Angle of Rotation."),
         .draw = procedure(&AcVoltsCurrent::AngleOfRotation),
         .values = {angle(QStringLiteral("Phase Angle"), values.RotationAngle, 360)},
         .toolbar = phasorToolbar,
         .notes = Rotation},
        {.heading = QStringLiteral("Parallelogram for Voltage Phase Angles."),
         .draw = procedure(&AcVoltsCurrent::VoltageParallelogram),
         .values =
             {{QStringLiteral("Voltage Va"), Quantity::PositiveVoltage, parallelogram.VoltageVa},
              angle(QStringLiteral("Va Phase ø"), parallelogram.PhaseVa, 90),
              {QStringLiteral("Voltage Vb"), Quantity::PositiveVoltage, parallelogram.VoltageVb},
              angle(QStringLiteral("Vb Phase ø"), parallelogram.PhaseVb, 90)},
         .toolbar = phasorToolbar,
         .notes = Parallelogram,
         .setUp = procedure(&AcVoltsCurrent::setUpParallelogram)},
    });
}

void AcVoltsCurrent::drawComponentFigure(const ComponentFigure& figure) {
    draw::line(0, 95, 75, 0, 0, 150, Black);
    draw::text(80, 75, QStringLiteral("+"), boldText(Black, 10));
    draw::text(80, 215, QStringLiteral("-"), boldText(Black, 10));
    draw::text(figure.valueX, 50, QStringLiteral("Voltage = ") + FormatVoltage(values.AcVoltage),
               boldText(figure.voltageColour));
    draw::text(figure.valueX, 70, QStringLiteral("Current = ") + FormatCurrent(values.AcCurrent),
               boldText(figure.currentColour));
    draw::text(340, 140, QStringLiteral("Alternating Current I"), plainText(figure.currentColour));
    draw::line(0, 340, 157, 0, 110, 0, figure.currentColour);
    draw::step(DrawArrowRight, 450, 157, figure.currentColour, 8);
    // The pen draws 40 down and returns, goes 40 right, skips 50, then goes 40 right and 40 down.
    // From x = 335 that leaves a gap from 375 to 425 for the caller's symbol and ends at (465,
    // 220), where the second terminal dot stands.
    draw::macro(335, 180, QStringLiteral("c0 nd40 r40 br50 r40 d40"));
    draw::dotLarge(335, 220, figure.voltageColour);
    draw::dotLarge(465, 220, figure.voltageColour);
    draw::step(DrawHorizontalLabelArrow, 339, 220, 60, figure.voltageColour,
               QStringLiteral("AC voltage V"), 0, -1);
    draw::fraction(380, 260, figure.name, QStringLiteral("V"), QStringLiteral("I"),
                   boldText(figure.fractionColour));
    // The voltage's height in units follows its volts up to the "+" and "-" marks, below
    // the captions over the axis.
    constexpr float MaxVoltageHeight = 72;
    // Up to 72 V one volt is one unit. Above that the height stays at 72, so 80 V and 100 V look
    // alike and the peak stops at y = 78, just under the top of the axis at 75. The caption still
    // shows the full voltage.
    draw::step(DrawSineWave, 95, 150, std::min(values.AcVoltage, MaxVoltageHeight), 0, 1,
               figure.voltageColour);
    draw::text(figure.phaseCaptionX, 60, figure.phaseCaption, plainText(figure.voltageColour));
    draw::text(190, 120, figure.currentCaption, plainText(figure.currentColour));
    draw::text(0, 280, QStringLiteral("Since we are only interested in relative phase angles,"),
               plainText(Grey));
    draw::text(0, 295, QStringLiteral("Input values restricted to 100V and 100mA."),
               plainText(Grey));
}

// The worked line of V / I; a zero current shows the infinite opposition.
void AcVoltsCurrent::printOpposition(const QString& name) {
    // The positions start again near the top left for the worked lines, so callers finish their
    // figure first and leave this call for last. A new figure step belongs before it.
    useCalcbox();
    draw::workedLine(10, 25, oppositionWorkedLine(name, values.AcVoltage, values.AcCurrent),
                     CalculationText);
}

void AcVoltsCurrent::ResistorVoltageCurrent() {
    // This has to come before the symbol is drawn, since DrawResistorH takes the stored value. 20
    // V at 10 mA stores 2000 ohms, which the series view then shows as its R.
    values.SeriesR = values.AcVoltage / values.AcCurrent;
    drawComponentFigure({QStringLiteral("R"), 400, LightRed, LightBlue, Green,
                         QStringLiteral("Voltage in phase across R"), 150,
                         QStringLiteral("Current through R")});
    // The current in phase with the voltage, one unit per milliampere.
    const double amplitude = 1000.0 * values.AcCurrent;
    // Steps of 4° over 90 units of width make one full cycle from x = 95. The sine is subtracted
    // because y grows downward. At 50 mA the amplitude is 50, so n = 15 stands for 60° and gives y
    // = 150 - 43.3 = 106.7.
    draw::segmentChain(
        90, [amplitude](int n) { return QPointF(95 + n, 150 - amplitude * vb::sinDegrees(n * 4)); },
        LightBlue);
    draw::step(DrawResistorH, 365, 180, Empty, Green, values.SeriesR);
    printOpposition(QStringLiteral("R"));
}

void AcVoltsCurrent::CapacitorVoltageCurrent() {
    values.SeriesXc = values.AcVoltage / values.AcCurrent;
    drawComponentFigure({QStringLiteral("Xc"), 370, Magenta, Blue, LightRed,
                         QStringLiteral("Lagging Voltage across C"), 150,
                         QStringLiteral("Current through C")});
    // The voltage is drawn with kind 1 and this current with kind 4, the same kind the series view
    // gives the inductor's leading voltage. Here it is the current that leads, which is what makes
    // the voltage across C lag.
    draw::step(DrawSineWave, 95, 150, 100 * values.AcCurrent, 0, 4, Blue);
    draw::step(DrawCapacitorH, 375, 180, Empty, LightRed, 0.0, 0);
    draw::textCentred(400, 195, QStringLiteral("Xc = ") + FormatResistance(values.SeriesXc),
                      plainText(LightRed));
    printOpposition(QStringLiteral("Xc"));
}

void AcVoltsCurrent::InductorVoltageCurrent() {
    // The shared figure reads only the voltage and current, so SeriesXL may be set after it, as
    // long as that happens before the XL caption is printed.
    drawComponentFigure({QStringLiteral("XL"), 370, Green, Brown, LightBlue,
                         QStringLiteral("Leading Voltage across L"), 130,
                         QStringLiteral("Current through L")});
    // Kind 3 is the counterpart of the capacitor's 4: the current lags here, so the voltage across
    // L leads. Swapping the two kinds would contradict the captions.
    draw::step(DrawSineWave, 95, 150, 100 * values.AcCurrent, 0, 3, Brown);
    draw::step(DrawInductorH, 360, 180, Empty, LightBlue, 0.0f);
    values.SeriesXL = values.AcVoltage / values.AcCurrent;
    draw::textCentred(400, 190, QStringLiteral("XL = ") + FormatResistance(values.SeriesXL),
                      plainText(LightBlue));
    printOpposition(QStringLiteral("XL"));
}

// The current is common to all three elements and serves as the phase reference. R, XL and Xc are
// whatever was entered here or last stored by the component views: after the resistor view has
// shown 10 V at 10 mA, R starts at 1000 ohms.
void AcVoltsCurrent::SeriesRCLVoltages() {
    const float I = values.AcCurrent;
    draw::step(DrawResistorH, 101, 75, Empty, LightBlue, 0.0f);
    draw::step(DrawInductorH, 170, 75, Empty, LightRed, 0.0f);
    draw::step(DrawCapacitorH, 245, 75, Empty, Magenta, 0.0, 0);
    // From (100, 75) the pen goes down 40, right 75, skips 50 for the source symbol, goes right 75
    // and up 40 to (300, 75). It then runs back left, leaving x = 250 to 290 open for the
    // capacitor.
    draw::macro(100, 75, QStringLiteral("C0 D40 R75 BR50 R75 U40 l10 bl40 l10"));
    draw::step(DrawSineSymbol, 185, 115, 12, Green, 0);
    // The four ticks mark the ends of the spans that the VR, VL and VC arrows label, so they have
    // to move along with the symbols.
    for (const int x : {100, 169, 246, 300})
        draw::line(3, x, 73, 0, 0, -25, Black);
    draw::step(DrawHorizontalLabelArrow, 100, 40, 34, LightBlue, QStringLiteral("VR"), -1, -1);
    draw::step(DrawHorizontalLabelArrow, 170, 40, 37, LightRed, QStringLiteral("VL"), -1, -1);
    draw::step(DrawHorizontalLabelArrow, 247, 40, 26, Magenta, QStringLiteral("VC"), -1, -1);
    draw::step(DrawHorizontalLabelArrow, 115, 90, 80, Blue, QStringLiteral("I"), 0, -1);
    draw::text(175, 130, QStringLiteral("Applied voltage."), plainText(Green));
    draw::text(430, 40, QStringLiteral("I = ") + FormatCurrent(I), boldText(Blue));
    draw::text(430, 60, QStringLiteral("R = ") + FormatResistance(values.SeriesR),
               boldText(LightBlue));
    draw::text(430, 80, QStringLiteral("XL = ") + FormatResistance(values.SeriesXL),
               boldText(LightRed));
    draw::text(430, 100, QStringLiteral("Xc = ") + FormatResistance(values.SeriesXc),
               boldText(Magenta));
    // One result feeds both the printed voltages and the waves below, which keeps them in step.
    // With 20 mA, 1000 ohms of R drops 20 V.
    const SeriesVoltages v = seriesVoltages(I, values.SeriesR, values.SeriesXL, values.SeriesXc);
    draw::text(430, 120, QStringLiteral("VR = ") + resultVoltage(v.vr), boldText(LightBlue));
    draw::text(430, 140, QStringLiteral("VL = ") + resultVoltage(v.vl), boldText(LightRed));
    draw::text(430, 160, QStringLiteral("VC = ") + resultVoltage(v.vc), boldText(Magenta));
    draw::text(50, 305, QStringLiteral("Waveforms are re-scaled for new values."), plainText(Grey));
    draw::text(10, 280, QStringLiteral("VR = I ") + Times + QStringLiteral(" R"),
               boldText(LightBlue));
    draw::text(100, 280, QStringLiteral("VL = I ") + Times + QStringLiteral(" XL"),
               boldText(LightRed));
    draw::text(190, 280, QStringLiteral("VC = I ") + Times + QStringLiteral(" Xc"),
               boldText(Magenta));
    draw::text(390, 267, QStringLiteral("Note."), plainText(Black));
    draw::text(410, 280, QStringLiteral("XL = Reactance L at applied frequency."),
               plainText(Black));
    draw::text(410, 293, QStringLiteral("Xc = Reactance C at applied frequency."),
               plainText(Black));

    const SeriesWaveAmplitudes waves = seriesWaveAmplitudes(v);
    // Brace initialisation allows no narrowing: the constant positions and kinds pass because they
    // fit 16 bits, while the amplitudes must already be float.
    struct Pair {
        std::int16_t x;
        float amplitude;
        std::int16_t kind;
        std::int32_t colour;
    };
    for (const Pair& pair : {Pair{35, waves.vr, 1, LightBlue}, Pair{160, waves.vl, 4, LightRed},
                             Pair{280, waves.vc, 3, Magenta}}) {
        draw::line(0, pair.x, 130, 0, 0, 100, Black);
        draw::step(DrawSineWave, pair.x, 180, 10.0f, 0.0f, 1, Blue);
        draw::step(DrawSineWave, pair.x, 180, pair.amplitude, 0.0f, pair.kind, pair.colour);
    }
    draw::text(50, 220, QStringLiteral("Resistor."), plainText(Black));
    draw::text(50, 230, QStringLiteral("voltage in-phase."), plainText(Black));
    draw::text(180, 220, QStringLiteral("Inductor."), plainText(Black));
    draw::text(180, 230, QStringLiteral("leading voltage."), plainText(Black));
    draw::text(300, 220, QStringLiteral("Capacitor."), plainText(Black));
    draw::text(300, 230, QStringLiteral("lagging voltage."), plainText(Black));

    useCalcbox();
    draw::workedLines(10, 25,
                      seriesRclWorkedLines(I, values.SeriesR, values.SeriesXL, values.SeriesXc),
                      CalculationText);
}

// Shows one angle twice, as a marker on a sine wave and as a rotating phasor. The wave uses half a
// unit per degree from x = 100, so the marks for 90°, 180°, 270° and 360° stand at 145, 190, 235
// and 280. A change of scale must reach these marks, the curve and the marker.
void AcVoltsCurrent::AngleOfRotation() {
    draw::line(0, 100, 120, 0, 180, 0, Grey);
    draw::line(2, 100, 120, 0, 0, -75, Black);
    draw::line(2, 145, 120, 0, 0, -75, Black);
    draw::line(2, 190, 45, 0, 0, 150, Black);
    draw::line(2, 235, 120, 0, 0, 75, Black);
    draw::line(2, 280, 120, 0, 0, 75, Black);
    draw::text(97, 30, QStringLiteral("0") + DegreeSign, boldText(Black));
    draw::text(138, 30, QStringLiteral("90") + DegreeSign, boldText(Black));
    draw::text(180, 30, QStringLiteral("180") + DegreeSign, boldText(Black));
    draw::text(225, 200, QStringLiteral("270") + DegreeSign, boldText(Black));
    draw::text(270, 200, QStringLiteral("360") + DegreeSign, boldText(Black));
    draw::line(0, 372, 220, 0, 140, 0, Red);
    draw::line(0, 442, 160, 0, 0, 120, Red);
    draw::step(DrawPhasor, 0, 442, 220, 85, values.RotationAngle, LightRed, -1);
    // The phasor reaches past the axes' ends: their marks stand beyond its tip at any angle.
    draw::text(533, 214, QStringLiteral("0") + DegreeSign, boldText(Black));
    draw::textRight(352, 214, QStringLiteral("180") + DegreeSign, boldText(Black));
    draw::textCentred(442, 140, QStringLiteral("90") + DegreeSign, boldText(Black));
    draw::textCentred(442, 288, QStringLiteral("270") + DegreeSign, boldText(Black));
    draw::text(350, 50, QStringLiteral("Phase Angle = ") + FormatAngle(values.RotationAngle),
               boldText(LightRed));
    // Dividing by 2.0 keeps the half units; a whole-number division would give neighbouring points
    // the same x and turn the curve into steps. At k = 90 the point is (145, 70), the crest on the
    // 90° mark.
    draw::segmentChain(
        360, [](int k) { return QPointF(100 + k / 2.0, 120 - 50 * vb::sinDegrees(k)); }, Green);
    // The axis has room for a single cycle, hence the call to angleOnOneCycle, while the phasor
    // above takes the angle as it is because a full turn brings it back to the same place. An
    // angle of 120° puts the marker at x = 160.
    draw::line(3, 100 + angleOnOneCycle(values.RotationAngle) / 2, 50, 0, 0, 150, LightRed);
}

void AcVoltsCurrent::VoltageParallelogram() {
    const ParallelogramValues& p = parallelogram;
    draw::text(360, 200, QStringLiteral("Voltage Va = ") + FormatVoltage(p.VoltageVa),
               boldText(LightRed));
    draw::text(360, 215, QStringLiteral("Voltage Va angle = ") + FormatAngle(p.PhaseVa),
               boldText(LightRed));
    draw::text(360, 230, QStringLiteral("Voltage Vb = ") + FormatVoltage(p.VoltageVb),
               boldText(Magenta));
    draw::text(360, 245, QStringLiteral("Voltage Vb angle = ") + FormatAngle(p.PhaseVb),
               boldText(Magenta));
    // The voltages add as phasors, not as plain numbers: 30 V at 0° and 40 V at 90° give 50 V at
    // about 53°, not 70 V.
    const PhasedSum sum = addPhasedVoltages(p.VoltageVa, p.PhaseVa, p.VoltageVb, p.PhaseVb);
    // A resultant of 0 has no angle: the shared value keeps a number for the other sub-topics.
    values.RotationAngle = std::isfinite(sum.phase) ? sum.phase : 0.0f;
    draw::text(360, 260, QStringLiteral("Resultant Voltage VR = ") + FormatVoltage(sum.magnitude),
               boldText(LightBlue));
    // The drawing is given the two voltages and their angles but not sum, so it has to find Vr on
    // its own. A change to the way sum is worked out alters the printed text but not the figure.
    draw::step(DrawPhaseScale, 100, 160, 200, p.VoltageVa, p.VoltageVb, p.PhaseVa, p.PhaseVb,
               QStringLiteral("Va"), QStringLiteral("Vb"), QStringLiteral("Vr"), LightRed, Magenta,
               LightBlue);
    // Printed from sum.phase and not from RotationAngle: for a resultant of 0 the shared value has
    // been set to 0, which would read here as a real angle.
    draw::text(360, 275, QStringLiteral("Phase = ") + FormatAngle(sum.phase), boldText(LightBlue));
}

KORVANE_WINDOW_FACTORY(AcVoltsCurrent)
