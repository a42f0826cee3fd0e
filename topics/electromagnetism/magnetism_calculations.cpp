// The magnetism sums in single precision as the window prints them, each step worked in double
// where a Single would overflow or underflow. The steps are worked from the entries as the
// learner typed them, and a step held as a Single enters the next one, or a worked line, as the
// number it shows, so that no Single's binary error reaches a printed number (1000000/0.004 is
// 250000000, not 249999984). The induction sums, whose huge results a Single would print with
// its binary digits past the seventh figure, are kept in double from the rate to the current.
#include "topics/electromagnetism/magnetism_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/electromagnetism/held_quotient.h"

#include <cmath>
#include <limits>

namespace {

QString times() {
    return QLatin1Char(' ') + Times + QLatin1Char(' ');
}

// The general text of a result: a Single's seven figures at any size.
QString generalText(double value) {
    return vb::CStrSingleDigits(value);
}

constexpr double Infinite = std::numeric_limits<double>::infinity();

// A current that cannot be formed (no turns, no resistance) is infinite, with the sign of
// what drives it. It is the last step of its line, kept in double: a huge one held as a Single
// would print the Single's binary digits past its seventh figure (3977724928A for
// 1113763000000/280).
double current(double drive, double against) {
    if (against == 0)
        return drive < 0 ? -Infinite : Infinite;
    return drive / against;
}

// The average rate of flux change, in double; 0 for a time of 0, which forms none.
double fluxChangeRate(float flux, float time) {
    const double seconds = vb::asShown(time);
    return seconds == 0 ? 0 : vb::asShown(flux) / seconds;
}

// A result worked from numbers in its base unit, restated there before the change of prefix
// ("-0.0028V = -2.80mV"); no current or voltage is 0 in one unit and not another.
QString inBaseUnit(double value, QStringView unit, const QString& shown) {
    return value == 0 ? shown : FormatRoundedUnitChange(value, unit, shown);
}

} // namespace

MagnetismPole magnetismPole(float flux, float poleAreaCm2) {
    MagnetismPole pole;
    pole.areaSquareMetres = singleWhereItFits(vb::asShown(poleAreaCm2) / 10000.0);
    pole.fluxDensity = pole.areaSquareMetres == 0
                           ? Infinite
                           : quotient(vb::asShown(flux), asShownResult(pole.areaSquareMetres));
    return pole;
}

WorkedLine magnetismPoleLine(float flux, const MagnetismPole& pole) {
    return {.label = QStringLiteral("B"),
            // The flux with every figure it was typed with (0.01304, not 0.0130).
            .numerator = FormatCarried(flux, 7),
            .denominator = generalText(pole.areaSquareMetres),
            .text = std::isfinite(pole.fluxDensity)
                        ? FormatRestated(asShownResult(pole.fluxDensity),
                                         FormatDecimalOfResult(pole.fluxDensity, -1)) +
                              QStringLiteral("T")
                        : QStringLiteral(" = ") + vb::UndefinedText};
}

MagnetismCircuit magnetismCircuit(float fluxLines, float pathLength, float fieldStrength,
                                  float coreSize, std::int16_t turns, bool airGap) {
    const double flux = vb::asShown(fluxLines);
    const double core = vb::asShown(coreSize);
    MagnetismCircuit c;
    // A division by 0 has no value, and neither has anything worked from it: no core gives
    // no flux density, no field strength no permeability, and iron of no permeability (no
    // flux) no reluctance. Such a circuit needs no number of ampere-turns or amperes.
    c.fluxDensity = core == 0 ? Infinite : quotient(flux, core);
    c.permeability = !std::isfinite(c.fluxDensity) || fieldStrength == 0
                         ? Infinite
                         : quotient(asShownResult(c.fluxDensity), vb::asShown(fieldStrength));
    const bool ironFormed = std::isfinite(c.permeability) && c.permeability != 0;
    // 1/µ and L/A are not printed: they stay as held, so that the product is rounded once.
    c.ironReluctance = ironFormed ? singleWhereItFits(quotient(1, asShownResult(c.permeability)) *
                                                      quotient(vb::asShown(pathLength), core))
                                  : Infinite;
    if (airGap)
        c.airReluctance = core == 0 ? Infinite : quotient(0.5, core);
    if (!ironFormed || !std::isfinite(c.airReluctance)) {
        c.totalReluctance = Infinite;
        c.ampereTurns = Infinite;
        c.current = Infinite;
        return c;
    }
    // The sum as its seven-digit text reads back.
    c.totalReluctance = airGap ? singleWhereItFits(asShownResult(asShownResult(c.ironReluctance) +
                                                                 asShownResult(c.airReluctance)))
                               : c.ironReluctance;
    c.ampereTurns = singleWhereItFits(asShownResult(c.totalReluctance) * flux / 1.257);
    // The current is worked from the ampere-turns as its line prints them (5847.26/32766 is
    // 178.46mA, though 5847.255/32766 would round to 178.45mA).
    c.current = current(ValueAsPrinted(FormatCarried(asShownResult(c.ampereTurns), 7)), turns);
    return c;
}

QList<MagnetismLine> magnetismCircuitLines(float fluxLines, float pathLength, float fieldStrength,
                                           float coreSize, std::int16_t turns, bool airGap,
                                           const MagnetismCircuit& c) {
    // Each entry and earlier result with every figure a Single holds of it, so that each step
    // works out from its numbers as printed (14000/4.5978 = 3044.94, not 14000/4.60).
    const auto whole = [](auto value) { return FormatCarried(value, 7); };
    const QString reluctance =
        airGap ? QStringLiteral("Reluctance (iron)") : QStringLiteral("Reluctance");
    const QString perCm2 = QStringLiteral(" lines per cm");
    QList<MagnetismLine> lines{
        {{.label = QStringLiteral("Flux density (B)"),
          .numerator = whole(fluxLines),
          .denominator = whole(coreSize),
          .text = std::isfinite(c.fluxDensity)
                      ? QStringLiteral("= ") + FormatDecimalOfResult(c.fluxDensity, -1) + perCm2 +
                            Squared
                      : QStringLiteral("= ") + vb::UndefinedText}},
        {{.label = QStringLiteral("permeability (") + Micro + QLatin1Char(')'),
          .numerator = whole(c.fluxDensity),
          .denominator = whole(fieldStrength),
          .text = QStringLiteral("= ") + FormatDecimalOfResult(c.permeability, -1)}},
        {{.label = reluctance,
          .numerator = QStringLiteral("1"),
          .denominator = whole(c.permeability)},
         {.label = Times,
          .numerator = whole(pathLength),
          .denominator = whole(coreSize),
          .text = QStringLiteral("= ") + FormatDecimalOfResult(c.ironReluctance, 0),
          .labelEquals = false}},
    };
    if (airGap) {
        lines.append({{.label = QStringLiteral("Reluctance (air)"),
                       .numerator = QStringLiteral("1"),
                       .denominator = QStringLiteral("1")},
                      {.label = Times,
                       .numerator = QStringLiteral(".5"),
                       .denominator = whole(coreSize),
                       .text = QStringLiteral("= ") + FormatDecimalOfResult(c.airReluctance, 0),
                       .labelEquals = false}});
        const QString total = FormatDecimalOfResult(c.totalReluctance, 0);
        lines.append(
            {{.text = QStringLiteral("Total reluctance = ") +
                      FormatCarriedTerm(asShownResult(c.airReluctance), c.totalReluctance, total) +
                      QStringLiteral(" + ") +
                      FormatCarriedTerm(asShownResult(c.ironReluctance), c.totalReluctance, total) +
                      QStringLiteral(" = ") + total}});
    }
    const QString ampereTurns = FormatDecimalOfResult(c.ampereTurns, -1);
    lines.append(
        {{.label = QStringLiteral("Ampere turns"),
          .numerator = whole(fluxLines) + times() + whole(asShownResult(c.totalReluctance)),
          .denominator = QStringLiteral("1.257"),
          .text = QStringLiteral("= ") + ampereTurns}});
    const QString currentText = FormatCurrent(c.current);
    lines.append({{.label = QStringLiteral("Current I"),
                   .numerator = whole(asShownResult(c.ampereTurns)),
                   .denominator = FormatResultValue(turns),
                   .text = QStringLiteral("= ") + inBaseUnit(c.current, u"A", currentText)}});
    return lines;
}

double magnetismForce(float fluxDensity, float pathLengthCm, float current,
                      std::int16_t conductors) {
    return singleWhereItFits(1e-2 * vb::asShown(pathLengthCm) * vb::asShown(fluxDensity) *
                             vb::asShown(current) * conductors);
}

QString magnetismLengthInMetres(float pathLengthCm) {
    return vb::CStr(static_cast<float>(pathLengthCm / 100.0));
}

QString magnetismForceLine(float fluxDensity, float pathLengthCm, float current,
                           std::int16_t conductors) {
    const float metres = static_cast<float>(1e-2 * pathLengthCm);
    const double force = magnetismForce(fluxDensity, pathLengthCm, current, conductors);
    return QStringLiteral("F = (") + FormatResultValue(fluxDensity) + times() +
           FormatResultValue(current) + times() + FormatResultValue(metres) + QStringLiteral(")") +
           times() + FormatResultValue(conductors) + QStringLiteral(" = ") +
           FormatDecimalOfResult(force, -1) + QStringLiteral(" Newtons");
}

QString magnetismNegative(double value, const QString& text) {
    return value == 0 ? text : u'-' + text;
}

MagnetismInduction magnetismInduction(float flux, float time, std::int16_t turns,
                                      float coilResistance) {
    MagnetismInduction m;
    // The rate and the EMF are printed as worked, in double: held as Singles they would show
    // binary digits past the seventh figure (333333344 for 1000000/0.003).
    m.rate = fluxChangeRate(flux, time);
    m.emf = turns * m.rate;
    // The meter adds its 5 ohms.
    m.current = current(m.emf, vb::asShown(coilResistance) + 5);
    return m;
}

QList<WorkedLine> magnetismInductionLines(float flux, float time, std::int16_t turns,
                                          float coilResistance, const MagnetismInduction& m) {
    // The entries show the figures they were typed with, and the EMF is carried with a Single's
    // seven figures: -933.33/0.999 gave -934.26A for -934.27A.
    const QString rateText = FormatFlux(m.rate) + QStringLiteral("/sec");
    const QString currentText = FormatCurrent(m.current);
    const QString rateCarried = FormatCarried(m.rate, FiguresShown(FormatVoltage(m.emf)) + 1);
    return {
        {.label = QStringLiteral("Average rate of flux change"),
         .numerator = FormatCarried(flux, 7),
         .denominator = FormatCarried(time, 7),
         .text = QStringLiteral(" = ") + inBaseUnit(m.rate, u"Wb/sec", rateText)},
        // The rate is carried with a figure more than the EMF shows, so that the product holds.
        // Restated in volts as the product of the numbers printed, which a calculator gives.
        {.text = QStringLiteral("EMF across coil = -") + FormatResultValue(turns) + times() +
                 rateCarried + QStringLiteral(" = ") +
                 inBaseUnit(-turns * ValueAsPrinted(rateCarried), u"V",
                            magnetismNegative(m.emf, FormatVoltage(m.emf)))},
        // The coil's EMF is the negative of turns times rate, as the line above prints it.
        {.label = QStringLiteral("I"),
         .numerator = FormatCarried(m.emf == 0 ? 0.0 : -m.emf, 7),
         .denominator = FormatCarried(coilResistance, 7) + QStringLiteral(" + 5"),
         .text = QStringLiteral(" = ") +
                 inBaseUnit(-m.current, u"A", magnetismNegative(m.current, currentText))},
    };
}

MagnetismBackEmf magnetismBackEmf(float flux, float time, std::int16_t turns,
                                  float coilResistance) {
    MagnetismBackEmf b;
    const double rate = fluxChangeRate(flux, time);
    // The line works N × flux / t in one step: the rate is not printed, nor rounded, and the
    // EMF is kept in double, as the current worked from it.
    b.backEmf = -(rate * turns);
    if (b.backEmf == 0)
        b.backEmf = 0; // no "-0"
    b.current = current(b.backEmf, vb::asShown(coilResistance));
    return b;
}

QList<WorkedLine> magnetismBackEmfLines(float flux, float time, std::int16_t turns,
                                        float coilResistance, const MagnetismBackEmf& b) {
    const QString emf = FormatVoltage(b.backEmf);
    return {
        {.label = QStringLiteral("-EMF across coil = -") + FormatDecimal(turns, -1) +
                  QStringLiteral(" ") + Times,
         .numerator = FormatCarried(flux, 7),
         .denominator = FormatCarried(time, 7),
         .text = QStringLiteral(" = ") + inBaseUnit(b.backEmf, u"V", emf),
         .labelEquals = false},
        {.label = QStringLiteral("I"),
         .numerator = FormatCarried(b.backEmf, 7),
         .denominator = FormatCarried(coilResistance, 7),
         .text = QStringLiteral(" = ") + inBaseUnit(b.current, u"A", FormatCurrent(b.current))},
    };
}
