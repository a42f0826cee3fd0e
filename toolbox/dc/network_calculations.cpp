// Star and delta networks; shunts, multipliers and internal resistance.
#include "toolbox/dc/network_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "platform/values/number_text.h"
#include "toolbox/dc/dc_text_calculations.h"

namespace {

// Works out resistor network and meter questions in two forms: named result rows, and a worked
// line that prints the formula with its operands. Each question has a pair of functions taking the
// same inputs, and nothing is kept between calls. While an input is unset the rows keep their
// names but have empty values, whereas the line is empty altogether. The row functions divide
// before the inputs are checked, so an infinity or NaN from a zero input must stay hidden behind
// the allSet flag.
CalculatorResults threeRows(const QString& a, const QString& b, const QString& c,
                            const double (&values)[3], bool known) {
    return {{a, known ? dcOhms(values[0]) : QString()},
            {b, known ? dcOhms(values[1]) : QString()},
            {c, known ? dcOhms(values[2]) : QString()}};
}

double productSum(double Ra, double Rb, double Rc) {
    return Ra * Rb + Rb * Rc + Rc * Ra;
}

// The result of a formula: "" while an input is unset, its value, or `impossible` where the
// inputs admit no such resistor.
QString resistanceOrNone(bool set, bool possible, double value, const char* impossible) {
    // Tested before `possible`, so that an unset input leaves the value blank and doesn't claim
    // that no such resistor exists.
    if (!set)
        return {};
    return possible ? dcOhms(value) : QString::fromUtf8(impossible);
}

} // namespace

CalculatorResults starToDeltaResults(double Ra, double Rb, double Rc) {
    const double S = productSum(Ra, Rb, Rc);
    // Each side is S over the arm it doesn't touch: arms 10, 20 and 30 give S = 1100, so Rab =
    // 1100 / 30 = 36.67, Rbc = 110 and Rca = 55.
    const double sides[3] = {S / Rc, S / Ra, S / Rb};
    return threeRows(QStringLiteral("Delta side Rab"), QStringLiteral("Delta side Rbc"),
                     QStringLiteral("Delta side Rca"), sides, allSet(Ra, Rb, Rc));
}

QString starToDeltaLine(double Ra, double Rb, double Rc) {
    if (!allSet(Ra, Rb, Rc))
        return {};
    // The product sum is in ohms squared, written without a prefix: 4.70k × 4.70k is not
    // "22.09M" of anything a student has met.
    const QString S = FormatCarried(productSum(Ra, Rb, Rc), 15) + QStringLiteral("R²");
    // `over` is the arm opposite the named side; S is formatted once and shared by the three
    // lines.
    const auto side = [&](const char* name, double over) {
        return QStringLiteral("%1 = %2 / %3 = %4")
            .arg(QLatin1String(name), S, enteredOhms(over), dcOhms(productSum(Ra, Rb, Rc) / over));
    };
    return side("Rab", Rc) + u'\n' + side("Rbc", Ra) + u'\n' + side("Rca", Rb);
}

CalculatorResults deltaToStarResults(double Rab, double Rbc, double Rca) {
    const double T = Rab + Rbc + Rca;
    // Each arm is the product of the two sides meeting at its terminal, over the sum: sides 30, 60
    // and 90 give T = 180, so Ra = 30 × 90 / 180 = 15, Rb = 10 and Rc = 30.
    const double arms[3] = {Rab * Rca / T, Rab * Rbc / T, Rbc * Rca / T};
    return threeRows(QStringLiteral("Star arm Ra"), QStringLiteral("Star arm Rb"),
                     QStringLiteral("Star arm Rc"), arms, allSet(Rab, Rbc, Rca));
}

QString deltaToStarLine(double Rab, double Rbc, double Rca) {
    if (!allSet(Rab, Rbc, Rca))
        return {};
    const double T = Rab + Rbc + Rca;
    const auto arm = [&](const char* name, double first, double second) {
        return QStringLiteral("%1 = %2 × %3 / %4 = %5")
            .arg(QLatin1String(name), enteredOhms(first), enteredOhms(second), enteredOhms(T),
                 dcOhms(first * second / T));
    };
    return arm("Ra", Rab, Rca) + u'\n' + arm("Rb", Rab, Rbc) + u'\n' + arm("Rc", Rbc, Rca);
}

CalculatorResults shuntResults(double Im, double Rm, double I) {
    // A range equal to the meter's own current leaves no current for a shunt to carry.
    const char* none = I == Im ? "none: range equal to Im" : "none: range below Im";
    return {{QStringLiteral("Shunt resistance Rs"),
             resistanceOrNone(allSet(Im, Rm, I), I > Im, Im * Rm / (I - Im), none)}};
}

QString shuntLine(double Im, double Rm, double I) {
    if (!allSet(Im, Rm, I) || I < Im)
        return {};
    // Equality is caught here because I - Im would be a zero divisor; the line still shows the
    // operands that lead to it.
    const QString result = I == Im ? vb::UndefinedText : dcOhms(Im * Rm / (I - Im));
    return QStringLiteral("Rs = %1 × %2 / (%3 - %1) = %4")
        .arg(enteredAmps(Im), enteredOhms(Rm), enteredAmps(I), result);
}

CalculatorResults multiplierResults(double Im, double Rm, double V) {
    // V / Im is the whole resistance the range needs, and the meter supplies Rm of it: 10 V at 1
    // mA needs 10000 ohms, so a 100 ohm meter takes 9900 more. Equality counts as possible and
    // gives 0.
    return {
        {QStringLiteral("Multiplier resistance"),
         resistanceOrNone(allSet(Im, Rm, V), V / Im >= Rm, V / Im - Rm, "none: V / Im below Rm")}};
}

QString multiplierLine(double Im, double Rm, double V) {
    // The exact opposite of the condition in multiplierResults, so a line appears only where the
    // row has a number.
    if (!allSet(Im, Rm, V) || V / Im < Rm)
        return {};
    return QStringLiteral("R = %1 / %2 - %3 = %4")
        .arg(enteredVolts(V), enteredAmps(Im), enteredOhms(Rm), dcOhms(V / Im - Rm));
}

CalculatorResults internalResistanceResults(double E, double V, double I) {
    // The voltage lost inside the source over the current: 12 V falling to 11.5 V at 2 A gives
    // 0.25 ohms. V equal to E is allowed and gives 0.
    return {{QStringLiteral("Internal resistance r"),
             resistanceOrNone(allSet(E, V, I), V <= E, (E - V) / I, "none: V above E")}};
}

QString internalResistanceLine(double E, double V, double I) {
    if (!allSet(E, V, I) || V > E)
        return {};
    return QStringLiteral("r = (%1 - %2) / %3 = %4")
        .arg(enteredVolts(E), enteredVolts(V), enteredAmps(I), dcOhms((E - V) / I));
}
