// Resistors in series and in parallel, capacitors in parallel.
#include "toolbox/dc/resistor_list_calculations.h"

#include "toolbox/dc/dc_text_calculations.h"

#include <QStringList>

namespace {

// The texts of the values that count, each with `prefix` ("" or "1/").
QStringList countedTerms(std::span<const double> values, QString (*text)(double),
                         const QString& prefix) {
    QStringList terms;
    // Skips zeros by the same test as the sums, so the printed terms are exactly those in the
    // result, in list order.
    for (const double value : values) {
        if (value != 0)
            terms.append(prefix + text(value));
    }
    return terms;
}

std::optional<double> sumOf(std::span<const double> values) {
    double sum = 0;
    // Tells a list with nothing to count from a sum that happens to be 0.
    bool any = false;
    for (const double value : values) {
        if (value != 0) {
            sum += value;
            any = true;
        }
    }
    return any ? std::optional<double>(sum) : std::nullopt;
}

// `text` formats the value, which lets resistances and capacitances share this. It returns plain
// rows, so the optional that the public functions return is always filled, even when no value
// counts.
CalculatorResults row(const QString& name, std::optional<double> value, QString (*text)(double)) {
    if (!value)
        return noResultRows();
    return {{name, text(*value)}};
}

const QString EquivalentResistanceName = QStringLiteral("Equivalent Resistance");

} // namespace

std::optional<double> seriesResistance(std::span<const double> values) {
    return sumOf(values);
}

// Adds conductances and inverts the total: 1000, 2000 and 2000 give 0.001 + 0.0005 + 0.0005 =
// 0.002, so 500.
std::optional<double> parallelResistance(std::span<const double> values) {
    double conductance = 0;
    bool any = false;
    for (const double R : values) {
        // A zero is an entry that doesn't count, not a short circuit; letting it in would make the
        // conductance infinite and the result 0.
        if (R != 0) {
            conductance += 1 / R;
            any = true;
        }
    }
    return any ? std::optional<double>(1 / conductance) : std::nullopt;
}

// Parallel capacitances add directly, so this shares the sum used for series resistors.
std::optional<double> parallelCapacitance(std::span<const double> values) {
    return sumOf(values);
}

std::optional<CalculatorResults> seriesResistorResults(std::span<const double> values) {
    return row(EquivalentResistanceName, seriesResistance(values), dcOhms);
}

std::optional<CalculatorResults> parallelResistorResults(std::span<const double> values) {
    return row(EquivalentResistanceName, parallelResistance(values), dcOhms);
}

std::optional<CalculatorResults> parallelCapacitorResults(std::span<const double> values) {
    return row(QStringLiteral("Equivalent Capacitance"), parallelCapacitance(values), dcFarads);
}

QString seriesResistorLine(std::span<const double> values) {
    const std::optional<double> R = seriesResistance(values);
    if (!R)
        return {};
    // The operands are written by enteredOhms and the result by dcOhms. The sum is taken from the
    // values themselves, not from the printed terms.
    return QStringLiteral("R = ") +
           countedTerms(values, enteredOhms, {}).join(QStringLiteral(" + ")) +
           QStringLiteral(" = ") + dcOhms(*R);
}

QString parallelResistorLine(std::span<const double> values) {
    const std::optional<double> R = parallelResistance(values);
    if (!R)
        return {};
    // The terms add up to 1/R, not R, so the result follows as a second equation after a comma.
    return QStringLiteral("1/R = ") +
           countedTerms(values, enteredOhms, QStringLiteral("1/")).join(QStringLiteral(" + ")) +
           QStringLiteral(",  R = ") + dcOhms(*R);
}

QString parallelCapacitorLine(std::span<const double> values) {
    const std::optional<double> C = parallelCapacitance(values);
    // An empty line goes with the blank result row, as both depend on the same optional.
    if (!C)
        return {};
    return QStringLiteral("C = ") +
           countedTerms(values, enteredFarads, {}).join(QStringLiteral(" + ")) +
           QStringLiteral(" = ") + dcFarads(*C);
}
