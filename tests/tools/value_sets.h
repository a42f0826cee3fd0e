// Values a learner might type into a window's fields, drawn across each field's range: the range
// a field showed when its ends were tried (an entry far above and far below it, limited or
// refused), the entries one step inside those ends, seeded entries of one to six significant
// figures into each field, and seeded sets of such values for every field at once. Qt Core only.
#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <random>

namespace sweep {

// What the sweep learnt of a field from the entries it tried.
struct FieldRange {
    int index = 0;
    double defaultValue = 0; // in the units the dialog takes without a unit button
    // The value the field showed after an entry far below and far above every limit; nothing
    // where the field took that entry as typed (no limit) or refused it without a value.
    std::optional<double> low;
    std::optional<double> high;
    double step = 0;           // a unit of the last digit the field shows, in the dialog's units
    bool wholeNumbers = false; // a fraction entered was rounded to a whole number
};

// The number written as a user types it at the keypad: plain digits with a point, no exponent,
// with `figures` significant figures and no trailing zeros after the point ("0.000123",
// "4567", "-12.5"); an entry of 0 is "0".
QString typedDigits(double value, int figures = 4);

// The entries one step inside each end the field showed: high - step and low + step, where
// each is inside the other end.
QList<double> oneStepInside(const FieldRange& range);

// A value across the field's range: log-spread between its ends where they span decades
// (an end it has none of stands four decades beyond the default), a negative one now and then
// where the range takes negatives, a whole number in a field of whole numbers.
double drawnValue(const FieldRange& range, std::mt19937& generator);

// A value within a decade of the field's default, on its side of 0, inside the range the field
// showed: where most of a learner's own entries lie.
double drawnNearDefault(const FieldRange& range, std::mt19937& generator);

// The significant figures of an entry a learner types: one to six, each as likely.
int drawnFigures(std::mt19937& generator);

// An entry a learner types into the field: a value drawn across its range (drawnValue), typed
// with a drawn count of significant figures ("12.5", "1.125", "0.00499", "12345", "30").
QString learnerEntry(const FieldRange& range, std::mt19937& generator);

// The same, drawn within a decade of the field's default (drawnNearDefault).
QString learnerEntryNearDefault(const FieldRange& range, std::mt19937& generator);

// The generator of the learner entries typed into field `field` alone at a place: the same on
// every machine and every run for the same seed (KORVANE_SWEEP_SEED), place and field.
std::mt19937 fieldGenerator(const QString& place, int field);

// The generator of value set `set` at a place: the same on every machine and every run for
// the same seed (KORVANE_SWEEP_SEED), place and set.
std::mt19937 valueSetGenerator(const QString& place, int set);

// How many value sets each place is swept with: KORVANE_SWEEP_SETS when it is a number of 1
// or more (a long run by hand), else `standing`.
int valueSetCount(int standing);

} // namespace sweep
