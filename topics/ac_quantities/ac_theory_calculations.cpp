// The AC theory formulas and their worked lines.
#include "topics/ac_quantities/ac_theory_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"
#include "topics/ac_quantities/ac_printed_operand.h"

#include <algorithm>
#include <cmath>
#include <functional>

std::vector<WorkedLine> acOhmsLawWorkedLines(float voltage, float resistance) {
    // The entries as typed; the current is carried into the other two forms with two figures
    // more than their results show, so that each, worked from the numbers it prints, gives back
    // the entry it stands for.
    const PrintedOperand volts = entryOperand(voltage);
    const PrintedOperand ohms = entryOperand(resistance);
    const double amperes = volts.value / ohms.value;
    const QString currentText = FormatCurrent(amperes);
    const auto carriedCurrent = [&](const QString& resultText) {
        return printedOperand(FormatCarried(amperes, FiguresShown(resultText) + 2), amperes);
    };
    const PrintedOperand currentForVoltage = carriedCurrent(volts.text);
    const PrintedOperand currentForResistance = carriedCurrent(ohms.text);
    const double voltageBack = currentForVoltage.value * ohms.value;
    const double resistanceBack = volts.value / currentForResistance.value;
    return {
        {.label = QStringLiteral("Current"),
         .numerator = volts.text,
         .denominator = ohms.text,
         .text = FormatRestated(amperes, currentText)},
        {.text = QStringLiteral("Voltage = ") + currentForVoltage.text + SpacedTimes + ohms.text +
                 FormatRestated(voltageBack, FormatVoltage(voltageBack))},
        {.label = QStringLiteral("Resistance"),
         .numerator = volts.text,
         .denominator = currentForResistance.text,
         .text = FormatRestated(resistanceBack, FormatResistance(resistanceBack))},
    };
}

CombiningCurrentsWorkedLines combiningCurrentsWorkedLines(float current1, float current2,
                                                          float phaseDegrees) {
    // Two currents combine exactly as two voltages do.
    const CombinedVoltages sum = combineVoltages(current1, current2, phaseDegrees);
    const QString combinedShown = FormatCurrent(sum.combined);
    const QString phaseShown = FormatAngle(sum.resultantPhase);
    // Ia and Ib are carried into the root and the angle with a figure more than the result that
    // shows more; each step is worked from the numbers it prints.
    const QString& wider =
        FiguresShown(combinedShown) >= FiguresShown(phaseShown) ? combinedShown : phaseShown;
    const PrintedOperand first = entryOperand(current1);
    const PrintedOperand second = entryOperand(current2);
    const PrintedOperand phase = entryOperand(phaseDegrees);
    const PrintedOperand ia = carriedOperand(second.value * vb::sinDegrees(phase.value), wider);
    const PrintedOperand ib =
        carriedOperand(first.value + second.value * vb::cosDegrees(phase.value), wider);
    const double combined = std::hypot(ia.value, ib.value);
    CombiningCurrentsWorkedLines lines;
    lines.ia.text = QStringLiteral("Ia = ") + second.text + SpacedTimes + QStringLiteral("Sin ") +
                    phase.text + QStringLiteral(" = ") + ia.text;
    lines.ib.text = QStringLiteral("Ib = ") + first.text + QStringLiteral(" + ") + second.text +
                    SpacedTimes + QStringLiteral("Cos ") + phase.text + QStringLiteral(" = ") +
                    ib.text;
    lines.rootTerm = ia.text + Squared + QStringLiteral(" + ") + ib.text + Squared;
    lines.rootResult = FormatRestated(combined, FormatCurrent(combined));
    lines.phase = {.label = resultantPhaseLabel(ia.value, ib.value),
                   .numerator = ia.text,
                   .denominator = ib.text,
                   .text = QStringLiteral(" = ") +
                           FormatAngle(static_cast<float>(phasorAngle(ia.value, ib.value))),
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
    const QString sine = QStringLiteral(" Sin(");
    const QString minusCosine = QStringLiteral(" -Cos(");
    const bool voltageLags = component == ReactiveComponent::Capacitor;
    const bool currentLags = component == ReactiveComponent::Inductor;
    const PrintedOperand phase = entryOperand(phaseDegrees);
    const double sineOfPhase = vb::sinDegrees(phase.value);
    const double minusCosineOfPhase = -vb::cosDegrees(phase.value);
    // Each peak is printed as entered and its instantaneous value worked from it as printed.
    const auto line = [&](const QString& name, float peak, bool lags, auto format) {
        const PrintedOperand entry = entryOperand(peak);
        const double value = entry.value * (lags ? minusCosineOfPhase : sineOfPhase);
        return WorkedLine{.text = name + FormatAngle(phaseDegrees) + QStringLiteral(" = ") +
                                  entry.text + QStringLiteral(" ×") + (lags ? minusCosine : sine) +
                                  functionArgumentText(phaseDegrees) + QLatin1Char(')') +
                                  FormatRestated(value, format(value))};
    };
    return {
        line(QStringLiteral("V @ "), peakVoltage, voltageLags,
             [](double value) { return FormatVoltage(value); }),
        line(QStringLiteral("I @ "), peakCurrent, currentLags,
             [](double value) { return FormatCurrent(value); }),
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
    const PrintedOperand angleA = entryOperand(phaseA);
    const PrintedOperand angleB = entryOperand(phaseB);
    const float ra = static_cast<float>(vb::asShown(currentA) * vb::cosDegrees(angleA.value));
    const float rb = static_cast<float>(vb::asShown(currentB) * vb::cosDegrees(angleB.value));
    const double ia = vb::asShown(currentA) * vb::sinDegrees(angleA.value);
    const double ib = vb::asShown(currentB) * vb::sinDegrees(angleB.value);
    // The current keeps every digit the product is worked from: rounded to the window's usual
    // decimals, 8.2 mA would read "0.008 × Sin 90 = 0.0082".
    const auto component = [](const QString& name, float current, const QString& function,
                              const QString& phase, const QString& result) {
        return WorkedLine{.text = name + QStringLiteral(" = ") + FormatValue(current, 1) +
                                  SpacedTimes + function + phase + QStringLiteral(" = ") + result};
    };
    const PhasorSum sum = addCurrentPhasors(currentA, phaseA, currentB, phaseB);
    const QString resultantShown = FormatCurrent(sum.resultant);
    const QString phaseShown = FormatAngle(sum.phase);
    // The parts are terms of the two sums the root and the angle are worked from: each carries
    // the figures of the result that shows more, and the root and the angle are worked from the
    // terms as printed.
    const QString& widerResult =
        FiguresShown(phaseShown) > FiguresShown(resultantShown) ? phaseShown : resultantShown;
    const double along = double(ra) + double(rb);
    const double across = ia + ib;
    const auto term = [&](double value, double total) {
        return carriedWithFigures(value, FiguresOfCarriedTerm(value, total, widerResult));
    };
    const PrintedOperand raTerm = term(ra, along);
    const PrintedOperand rbTerm = term(rb, along);
    const PrintedOperand iaTerm = term(ia, across);
    const PrintedOperand ibTerm = term(ib, across);
    const double alongShown = raTerm.value + rbTerm.value;
    const double acrossShown = iaTerm.value + ibTerm.value;
    const double resultant = std::hypot(alongShown, acrossShown);
    CurrentPhasorWorkedLines lines;
    lines.components = {
        component(QStringLiteral("ra"), currentA, QStringLiteral("Cos "), angleA.text,
                  vb::CStr(ra)),
        component(QStringLiteral("ia"), currentA, QStringLiteral("Sin "), angleA.text,
                  vb::CStrSingleDigits(ia)),
        component(QStringLiteral("rb"), currentB, QStringLiteral("Cos "), angleB.text,
                  vb::CStr(rb)),
        component(QStringLiteral("ib"), currentB, QStringLiteral("Sin "), angleB.text,
                  vb::CStrSingleDigits(ib)),
    };
    lines.rootTerm = QStringLiteral("(") + raTerm.text + QStringLiteral(" + ") + rbTerm.text +
                     QStringLiteral(")") + Squared + QStringLiteral(" + (") + iaTerm.text +
                     QStringLiteral(" + ") + ibTerm.text + QStringLiteral(")") + Squared;
    // The amperes the root gives, then the current with its prefix.
    lines.rootResult = FormatRestated(resultant, FormatCurrent(resultant));
    lines.phase = {.label = resultantPhaseLabel(acrossShown, alongShown),
                   .numerator = iaTerm.text + QStringLiteral(" + ") + ibTerm.text,
                   .denominator = raTerm.text + QStringLiteral(" + ") + rbTerm.text,
                   .text = QStringLiteral(" = ") +
                           FormatAngle(static_cast<float>(phasorAngle(acrossShown, alongShown))),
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

namespace {

// A reading off the screen as a line prints it: its usual two decimals where the step worked
// from them gives the true result as printed (`holds`), else the fewest figures that do, so that
// the answer stays the one the picture shows (1.5692 divisions, where 1.57 would give 63.69Hz
// beside a period of 15.69ms, which is 63.73Hz).
PrintedOperand readingFor(float value, const std::function<bool(double)>& holds) {
    const PrintedOperand usual = printedOperand(valueText(value), value);
    if (!std::isfinite(value) || holds(usual.value))
        return usual;
    constexpr int MostReadingFigures = 9;
    for (int figures = FiguresShown(usual.text) + 1; figures < MostReadingFigures; ++figures) {
        const PrintedOperand carried = carriedWithFigures(value, figures);
        if (holds(carried.value))
            return carried;
    }
    return carriedWithFigures(value, MostReadingFigures);
}

} // namespace

std::vector<WorkedLine> oscilloscopeWorkedLines(const OscilloscopeSettings& settings) {
    const OscilloscopeReading reading = oscilloscopeReading(settings);
    // The divisions are read off the screen with the figures that give the true frequency and
    // amplitude, and the lines work those from the readings as printed.
    const PrintedOperand timePerDivision = entryOperand(settings.timePerDivision);
    const PrintedOperand voltsPerDivision = entryOperand(settings.voltsPerDivision);
    const double divisionsPerCycle = double(reading.period) / timePerDivision.value;
    const double trueFrequency = 1 / (timePerDivision.value * divisionsPerCycle);
    const QString frequencyText = FormatFrequency(trueFrequency, 0);
    // The line restates the true frequency; a reading holds where the frequency worked from it
    // reads as that number and formats as that text.
    const QString restatedFrequency = FormatCarried(trueFrequency, FiguresShown(frequencyText));
    const auto frequencyFrom = [&](double cycles) { return 1 / (timePerDivision.value * cycles); };
    const PrintedOperand cycleReading =
        readingFor(static_cast<float>(divisionsPerCycle), [&](double cycles) {
            const double worked = frequencyFrom(cycles);
            return FormatFrequency(worked, 0) == frequencyText &&
                   readsAsWorked(restatedFrequency, worked);
        });
    const float verticalDivisions = reading.verticalDivisions * 2;
    const double truePeakToPeak = voltsPerDivision.value * double(verticalDivisions);
    const QString peakToPeakText = FormatVoltage(truePeakToPeak);
    // The line restates the volts before their prefix; a reading holds where the volts worked
    // from it read as that number and format as that text.
    const QString restatedPeakToPeak = FormatCarried(truePeakToPeak, FiguresShown(peakToPeakText));
    const PrintedOperand heightReading = readingFor(verticalDivisions, [&](double divisions) {
        const double worked = voltsPerDivision.value * divisions;
        return FormatVoltage(worked) == peakToPeakText && readsAsWorked(restatedPeakToPeak, worked);
    });
    return {
        {.text = QStringLiteral("TIME/DIV = ") + timePerDivision.text},
        {.text = QStringLiteral("No div's complete cycle = ") + cycleReading.text},
        {.label = QStringLiteral("Frequency"),
         .numerator = QStringLiteral("1"),
         .denominator = timePerDivision.text + SpacedTimes + cycleReading.text,
         .text = QStringLiteral(" = ") + restatedFrequency + QStringLiteral(" = ") + frequencyText},
        {.text = QStringLiteral("VOLTS/DIV = ") + voltsPerDivision.text},
        {.text = QStringLiteral("No Vertical Divisions = ") + heightReading.text},
        {.text = QStringLiteral("Peak-to-Peak Amplitude = ") + voltsPerDivision.text + SpacedTimes +
                 heightReading.text + QStringLiteral(" = ") + restatedPeakToPeak +
                 QStringLiteral(" = ") + peakToPeakText},
    };
}
