#include "tests/tools/value_sets.h"

#include "tests/tools/sweep_rows.h"

#include <algorithm>
#include <cmath>

namespace sweep {

namespace {

// How far beyond the default an end stands that the field does not limit: four decades, values
// a learner may type, where the extreme entries (1E30 and its like) are swept apart.
constexpr double OpenEndFactor = 1e4;

// How far from the default a learner's own entry mostly lies: a decade either way.
constexpr double NearFactor = 10;

// The chance that a value set gives a field that takes negatives a negative value.
constexpr double NegativeShare = 0.25;

double uniform(double from, double to, std::mt19937& generator) {
    return std::uniform_real_distribution<double>(from, to)(generator);
}

// A value between two positive bounds: log-spread where they span more than a decade.
double spreadBetween(double from, double to, std::mt19937& generator) {
    if (to <= from)
        return from;
    if (to / from <= 10)
        return uniform(from, to, generator);
    return std::exp(uniform(std::log(from), std::log(to), generator));
}

} // namespace

QString typedDigits(double value, int figures) {
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    const int decade = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = figures - 1 - decade;
    if (decimals <= 0) {
        const double unit = std::pow(10.0, -decimals);
        return QString::number(std::round(value / unit) * unit, 'f', 0);
    }
    QString text = QString::number(value, 'f', decimals);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QList<double> oneStepInside(const FieldRange& range) {
    QList<double> values;
    if (range.step <= 0)
        return values;
    if (range.high) {
        const double inside = *range.high - range.step;
        if (!range.low || inside > *range.low)
            values << inside;
    }
    if (range.low) {
        const double inside = *range.low + range.step;
        if (!range.high || inside < *range.high)
            values << inside;
    }
    return values;
}

namespace {

// A value as the field keeps it: a whole number in a field of whole numbers, inside its ends.
double keptByField(const FieldRange& range, double value) {
    if (range.wholeNumbers)
        value = std::round(value);
    if (range.low)
        value = std::max(value, range.wholeNumbers ? std::ceil(*range.low) : *range.low);
    if (range.high)
        value = std::min(value, range.wholeNumbers ? std::floor(*range.high) : *range.high);
    return value;
}

} // namespace

double drawnValue(const FieldRange& range, std::mt19937& generator) {
    const double typical = range.defaultValue != 0 ? std::fabs(range.defaultValue) : 10.0;
    const double upper = range.high.value_or(typical * OpenEndFactor);
    const bool negatives = !range.low || *range.low < 0;
    double value = 0;
    if (negatives && uniform(0, 1, generator) < NegativeShare) {
        const double deepest = range.low ? -*range.low : typical * OpenEndFactor;
        value = -spreadBetween(std::min(typical, deepest) / OpenEndFactor, deepest, generator);
    } else {
        const double least =
            range.low && *range.low > 0 ? *range.low : std::min(typical, upper) / OpenEndFactor;
        value = spreadBetween(least, std::max(upper, least), generator);
    }
    if (range.wholeNumbers)
        return keptByField(range, value);
    return value;
}

double drawnNearDefault(const FieldRange& range, std::mt19937& generator) {
    const double typical = range.defaultValue != 0 ? std::fabs(range.defaultValue) : 10.0;
    const double value = spreadBetween(typical / NearFactor, typical * NearFactor, generator);
    return keptByField(range, range.defaultValue < 0 ? -value : value);
}

int drawnFigures(std::mt19937& generator) {
    return std::uniform_int_distribution<int>(1, 6)(generator);
}

QString learnerEntry(const FieldRange& range, std::mt19937& generator) {
    const double value = drawnValue(range, generator);
    return typedDigits(value, drawnFigures(generator));
}

QString learnerEntryNearDefault(const FieldRange& range, std::mt19937& generator) {
    const double value = drawnNearDefault(range, generator);
    return typedDigits(value, drawnFigures(generator));
}

namespace {

// A seed of the run's seed and the place's own characters: the same on every machine, as qHash
// is not.
std::mt19937::result_type placeSeed(const QString& place) {
    std::mt19937::result_type seed = sampleSeed();
    for (const QChar c : place)
        seed = seed * 31 + c.unicode();
    return seed;
}

} // namespace

std::mt19937 fieldGenerator(const QString& place, int field) {
    return std::mt19937(placeSeed(place) * 37 + static_cast<std::mt19937::result_type>(field));
}

std::mt19937 valueSetGenerator(const QString& place, int set) {
    return std::mt19937(placeSeed(place) * 31 + static_cast<std::mt19937::result_type>(set) + 1000);
}

int valueSetCount(int standing) {
    bool read = false;
    const int asked = qEnvironmentVariableIntValue("KORVANE_SWEEP_SETS", &read);
    return read && asked >= 1 ? asked : standing;
}

} // namespace sweep
