// The AC theory formulas and their worked lines.
#include "topics/ac_quantities/ac_theory_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"

#include <algorithm>
#include <cmath>

std::vector<WorkedLine> acOhmsLawWorkedLines(float voltage, float resistance, float current) {
    const QString currentText = FormatCurrent(current);
    return {
        {.label = QStringLiteral("Current"),
         .numerator = valueText(voltage),
         .denominator = valueText(resistance),
         .text = QStringLiteral(" = ") + FormatCarried(current, FiguresShown(currentText)) +
                 QStringLiteral(" = ") + currentText},
        {.text = QStringLiteral("Voltage = ") +
                 FormatCarried(current, FiguresShown(valueText(voltage))) + SpacedTimes +
                 valueText(resistance) + QStringLiteral(" = ") + valueText(voltage) +
                 QStringLiteral(" = ") + FormatVoltage(voltage)},
        {.label = QStringLiteral("Resistance"),
         .numerator = valueText(voltage),
         .denominator = FormatCarried(current, FiguresShown(valueText(resistance))),
         .text = QStringLiteral(" = ") + valueText(resistance) + QStringLiteral(" = ") +
                 FormatResistance(resistance)},
    };
}

CombiningCurrentsWorkedLines combiningCurrentsWorkedLines(float current1, float current2,
                                                          float phaseDegrees) {
    // Two currents combine exactly as two voltages do.
    const CombinedVoltages sum = combineVoltages(current1, current2, phaseDegrees);
    const QString combinedText = FormatCurrent(sum.combined);
    const QString phaseText = FormatAngle(sum.resultantPhase);
    // Ia and Ib are carried into the root and the angle: they show the figures of the result
    // that shows more, and the currents they are worked from a figure more.
    const int partFigures = std::max(FiguresShown(combinedText), FiguresShown(phaseText));
    const QString iaText = FormatCarried(sum.va, partFigures);
    const QString ibText = FormatCarried(sum.vb, partFigures);
    const auto entered = [&](float current) { return FormatCarried(current, partFigures + 1); };
    CombiningCurrentsWorkedLines lines;
    lines.ia.text = QStringLiteral("Ia = ") + entered(current2) + SpacedTimes +
                    QStringLiteral("Sin ") + valueText(phaseDegrees) + QStringLiteral(" = ") +
                    iaText;
    lines.ib.text = QStringLiteral("Ib = ") + entered(current1) + QStringLiteral(" + ") +
                    entered(current2) + SpacedTimes + QStringLiteral("Cos ") +
                    valueText(phaseDegrees) + QStringLiteral(" = ") + ibText;
    lines.rootTerm = iaText + Squared + QStringLiteral(" + ") + ibText + Squared;
    lines.rootResult = FormatRestated(sum.combined, combinedText);
    lines.phase = {.label = resultantPhaseLabel(sum.va, sum.vb),
                   .numerator = iaText,
                   .denominator = ibText,
                   .text = QStringLiteral(" = ") + phaseText,
                   .labelEquals = false};
    return lines;
}

InstantaneousValues instantaneousValues(ReactiveComponent component, float peakVoltage,
                                        float peakCurrent, float phaseDegrees) {
    const double sineOfPhase = vb::sinDegrees(phaseDegrees);
    const double cosineOfPhase = vb::cosDegrees(phaseDegrees);
    const auto sine = [sineOfPhase](float peak) {
        return static_cast<float>(vb::asShown(peak) * sineOfPhase);
    };
    const auto minusCosine = [cosineOfPhase](float peak) {
        return static_cast<float>(-vb::asShown(peak) * cosineOfPhase);
    };
    switch (component) {
    case ReactiveComponent::Capacitor:
        return {minusCosine(peakVoltage), sine(peakCurrent)};
    case ReactiveComponent::Inductor:
        return {sine(peakVoltage), minusCosine(peakCurrent)};
    case ReactiveComponent::Resistor:
        break;
    }
    return {sine(peakVoltage), sine(peakCurrent)};
}

ComponentWaveAmplitudes componentWaveAmplitudes(float peakVoltage, float peakCurrent) {
    const float milliamperes = 1000 * peakCurrent;
    const float scale = 75 / (std::abs(peakVoltage) + std::abs(milliamperes));
    if (!std::isfinite(scale))
        return {};
    return {peakVoltage * scale, milliamperes * scale};
}

std::vector<WorkedLine> instantaneousWorkedLines(ReactiveComponent component, float peakVoltage,
                                                 float peakCurrent, float phaseDegrees) {
    const InstantaneousValues at =
        instantaneousValues(component, peakVoltage, peakCurrent, phaseDegrees);
    const QString sine = QStringLiteral(" Sin(");
    const QString minusCosine = QStringLiteral(" -Cos(");
    const QString voltageFunction = component == ReactiveComponent::Capacitor ? minusCosine : sine;
    const QString currentFunction = component == ReactiveComponent::Inductor ? minusCosine : sine;
    const QString angle = FormatAngle(phaseDegrees);
    const QString voltageText = FormatVoltage(at.voltage);
    const QString currentText = FormatCurrent(at.current);
    // The peak carries a figure more than its instantaneous value shows.
    return {
        {.text = QStringLiteral("V @ ") + angle + QStringLiteral(" = ") +
                 FormatCarried(peakVoltage, FiguresShown(voltageText) + 1) + QStringLiteral(" ×") +
                 voltageFunction + functionArgumentText(phaseDegrees) + QLatin1Char(')') +
                 FormatRestated(at.voltage, voltageText)},
        {.text = QStringLiteral("I @ ") + angle + QStringLiteral(" = ") +
                 FormatCarried(peakCurrent, FiguresShown(currentText) + 1) + QStringLiteral(" ×") +
                 currentFunction + functionArgumentText(phaseDegrees) + QLatin1Char(')') +
                 FormatRestated(at.current, currentText)},
    };
}

PhasorSum addCurrentPhasors(float currentA, float phaseA, float currentB, float phaseB) {
    // The parts along the 0-degree line and across it, each product held as a Single.
    const float alongA = static_cast<float>(vb::sinDegrees(90.0 - phaseA) * currentA);
    const float alongB = static_cast<float>(vb::sinDegrees(phaseB + 90.0) * currentB);
    const float acrossA = static_cast<float>(vb::cosDegrees(90.0 - phaseA) * currentA);
    const float acrossB = static_cast<float>(vb::cosDegrees(phaseB + 90.0) * currentB);
    const double along = double(alongA) + alongB;
    const double across = double(acrossA) - acrossB;
    PhasorSum sum;
    sum.resultant = static_cast<float>(std::sqrt(across * across + along * along));
    // The angle from both sums, so a zero sum along the line needs no stand-in value.
    sum.phase = static_cast<float>(phasorAngle(across, along));
    return sum;
}

CurrentPhasorWorkedLines currentPhasorWorkedLines(float currentA, float phaseA, float currentB,
                                                  float phaseB) {
    const float ra = static_cast<float>(vb::asShown(currentA) * vb::cosDegrees(phaseA));
    const float rb = static_cast<float>(vb::asShown(currentB) * vb::cosDegrees(phaseB));
    const double ia = vb::asShown(currentA) * vb::sinDegrees(phaseA);
    const double ib = vb::asShown(currentB) * vb::sinDegrees(phaseB);
    // The current keeps every digit the product is worked from: rounded to the window's usual
    // decimals, 8.2 mA would read "0.008 × Sin 90 = 0.0082".
    const auto component = [](const QString& name, float current, const QString& function,
                              float phase, const QString& result) {
        return WorkedLine{.text = name + QStringLiteral(" = ") + FormatValue(current, 1) +
                                  SpacedTimes + function + valueText(phase) +
                                  QStringLiteral(" = ") + result};
    };
    const PhasorSum sum = addCurrentPhasors(currentA, phaseA, currentB, phaseB);
    const QString resultantText = FormatCurrent(sum.resultant);
    const QString phaseText = FormatAngle(sum.phase);
    // The parts are terms of the two sums the root and the angle are worked from: each carries
    // the figures of the result that shows more.
    const QString& widerResult =
        FiguresShown(phaseText) > FiguresShown(resultantText) ? phaseText : resultantText;
    const double along = double(ra) + double(rb);
    const double across = ia + ib;
    const QString raText = FormatCarriedTerm(ra, along, widerResult);
    const QString rbText = FormatCarriedTerm(rb, along, widerResult);
    const QString iaText = FormatCarriedTerm(ia, across, widerResult);
    const QString ibText = FormatCarriedTerm(ib, across, widerResult);
    CurrentPhasorWorkedLines lines;
    lines.components = {
        component(QStringLiteral("ra"), currentA, QStringLiteral("Cos "), phaseA, vb::CStr(ra)),
        component(QStringLiteral("ia"), currentA, QStringLiteral("Sin "), phaseA,
                  vb::CStrSingleDigits(ia)),
        component(QStringLiteral("rb"), currentB, QStringLiteral("Cos "), phaseB, vb::CStr(rb)),
        component(QStringLiteral("ib"), currentB, QStringLiteral("Sin "), phaseB,
                  vb::CStrSingleDigits(ib)),
    };
    lines.rootTerm = QStringLiteral("(") + raText + QStringLiteral(" + ") + rbText +
                     QStringLiteral(")") + Squared + QStringLiteral(" + (") + iaText +
                     QStringLiteral(" + ") + ibText + QStringLiteral(")") + Squared;
    lines.rootResult = QStringLiteral(" = ") + resultantText;
    lines.phase = {.label = resultantPhaseLabel(across, along),
                   .numerator = iaText + QStringLiteral(" + ") + ibText,
                   .denominator = raText + QStringLiteral(" + ") + rbText,
                   .text = QStringLiteral(" = ") + phaseText,
                   .labelEquals = false};
    return lines;
}

OscilloscopeSettings oscilloscopeSettings(float r1, float r2, float r3, float r4) {
    OscilloscopeSettings settings;
    settings.traceAmplitude = r1 * 80 + 10;
    settings.cycleCount = (r2 * 5 + 1) * 2;
    settings.timePerDivision =
        static_cast<float>(std::pow(0.1, std::floor(double(r3) * 10)) * 1000);
    settings.voltsPerDivision =
        static_cast<float>(std::pow(10.0, std::floor(double(r4) * 5)) * 0.001);
    return settings;
}

OscilloscopeReading oscilloscopeReading(const OscilloscopeSettings& settings) {
    OscilloscopeReading reading;
    const float degrees = settings.cycleCount * 360 / 2;
    reading.cycleWidth = 360 / settings.cycleCount;
    // The lowest point the trace reaches on the screen, sampled as it is drawn.
    float lowest = 0;
    const int steps = vb::CInt(degrees);
    for (int j = 1; j <= steps; ++j) {
        const float y = static_cast<float>(vb::sinDegrees(-j) * settings.traceAmplitude);
        lowest = std::max(lowest, std::abs(y + 130));
    }
    reading.period = reading.cycleWidth / 27 * settings.timePerDivision;
    reading.verticalDivisions = (lowest - 130) / 20;
    reading.peakVoltage = settings.voltsPerDivision * reading.verticalDivisions;
    return reading;
}

std::vector<WorkedLine> oscilloscopeWorkedLines(const OscilloscopeSettings& settings) {
    const OscilloscopeReading reading = oscilloscopeReading(settings);
    const float divisionsPerCycle = reading.period / settings.timePerDivision;
    const float frequency = 1 / reading.period;
    const float peakToPeakDivisions = reading.verticalDivisions * 2;
    return {
        {.text = QStringLiteral("TIME/DIV = ") + valueText(settings.timePerDivision)},
        {.text = QStringLiteral("No div's complete cycle = ") + valueText(divisionsPerCycle)},
        {.label = QStringLiteral("Frequency"),
         .numerator = QStringLiteral("1"),
         .denominator =
             valueText(settings.timePerDivision) + SpacedTimes + valueText(divisionsPerCycle),
         .text = QStringLiteral(" = ") + valueText(frequency) + QStringLiteral(" = ") +
                 FormatFrequency(frequency, 0)},
        {.text = QStringLiteral("VOLTS/DIV = ") + valueText(settings.voltsPerDivision)},
        {.text = QStringLiteral("No Vertical Divisions = ") + valueText(peakToPeakDivisions)},
        {.text = QStringLiteral("Peak-to-Peak Amplitude = ") +
                 valueText(settings.voltsPerDivision) + SpacedTimes +
                 valueText(peakToPeakDivisions) + QStringLiteral(" = ") +
                 FormatVoltage(reading.peakVoltage * 2)},
    };
}
