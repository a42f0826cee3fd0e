// The DC calculators' value texts: a Double handed to its unit formatter as a Single, and a
// term of a worked line with its sign in brackets; and the test of whether a calculation's
// inputs are all entered.
#pragma once

#include <QString>

QString dcOhms(double value);
QString dcVolts(double value);
QString dcAmps(double value);
QString dcWatts(double value);
QString dcFarads(double value);
// The same of an entered value, an operand of a worked line: every figure it was entered with
// where the unit's text rounds them ("1.001k", "9.995V"), so that a learner who works the
// line from the operands as printed gets the printed result.
QString enteredOhms(double value);
QString enteredVolts(double value);
QString enteredAmps(double value);
QString enteredWatts(double value);
QString enteredFarads(double value);
// A signed term of a sum: "2.00A", or "(-500mA)" for a negative value.
QString dcSignedTerm(const QString& text, double value);

// Whether all three inputs of a calculation are entered: a field left empty holds 0.
inline bool allSet(double a, double b, double c) {
    return a != 0 && b != 0 && c != 0;
}
