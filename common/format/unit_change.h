// A step's result in the unit its operands are worked in, and the change to the unit the page
// shows it in as a step of its own.
#pragma once

#include "common/format/carried_operand.h"

#include <QString>
#include <QStringView>
#include <concepts>

// Whether a formatted text is written in `unit` itself, without a prefix: "132cm" is in "cm",
// "1.32m" is not, and neither is "12.35kN" in "N".
bool IsInUnit(const QString& formatted, QStringView unit);

// A learner who works "264/2" on a calculator reads 132, so a step whose operands are in one
// unit ends in that unit; where the page shows the result in another, the change follows as its
// own step: FormatUnitChange(132, u"cm", "1.32m") is "132cm = 1.32m", and
// FormatUnitChange(75, u"cm", "75cm") just "75cm". The number has as many significant figures
// as `shown` does (at least three), so that the two read as one value; a negative one shown
// with a leading minus keeps it ("-0.0028V = -2.80mV"). A value that is not finite has no
// number to restate: `shown` ("undefined") stands alone.
QString FormatUnitChange(double value, QStringView unit, const QString& shown);
// The same, the number rounded to the figures `shown` shows (at least three, and never short of
// the units, where a learner's calculator reads whole digits as they stand), for a step whose
// numbers give its result no further than that: a constant printed shorter than it is worked
// with, an operand carried with a figure more than the result shows.
// FormatRoundedUnitChange(636619.716, u"Hz", "636.62kHz") is "636620Hz = 636.62kHz", where the
// two decimals of 636619.72Hz are figures that "2 × π × ..." as printed does not give.
QString FormatRoundedUnitChange(double value, QStringView unit, const QString& shown);
// The same of a Single: rounded from the number the Single stands for (99999999999, not the
// 99999997952 it holds).
QString FormatRoundedUnitChangeOfSingle(float value, QStringView unit, const QString& shown);
template <std::same_as<float> Single>
QString FormatRoundedUnitChange(Single value, QStringView unit, const QString& shown) {
    return FormatRoundedUnitChangeOfSingle(value, unit, shown);
}
// The same of a Single: the number is the one the Single stands for.
QString FormatUnitChangeOfSingle(float value, QStringView unit, const QString& shown);
template <std::same_as<float> Single>
QString FormatUnitChange(Single value, QStringView unit, const QString& shown) {
    return FormatUnitChangeOfSingle(value, unit, shown);
}
