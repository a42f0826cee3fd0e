// The component testing calculations: the E24 resistor and its bands and display, the two
// measuring circuits, the capacitor and its trace, and the test-case counters.
#include "topics/dc_analysis/component_testing_calculations.h"

#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/dc_analysis/step_figures_calculations.h"

#include <cmath>
#include <numbers>

namespace {

// Entries 1 to 24 of the series; 0 and 25 are the table's empty ends.
constexpr std::array<const char*, 26> E24Texts{
    "",    "1",   "1.1", "1.2", "1.3", "1.5", "1.6", "1.8", "2",   "2.2", "2.4", "2.7", "3",
    "3.3", "3.6", "3.9", "4.3", "4.7", "5.1", "5.6", "6.2", "6.8", "7.5", "8.2", "9.1", ""};

constexpr std::array<const char*, 10> ColourNames{"BLACK", "BROWN", "RED",    "ORANGE", "YELLOW",
                                                  "GREEN", "BLUE",  "VIOLET", "GREY",   "WHITE"};

constexpr std::int32_t rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

constexpr std::array<std::int32_t, 10> BandColours{
    rgb(0, 0, 0),   rgb(126, 64, 56), rgb(255, 0, 0),    rgb(253, 139, 0),   rgb(255, 255, 0),
    rgb(0, 255, 0), rgb(0, 0, 255),   rgb(175, 18, 175), rgb(180, 181, 184), rgb(255, 255, 255)};
// The multiplier 0.1 of the resistors below 10 ohms.
constexpr std::int32_t GoldColour = rgb(230, 190, 87);

constexpr std::array<int, 8> LastCases{-1, -1, 5, 3, 8, 3, 10, 3};

const QChar TimesChar(0x00D7);

int nearestWhole(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// " = number = text": a result with its prefix restated first as the number its step works
// out to; a text that already reads as that number, or a step without a value, stands alone.
QString restatedAs(double value, const QString& number, const QString& text) {
    if (!std::isfinite(value) || ValueAsPrinted(number) == ValueAsPrinted(text))
        return QStringLiteral(" = ") + text;
    return QStringLiteral(" = ") + number + QStringLiteral(" = ") + text;
}

} // namespace

QString componentTestE24Text(int index) {
    if (index < 0 || index >= static_cast<int>(E24Texts.size()))
        return {};
    return QString::fromLatin1(E24Texts[static_cast<std::size_t>(index)]);
}

ComponentTestResistor componentTestResistor(int index, int power) {
    bool isNumber = false;
    const double entry = componentTestE24Text(index).toDouble(&isNumber);
    ComponentTestResistor resistor;
    // The empty entry reads as no number: the resistor is then 1 ohm, whatever the power.
    resistor.resistance = isNumber ? static_cast<float>(entry * std::pow(10.0, power)) : 1.0f;
    while (resistor.resistance >= std::pow(10.0, resistor.decade + 1))
        ++resistor.decade;
    return resistor;
}

ComponentTestResistor componentTestPickResistor(float indexRandom, float powerRandom) {
    return componentTestResistor(nearestWhole(indexRandom * 24), nearestWhole(powerRandom * 6));
}

QString componentTestBandDigits(float resistance) {
    QString text;
    if (resistance >= 1000000)
        text = QString::number(static_cast<double>(resistance) * 0.000001, 'g', 15);
    else if (resistance >= 1000)
        text = QString::number(static_cast<double>(resistance) * 0.001, 'g', 15);
    else
        text = QString::number(static_cast<double>(resistance), 'g', 7);
    return text.remove(QLatin1Char('.'));
}

ComponentTestBands componentTestBands(const ComponentTestResistor& resistor) {
    const QString digits = componentTestBandDigits(resistor.resistance);
    ComponentTestBands bands;
    bands.first = digits.isEmpty() ? 0 : digits.at(0).digitValue();
    bands.second = digits.size() > 1 ? digits.at(1).digitValue() : 0;
    bands.multiplier = resistor.decade >= 1 ? resistor.decade - 1 : GoldMultiplier;
    return bands;
}

QString componentTestColourName(int digit) {
    if (digit >= 0 && digit < static_cast<int>(ColourNames.size()))
        return QString::fromLatin1(ColourNames[static_cast<std::size_t>(digit)]);
    return QStringLiteral("GOLD");
}

std::int32_t componentTestBandColour(int digit) {
    if (digit >= 0 && digit < static_cast<int>(BandColours.size()))
        return BandColours[static_cast<std::size_t>(digit)];
    return GoldColour;
}

std::int32_t componentTestToleranceColour() {
    return rgb(221, 219, 219);
}

QString componentTestDisplayText(float resistance) {
    return FormatValue(resistance, 0).trimmed();
}

int componentTestLitSegments(QChar character) {
    constexpr int All = UpperLeft | LowerLeft | UpperRight | LowerRight | Top | Middle | Bottom;
    switch (character.digitValue()) {
    case 0:
        return All & ~Middle;
    case 1:
        return UpperRight | LowerRight;
    case 2:
        return Top | UpperRight | Middle | LowerLeft | Bottom;
    case 3:
        return Top | UpperRight | Middle | LowerRight | Bottom;
    case 4:
        return UpperLeft | UpperRight | Middle | LowerRight;
    case 5:
        return Top | UpperLeft | Middle | LowerRight | Bottom;
    case 6:
        return All & ~UpperRight;
    case 7:
        return Top | UpperRight | LowerRight;
    case 8:
        return All;
    case 9:
        return Top | UpperLeft | UpperRight | Middle | LowerRight;
    default:
        return 0;
    }
}

float componentTestSupply(float random) {
    // Drawn to the hundredths the meter shows, so that the label and the worked line read one
    // supply ("4.68V" and 4.68, not 4.675); below 31 V as before.
    return vb::Round(random * 29.99f + 1, 2);
}

ComponentTestCircuits componentTestCircuits(float v1, float resistance) {
    ComponentTestCircuits circuits;
    circuits.v1 = v1;
    circuits.r = resistance;
    circuits.i1 = v1 / resistance;
    circuits.i2 = circuits.v2 / (resistance + circuits.r1);
    circuits.vr1 = circuits.i2 * circuits.r1;
    return circuits;
}

std::array<WorkedLine, 3> componentTestResistorLines(const ComponentTestCircuits& circuits) {
    const QString resistanceText = FormatResistance(circuits.r);
    const QString currentText = FormatCurrent(circuits.i2);
    // Each step holds to the figures its result shows, so that a learner working it from the
    // numbers printed arrives at the value printed: 1.71/8.573936E-05 is 19944, not 20k;
    // (30 - 30)/0.00300 is 0, not 1R. A calculator gives the ohms and amperes before their
    // prefix, so each line shows that plain number first ("= 1500000 = 1.50M"), which the
    // operands must then give to the ohm.
    const QString resistanceNumber = restatedNumber(vb::asShown(circuits.r), resistanceText);
    const QString currentNumber = restatedNumber(circuits.i2, currentText);
    const QString resistance = restatedAs(circuits.r, resistanceNumber, resistanceText);
    // The currents and VR1 worked again in double from the resistor and supply as shown: a
    // Single's seven figures cannot give a megohm to the ohm.
    const double r = vb::asShown(circuits.r);
    const double v1 = vb::asShown(circuits.v1);
    const double i1 = v1 / r;
    const double r1 = circuits.r1;
    const double i2 = double(circuits.v2) / (r + r1);
    const double vr1Value = i2 * r1;
    const auto read = [](const QString& text) { return ValueAsPrinted(text); };
    // With the figures themselves where a megohm needs more than a Single's seven.
    const auto carried = [](double value, int figures) {
        return operandRoundedToFigures(value, figures);
    };

    const int directFigures =
        figuresThatGive(resistanceNumber, FiguresShown(resistanceText),
                        [&](int f) { return read(carried(v1, f)) / read(carried(i1, f)); });
    // VR1 is nearly all of the 30 V across a small resistor: it carries the figures that keep
    // the difference, the same in both lines that use it.
    int comparisonFigures = FiguresShown(currentText);
    for (; comparisonFigures < MostCarriedFigures; ++comparisonFigures) {
        const double vr1 = read(carried(vr1Value, comparisonFigures));
        const double current = read(carried(i2, comparisonFigures));
        if (workedGives(vr1 / r1, currentNumber) &&
            workedGives((circuits.v2 - vr1) / current, resistanceNumber))
            break;
    }
    const QString vr1 = carried(vr1Value, comparisonFigures);
    return {
        WorkedLine{.label = QStringLiteral("R"),
                   .numerator = carried(v1, directFigures),
                   .denominator = carried(i1, directFigures),
                   .text = resistance},
        WorkedLine{.label = QStringLiteral("I2"),
                   .numerator = vr1,
                   .denominator = QStringLiteral("10000"),
                   .text = restatedAs(circuits.i2, currentNumber, currentText)},
        WorkedLine{.label = QStringLiteral("R2"),
                   .numerator = QStringLiteral("30 - ") + vr1,
                   .denominator = carried(i2, comparisonFigures),
                   .text = resistance},
    };
}

float componentTestCapacitance(float random) {
    return (1 - random) * 0.001f;
}

float componentTestReactance(float capacitance) {
    return 1 / (capacitance * 6283.1855f);
}

WorkedLine componentTestCapacitanceLine(float capacitance) {
    const QString times = QLatin1Char(' ') + TimesChar + QLatin1Char(' ');
    const QString result = FormatCapacitance(capacitance);
    const float reactance = componentTestReactance(capacitance);
    // π and the reactance with the fewest figures, from those the capacitance shows, that
    // give the capacitance as printed: its plain number in farads, and its figures beside the
    // prefix.
    const QString number = restatedNumber(capacitance, result);
    const QString figuresOfResult = prefixedResultNumber(capacitance, result);
    const auto worked = [&](int f) {
        return 1 / (2 * ValueAsPrinted(FormatCarried(std::numbers::pi, f)) * 1000 *
                    ValueAsPrinted(FormatCarried(reactance, f)));
    };
    int figures = FiguresShown(result);
    while (figures < MostCarriedFigures &&
           !(workedGives(worked(figures), number) && workedGives(worked(figures), figuresOfResult)))
        ++figures;
    return {.label = QStringLiteral("C"),
            .numerator = QStringLiteral("1"),
            .denominator = QStringLiteral("2") + times + FormatCarried(std::numbers::pi, figures) +
                           times + QStringLiteral("1000") + times +
                           FormatCarried(reactance, figures),
            .text = restatedAs(capacitance, number, result)};
}

float componentTestCurveY(float curveX, bool discharging) {
    const double fall = std::pow(10.0, -static_cast<double>(curveX));
    return static_cast<float>(discharging ? 3.5 - fall : 1.5 + fall);
}

QPointF componentTestTracePoint(float curveX, float curveY, bool discharging) {
    const double shift = discharging ? 240 : 120;
    return {100.0 * curveX + 495, 100.0 * curveY - shift};
}

std::int16_t componentTestStartAngle(bool discharging) {
    return discharging ? 40 : 140;
}

bool componentTestAnimationRuns(std::int16_t angle) {
    return angle >= 40 && angle <= 140;
}

std::int16_t componentTestNextAngle(std::int16_t angle, bool discharging) {
    return static_cast<std::int16_t>(discharging ? angle + 10 : angle - 10);
}

int componentTestLastCase(int subTopic) {
    if (subTopic < 0 || subTopic >= static_cast<int>(LastCases.size()))
        return -1;
    return LastCases[static_cast<std::size_t>(subTopic)];
}

int componentTestNextCase(int subTopic, int testCase) {
    const int next = testCase + 1;
    return next > componentTestLastCase(subTopic) ? 0 : next;
}

int componentTestRampRise(int testCase) {
    return 10 * testCase;
}

float componentTestProbeCharge(int testCase) {
    return static_cast<float>(componentTestRampRise(testCase)) / 2;
}
