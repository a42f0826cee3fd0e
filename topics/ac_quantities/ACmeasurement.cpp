// The AC measurements topic window: its sub-topic table, the wave drawings and their worked
// lines.
#include "topics/ac_quantities/ACmeasurement.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/segment_chain.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/ac_quantities/ACmeasurementNotes.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"
#include "topics/ac_quantities/combined_waves_drawing.h"

#include <cmath>

namespace {

// One cycle of a sine wave about the axis at y, rising first, `unitsPerDegree` wide per degree.
QPointF sinePoint(int degree, double left, double axis, double unitsPerDegree, double amplitude) {
    // The angle is negated because y grows downwards on the picture. With left 100, axis 120, half
    // a unit per degree and amplitude 50, degree 90 gives x = 145 and y = 70, the top of the wave.
    return {degree * unitsPerDegree + left, vb::sinDegrees(-degree) * amplitude + axis};
}

} // namespace

// Each row of the table ties a heading to the method that draws it and to the fields of `values`
// that method reads. Fields are shared between rows: WaveVoltage is an RMS, a peak or a
// peak-to-peak value depending on the sub-topic, and some drawings write WavePeriod or
// WaveFrequency back. The three value pairs asked for are what the longest rows, combining and
// angular values, need.
ACmeasurement::ACmeasurement()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("AC MEASUREMENTS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 3}) {
    using namespace ACmeasurementNotes;
    const auto voltage = [](const QString& caption, float& variable) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::PositiveVoltage,
                         .variable = variable,
                         .magnitude = true};
    };
    // Sets an upper limit only; a caller that also needs a lower bound adds it to the returned
    // pair, as limitedFrequency does.
    const auto limited = [](const QString& caption, Quantity quantity, float& variable,
                            double limit) {
        return ValuePair{.caption = caption,
                         .quantity = quantity,
                         .variable = variable,
                         .limit = InputLimit{limit, -1},
                         .magnitude = true};
    };
    // A period and a frequency are each other's reciprocal: neither can be 0.
    const ValuePair frequency{.caption = QStringLiteral("Frequency F"),
                              .quantity = Quantity::Frequency,
                              .variable = values.WaveFrequency,
                              .magnitude = true,
                              .above = 0};
    const ValuePair period{.caption = QStringLiteral("Period t"),
                           .quantity = Quantity::Time,
                           .variable = values.WavePeriod,
                           .magnitude = true,
                           .above = 0};
    ValuePair limitedFrequency =
        limited(QStringLiteral("Frequency"), Quantity::Frequency, values.WaveFrequency, 10000);
    // The periods drawn from this frequency are 1 / F and 1 / (F × 2), so 0 has to be kept out
    // here as it is for the unlimited pair.
    limitedFrequency.above = 0;
    // WavePhase appears in two rows with different limits, 90 for combining and 180 for angular
    // values. Only the combining row sets its own calculation box height, since its worked lines
    // reach down to 120 where the others stop at 75 or above.
    setSubTopics({
        {.heading = QStringLiteral("RMS Voltage."),
         .draw = procedure(&ACmeasurement::RmsVoltage),
         .values = {voltage(QStringLiteral("RMS Value"), values.WaveVoltage)},
         .notes = Levels},
        {.heading = QStringLiteral("Peak Voltage."),
         .draw = procedure(&ACmeasurement::PeakVoltage),
         .values = {voltage(QStringLiteral("Peak Value"), values.WaveVoltage)},
         .notes = Levels},
        {.heading = QStringLiteral("Peak - Peak Voltage."),
         .draw = procedure(&ACmeasurement::PeakToPeakVoltage),
         .values = {voltage(QStringLiteral("Peak-to-Peak"), values.WaveVoltage)},
         .notes = Levels},
        {.heading = QStringLiteral("Combining AC Voltages."),
         .draw = procedure(&ACmeasurement::CombiningAcVoltages),
         .values = {voltage(QStringLiteral("Voltage V1"), values.VoltageV1),
                    voltage(QStringLiteral("Voltage V2"), values.VoltageV2),
                    limited(QStringLiteral("Phase"), Quantity::Angle, values.WavePhase, 90)},
         .notes = Combining,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Angular Values."),
         .draw = procedure(&ACmeasurement::AngularValues),
         .values = {voltage(QStringLiteral("V Peak"), values.WaveVoltage), frequency,
                    limited(QStringLiteral("Phase Angle ø"), Quantity::Angle, values.WavePhase,
                            180)},
         .notes = Angular},
        {.heading = QStringLiteral("Frequency Measurement."),
         .draw = procedure(&ACmeasurement::FrequencyMeasurement),
         .values = {period},
         .notes = Frequency},
        {.heading = QStringLiteral("Period of AC Sine Wave."),
         .draw = procedure(&ACmeasurement::PeriodOfSineWave),
         .values = {voltage(QStringLiteral("Peak Amplitude"), values.WaveVoltage),
                    limitedFrequency},
         .notes = Period},
    });
}

// The figure shared by the RMS, peak and peak-to-peak sub-topics. Its size is fixed: the wave is
// 50 units high whatever the voltage, and only the title and colours change, so that each level
// matches the colour of its formula.
void ACmeasurement::drawLevelFigure(const QString& title, LevelColours colours) {
    draw::text(30, 30, title, boldUnderlinedText(Black));
    draw::line(0, 100, 120, 0, 180, 0, Black);
    // 360 degrees at half a unit each make the wave 180 units wide, the length of the axis line
    // above.
    draw::segmentChain(
        360, [](int i) { return sinePoint(i, 100, 120, 0.5, 50); }, colours.wave);
    // The two blue lines lie at the wave's top (120 - 50 = 70) and on its axis (120), so the arrow
    // between them spans the peak value. Moving the wave means moving these as well.
    draw::line(0, 70, 70, 0, 65, 0, Blue);
    draw::line(0, 70, 120, 0, 25, 0, Blue);
    draw::step(DrawVerticalLabelArrow, 70, 120, 18, colours.peakArrow, 0, QStringLiteral("Peak"), 0,
               -1);
    // The red lines lie just under the trough (120 + 50 = 170, drawn at 173) and at the top (70).
    // Both reach as far as the peak-to-peak arrow at x = 308.
    draw::line(0, 243, 173, 0, 65, 0, Red);
    draw::line(0, 160, 70, 0, 150, 0, Red);
    draw::step(DrawVerticalLabelArrow, 308, 173, 44, colours.peakToPeakArrow, 0,
               QStringLiteral("Peak-to-Peak"), -1, -1);
    draw::text(215, 85, QStringLiteral("RMS Value"), plainText(Magenta));
    // The RMS level in the figure's scale: 0.707 × 50 = 35.35 above the axis at 120 comes to
    // 84.65, drawn at 84.
    draw::line(2, 100, 84, 0, 180, 0, Magenta);
}

// Takes the entered voltage as the RMS value and works the other two levels from it. The picture
// comes first and the worked lines last, because useCalcbox changes where drawing goes.
void ACmeasurement::RmsVoltage() {
    const float V = values.WaveVoltage;
    drawLevelFigure(QStringLiteral("Voltage or Current alternating sinewave."),
                    {Red, LightRed, Brown});
    // The formula as a learner uses it: 10V RMS gives a peak of 10 / 0.707 = 14.14V.
    draw::fraction(0, 260, QStringLiteral("Peak"), QStringLiteral("RMS"), QStringLiteral("0.707"),
                   boldText(LightRed));
    draw::text(0, 290, QStringLiteral("Peak-to-Peak = Peak ") + Times + QStringLiteral(" 2 "),
               boldText(Brown));
    const SineLevels levels = levelsFromRms(V);
    draw::text(400, 50, QStringLiteral("RMS = ") + FormatVoltage(V), boldText(Magenta));
    draw::text(400, 70, QStringLiteral("Peak = ") + FormatVoltage(levels.peak), boldText(LightRed));
    // This text comes from rmsPeakToPeakText and not from `levels`, unlike the peak above it and
    // the levels in the two sub-topics that follow.
    draw::text(400, 90, QStringLiteral("Peak-to-Peak = ") + rmsPeakToPeakText(V), boldText(Brown));
    // From here on the coordinates are those of the calculation box, starting again near its top
    // left corner; anything meant for the picture has to be drawn before this call.
    useCalcbox();
    const std::vector<WorkedLine> lines = rmsWorkedLines(V);
    // The lines are indexed without a size check, so rmsWorkedLines must return at least two. The
    // same holds for the line lists of the other sub-topics.
    draw::workedLine(10, 25, lines[0], CalculationText);
    draw::workedLine(10, 50, lines[1], CalculationText);
}

// The same field as in RmsVoltage, now taken as the peak: 10V gives 20V peak-to-peak and 10 /
// 1.414 = 7.07V RMS.
void ACmeasurement::PeakVoltage() {
    const float V = values.WaveVoltage;
    drawLevelFigure(QStringLiteral("Voltage or current alternating sinewave."),
                    {Blue, LightRed, LightBlue});
    draw::text(0, 260, QStringLiteral("Peak-to-Peak = Peak ") + Times + QStringLiteral(" 2 "),
               boldText(LightBlue));
    draw::fraction(0, 290, QStringLiteral("RMS"), QStringLiteral("Peak"), QStringLiteral("1.414"),
                   boldText(Magenta));
    const SineLevels levels = levelsFromPeak(V);
    draw::text(400, 50, QStringLiteral("Peak = ") + FormatVoltage(V), boldText(LightRed));
    draw::text(400, 70, QStringLiteral("Peak-to-Peak = ") + FormatVoltage(levels.peakToPeak),
               boldText(LightBlue));
    draw::text(400, 90, QStringLiteral("RMS = ") + FormatVoltage(levels.rms), boldText(Magenta));
    useCalcbox();
    const std::vector<WorkedLine> lines = peakWorkedLines(V);
    draw::workedLine(10, 25, lines[0], CalculationText);
    draw::workedLine(10, 50, lines[1], CalculationText);
}

// Here the field is the peak-to-peak value. RMS takes two steps, half of it for the peak and then
// the division by 1.414: 10V gives 5V peak and 3.54V RMS.
void ACmeasurement::PeakToPeakVoltage() {
    const float V = values.WaveVoltage;
    drawLevelFigure(QStringLiteral("Voltage or current alternating sinewave."),
                    {Green, LightBlue, Brown});
    draw::fraction(0, 260, QStringLiteral("Peak"), QStringLiteral("Peak-to-Peak"),
                   QStringLiteral("2"), boldText(LightBlue));
    draw::fraction(0, 290, QStringLiteral("RMS"),
                   QStringLiteral("Peak-to-Peak ") + Times + QStringLiteral(" 0.5"),
                   QStringLiteral("1.414"), boldText(Magenta));
    const SineLevels levels = levelsFromPeakToPeak(V);
    draw::text(400, 50, QStringLiteral("Peak-to-Peak = ") + FormatVoltage(V), boldText(Brown));
    draw::text(400, 70, QStringLiteral("Peak = ") + FormatVoltage(levels.peak),
               boldText(LightBlue));
    draw::text(400, 90, QStringLiteral("RMS = ") + FormatVoltage(levels.rms), boldText(Magenta));
    useCalcbox();
    const std::vector<WorkedLine> lines = peakToPeakWorkedLines(V);
    draw::workedLine(10, 25, lines[0], CalculationText);
    draw::workedLine(10, 55, lines[1], CalculationText);
}

// Adds two voltages as phasors: V2 is split into a part at right angles to V1 (Va) and a part in
// line with it, which is added to V1 (Vb). With V1 = 3V, V2 = 4V and ø = 90 degrees, Va = 4V and
// Vb = 3V, so the combined voltage is 5V at 53.13 degrees.
void ACmeasurement::CombiningAcVoltages() {
    const float V1 = values.VoltageV1;
    const float V2 = values.VoltageV2;
    const float phase = values.WavePhase;
    // The axis starts at x = 100 and the upright guides follow every 45 units, which is 90 degrees
    // at half a unit per degree. The guide at 180 degrees runs through both halves; the earlier
    // ones go up and the later ones down, towards their labels.
    draw::line(0, 100, 120, 0, 225, 0, Black);
    draw::line(0, 100, 120, 0, 0, -75, Black);
    draw::line(0, 145, 120, 0, 0, -75, Black);
    draw::line(0, 190, 45, 0, 0, 150, Black);
    draw::line(0, 235, 120, 0, 0, 75, Black);
    draw::line(0, 280, 120, 0, 0, 75, Black);
    draw::text(97, 30, QStringLiteral("0") + DegreeSign, plainText(Grey));
    draw::text(140, 30, QStringLiteral("90") + DegreeSign, plainText(Grey));
    draw::text(180, 30, QStringLiteral("180") + DegreeSign, plainText(Grey));
    draw::text(225, 198, QStringLiteral("270") + DegreeSign, plainText(Grey));
    draw::text(275, 198, QStringLiteral("360") + DegreeSign, plainText(Grey));
    draw::text(400, 60, QStringLiteral("Voltage V1 = ") + FormatVoltage(V1), boldText(LightRed));
    draw::text(400, 80, QStringLiteral("Voltage V2 = ") + FormatVoltage(V2), boldText(Magenta));
    draw::text(400, 100, QStringLiteral("Phase diff. ø = ") + FormatAngle(phase), boldText(Black));
    // The results beside the picture and the lines in the calculation box come from this one call,
    // so both show the same figures.
    const CombiningWorkedLines lines = combiningWorkedLines(V1, V2, phase);
    draw::text(400, 140, QStringLiteral("Resultant Phase = ") + lines.phaseText, boldText(Brown));
    draw::text(400, 120, QStringLiteral("Combined V = ") + lines.combinedText, boldText(Green));
    draw::text(0, 200, QStringLiteral("Va = V2 ") + Times + QStringLiteral(" Sin ø"),
               boldText(Grey));
    draw::text(0, 230, QStringLiteral("Vb = V1 + V2 ") + Times + QStringLiteral(" Cos ø"),
               boldText(Grey));
    draw::step(PrintSquareRoot, 0, 260, 8, QStringLiteral("Combined V"), Green, -1,
               QStringLiteral("Va²") + QStringLiteral(" + Vb²"), -1);
    // The equals sign is hidden because the caption already has one, and what stands before the
    // fraction is the inverse tangent applied to it.
    draw::fraction(0, 290, QStringLiteral("Resultant Phase = tansup(-1)"), QStringLiteral("Va"),
                   QStringLiteral("Vb"), boldText(Brown), draw::Equals::Hidden);

    drawCombinedWaves(combinedWaves(V1, V2, phase), LightRed);

    useCalcbox();
    draw::workedLine(10, 25, lines.va, CalculationText);
    draw::workedLine(10, 50, lines.vb, CalculationText);
    // The root is drawn as a step of its own, not as a worked line, because its term stands under
    // a radical sign.
    draw::step(PrintSquareRoot, 10, 85, 8, QStringLiteral("Combined V"), LightBlue, -1,
               lines.rootTerm, 0);
    // The result is placed 10 units after whatever was drawn last, so this has to follow the
    // square root directly; anything drawn between them would move it.
    draw::text(draw::afterLast(10), 85, lines.rootResult, CalculationText);
    draw::workedLine(10, 120, lines.phase, CalculationText);
}

// Shows the voltage and the time at one angle of the wave: t = 1 / F, t1 = t × ø / 360 and V(ø) =
// Vpeak × Sin(ø). At 50Hz and 90 degrees t is 20ms, t1 is 5ms and V(ø) is the full peak.
void ACmeasurement::AngularValues() {
    const float V = values.WaveVoltage;
    const float F = values.WaveFrequency;
    const float phase = values.WavePhase;
    draw::line(0, 100, 120, 0, 180, 0, Black);
    draw::line(0, 100, 50, 0, 0, 140, Black);
    draw::segmentChain(
        360, [](int i) { return sinePoint(i, 100, 120, 0.5, 50); }, Green);
    draw::text(155, 63, QStringLiteral("---------- V Peak"), plainText(Green));
    draw::line(0, 100, 120, 0, 180, 0, Black);
    draw::line(2, 145, 120, 0, 0, -75, Black);
    // The half-period mark starts below the peak's label, whose leader it would cut.
    draw::line(2, 190, 76, 0, 0, 94, Black);
    draw::line(2, 235, 120, 0, 0, 60, Black);
    draw::line(2, 280, 120, 0, 0, 60, Black);
    draw::step(DrawHorizontalLabelArrow, 100, 183, 88, Blue, QStringLiteral("t"), -1, -1);
    draw::text(400, 60, QStringLiteral("V Peak = ") + FormatVoltage(V), boldText(Green));
    draw::text(400, 80, QStringLiteral("Frequency = ") + FormatFrequency(F, 0), boldText(LightRed));
    const AngularValue angular = angularValue(V, F, phase);
    // Keeps the full period in the field that FrequencyMeasurement reads as its period t, so
    // drawing this sub-topic changes the value that one works from.
    values.WavePeriod = angular.period;
    draw::text(400, 100, QStringLiteral("Phase Angle ø = ") + FormatAngle(phase), boldText(Red));
    // Scales the voltage to the figure, whose peak is 50 units. For a 10V peak at 30 degrees the
    // value is 5V and the height 25, so the dot lands at x = 115, y = 95, on the wave.
    const double height = angular.value / V * 50;
    const AngularWork work = angularWork(V, F, phase);
    draw::text(400, 120, QStringLiteral("V(ø) = ") + work.value, boldText(Magenta));
    // The marker runs along the axis from the 90-degree mark to the phase, then up to the wave.
    draw::line(0, 145, 120, 0, phase / 2 - 45, 0, Magenta);
    // Starts where the line before it ended, so the two must stay together and in this order. The
    // height is negated because upwards is towards smaller y.
    draw::line(-2, 0, 0, 0, 0, static_cast<float>(-height), Magenta);
    // The whole-number conversions are inside the skip as well, so a point that cannot be
    // converted leaves out the dot and the rest of the picture is still drawn.
    vb::skipOnError(
        [&] { draw::dot(vb::CInt(100 + phase / 2.0), vb::CInt(120 - height), LightRed); });
    // t1 is drawn to the wave's scale of half a unit per degree, just below the axis. Its label
    // starts at the middle, a quarter unit per degree: at 120 degrees the line is 60 long and the
    // label stands at x = 130.
    draw::line(0, 100, 125, 0, phase / 2, 0, LightBlue);
    vb::skipOnError([&] {
        draw::text(vb::CInt(phase / 4.0 + 100), 125, QStringLiteral("t1"), plainText(LightBlue));
    });
    draw::text(400, 140, QStringLiteral("t = ") + work.period, boldText(Blue));
    draw::text(400, 160, QStringLiteral("t1 = ") + work.timeToAngle, boldText(LightBlue));
    draw::fraction(0, 243, QStringLiteral("t"), QStringLiteral("1"), QStringLiteral("freq"),
                   boldText(Blue));
    draw::fraction(0, 277, QStringLiteral("t1 = t ") + Times + QLatin1Char(' '),
                   QStringLiteral("Phase angle ø"), QStringLiteral("360"), boldText(LightBlue),
                   draw::Equals::Hidden);
    draw::text(0, 300, QStringLiteral("V(ø) = Vpeak ") + Times + QStringLiteral(" Sin(ø)"),
               boldText(Magenta));

    useCalcbox();
    draw::workedLine(10, 25, work.lines[0], CalculationText);
    draw::workedLine(10, 50, work.lines[1], CalculationText);
    draw::workedLine(10, 75, work.lines[2], CalculationText);
}

// Works the frequency from an entered period, 20ms giving 1 / 0.02 = 50Hz, and keeps it in
// WaveFrequency, which AngularValues and PeriodOfSineWave read. The waveform is a fixed
// illustration and does not follow the period.
void ACmeasurement::FrequencyMeasurement() {
    const float t = values.WavePeriod;
    // 900 degrees at a third of a unit each draw two and a half cycles over 300 units. Unlike
    // sinePoint, the height is rounded to whole units before the axis position is added.
    draw::segmentChain(
        900, [](int i) { return QPointF(i / 3.0 + 70, vb::CInt(vb::sinDegrees(-i) * 50.0) + 135); },
        LightRed);
    draw::line(0, 70, 55, 0, 0, 160, Black);
    draw::line(0, 70, 135, 0, 320, 0, Black);
    draw::step(DrawArrowRight, 390, 135, Black, 6);
    // Marks the top of the wave, 135 - 50 = 85, from near its first peak at x = 100.
    draw::line(0, 110, 85, 0, 100, 0, Red);
    draw::line(0, 70, 148, 0, 0, 25, Red);
    draw::step(DrawVerticalLabelArrow, 162, 135, 17, Red, -1, QStringLiteral("Amplitude"), 0, -1);
    draw::text(50, 60, QStringLiteral("Vo"), plainText(Red));
    // The voltage labels are constants of the illustration; no entered value changes them.
    draw::text(45, 80, QStringLiteral("+6V"), plainText(Blue));
    draw::text(45, 130, QStringLiteral("0V"), plainText(Blue));
    draw::text(45, 180, QStringLiteral("-6V"), plainText(Blue));
    draw::text(395, 125, QStringLiteral("Time"), plainText(Black));
    // One cycle is 360 / 3 = 120 units, so it ends at 70 + 120 = 190. This mark and the one at x =
    // 70 bound the arrow for t.
    draw::line(0, 190, 135, 0, 0, 60, Green);
    draw::step(DrawHorizontalLabelArrow, 74, 190, 57, Green, QStringLiteral("t"), -1, -1);
    draw::text(100, 200, QStringLiteral("One Cycle"), plainText(Green));
    // A zero period has no frequency: the infinite result is shown as such, never a kept one.
    values.WaveFrequency = frequencyOfPeriod(t);
    draw::text(400, 50, QStringLiteral("Period t = ") + FormatTime(t), boldText(Green));
    draw::text(400, 70, QStringLiteral("Frequency = ") + FormatFrequency(values.WaveFrequency, 0),
               boldText(Red));
    draw::fraction(0, 270, QStringLiteral("f"), QStringLiteral("1"), QStringLiteral("t"),
                   boldText(Red));
    useCalcbox();
    draw::workedLine(10, 25, frequencyWorkedLine(t), CalculationText);
}

// Works the whole and the half period from a frequency: 50Hz gives 20ms and 1 / (50 × 2) = 10ms.
// The peak amplitude is only shown as labels; the wave keeps its height of 50 units.
void ACmeasurement::PeriodOfSineWave() {
    const float V = values.WaveVoltage;
    const float F = values.WaveFrequency;
    draw::line(0, 150, 50, 0, 0, 200, Black);
    draw::line(0, 150, 150, 0, 280, 0, Black);
    draw::step(DrawArrowRight, 430, 150, Black, 6);
    draw::text(440, 140, QStringLiteral("Time."), plainText(Black));
    draw::text(130, 35, QStringLiteral("Volts."), plainText(LightRed));
    draw::text(130, 140, QStringLiteral("0V"), plainText(Black));
    draw::text(400, 235, QStringLiteral("Peak Amplitude = ") + FormatVoltage(V),
               boldText(LightBlue));
    draw::text(400, 250, QStringLiteral("Frequency = ") + FormatFrequency(F, 0), boldText(Blue));
    const SinePeriods periods = periodsOfFrequency(F);
    // The half period is what stays in WavePeriod here, whereas AngularValues leaves the whole one
    // there.
    values.WavePeriod = periods.halfPeriod;
    // At two thirds of a unit per degree the cycle is 240 units wide, from 150 to 390. The marks
    // below depend on this scale: the half period ends at x = 270 and the whole period at x = 390.
    draw::segmentChain(
        360, [](int i) { return sinePoint(i, 150, 150, 1 / 1.5, 50); }, LightRed);
    draw::line(3, 270, 150, 0, 0, -65, Magenta);
    draw::line(3, 390, 150, 0, 0, -95, Green);
    // Leads from the voltage axis to the peak, at 90 degrees (x = 210, y = 100); the next line
    // leads to the trough, at 270 degrees (x = 330, y = 200).
    draw::line(2, 150, 100, 0, 60, 0, LightBlue);
    draw::line(2, 150, 200, 0, 180, 0, LightBlue);
    draw::step(DrawHorizontalLabelArrow, 150, 53, 118, Green,
               QStringLiteral("Period ") + FormatTime(periods.period), -1, -1);
    draw::step(DrawHorizontalLabelArrow, 150, 83, 59, Magenta,
               QStringLiteral("Period ") + FormatTime(periods.halfPeriod), -1, -1);
    // The peak values end short of the voltage axis, however many figures they take.
    draw::textRight(145, 85, QLatin1Char('+') + FormatVoltage(V), plainText(LightBlue));
    // The trough has the same size as the peak, so the entered value is printed again with the
    // minus sign written in front.
    draw::textRight(145, 205, QLatin1Char('-') + FormatVoltage(V), plainText(LightBlue));
    draw::fraction(0, 270, QStringLiteral("Period of Half Cycle"), QStringLiteral("1"),
                   QStringLiteral("Freq ") + Times + QStringLiteral(" 2"), boldText(Magenta));
    draw::fraction(0, 295, QStringLiteral("Period of Sine Wave"), QStringLiteral("1"),
                   QStringLiteral("Freq"), boldText(Green));
    useCalcbox();
    const std::vector<WorkedLine> lines = periodWorkedLines(F);
    draw::workedLine(10, 25, lines[0], CalculationText);
    draw::workedLine(10, 55, lines[1], CalculationText);
}

KORVANE_WINDOW_FACTORY(ACmeasurement)
