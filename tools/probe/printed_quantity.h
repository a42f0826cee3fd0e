// A number as a worked line prints it: its value, the rounding its last digit allows, its
// significant figures and the unit written against it. Qt Core only.
#pragma once

#include "tools/probe/range_arithmetic.h"

#include <QList>
#include <QString>
#include <optional>

namespace linecheck {

struct PrintedNumber {
    double value = 0;
    double half = 0; // half a unit of the last digit printed
    int figures = 0; // significant figures, a whole number's trailing zeros counted
    QString unit;    // as printed: "mA", "cm²", "k", "" for none
};

// The number a text of digits, a point and an exponent reads as: "0.00342" (3 figures, half
// 0.000005), "7300" (4, 0.5), "8.333334E-06", "1E+30" (1 figure).
PrintedNumber readPrintedNumber(const QString& digits);
// A number that is exact by its nature (a printed index).
PrintedNumber exactNumber(double value);

// How a number with a unit is compared with a number printed without one: in the unit's base
// (3.42mA as 0.00342), in the program's own base of centimetres and grams (3.08m² as 30800),
// or as printed (3.42).
enum class UnitReading { Base, Program, AsPrinted };

// Whether the check knows the unit, with its prefix: "mA", "cm²", "k" (kilohms), "m/s".
bool knownUnit(const QString& unit);
// Whether two units measure the same kind of quantity ("cm²" and "mm²"); units the check does
// not know are of the same kind only when written alike.
bool sameKindOfUnit(const QString& a, const QString& b);
// Whether two units are one unit as printed, whatever their spelling ("N" and "Newtons", "h" and
// "hours"): of one kind and one size. "m" and "cm" are not.
bool sameUnit(const QString& a, const QString& b);
// The readings that may be meant for a number with its unit: just the number for none.
QList<UnitReading> unitReadings(const PrintedNumber& number);

// How a printed number is read: as the exact value its digits write (an operand, which a learner
// types into a calculator as printed), or as any value its last digit may have been rounded
// from (a step's result, half a unit of that digit either side).
enum class Rounding { AsTyped, OwnHalf };

// The range the number stands for in a reading.
Range numberRange(const PrintedNumber& number, Rounding rounding, UnitReading reading);

// The range a number with its unit stands for in another unit of its kind, the unit a line's
// label names ("C(pF) = ... = 1061.95 = 1.06nF": 1.06nF is 1060pF); nothing when the units
// are of different kinds or not known.
std::optional<Range> inUnitOf(const PrintedNumber& number, const QString& unit, Rounding rounding);

// The range a value field's number stands for in the units the value-entry dialog takes without
// a unit button: the base unit, the program's centimetres and grams, or microfarads ("2.5mA"
// 0.0025, "30cm" 30, "1.50m" 150, "4.70nF" 0.0047).
Range asEntered(const PrintedNumber& number);

} // namespace linecheck
