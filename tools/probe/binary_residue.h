// Digits that a Single's binary error leaves in a printed number: 0.02 is held as
// 0.0199999996, so 1000000/0.02 worked from it prints 50000001.12 where the learner's numbers
// give 50000000. Qt Core only.
#pragma once

#include <QString>
#include <QStringList>

namespace linecheck {

// The significant figures a Single holds.
constexpr int SingleFigures = 7;

// The significant figures a printed number shows, without its sign, leading zeros or trailing
// zeros: "119999.99" 8, "120000" 2, "0.0500" 1, "1.234568E+07" 7.
int significantFigures(const QString& digits);

// Whether a printed number reads as a round value spoiled by binary digits: it shows 8 or more
// significant figures; rounded to a Single's 7 it shows at most half as many, and at most 4
// ("119999.99" is 120000, "259199975424" is 2.592E+11, "300000.01" is 300000); and it lies
// as far from that rounding as a Single's error puts it (5E-09 of it or more), not as close
// as a sum worked in double from exact values ("800000000030" is 8E+11 + 30).
bool isBinaryResidue(const QString& digits);

// Whether a printed whole number shows a Single's value in full: more figures than the 7 a
// Single holds, and exactly a value a Single takes beyond 2^24, where whole numbers lie apart
// ("333333344" for 1000000/0.003, which is 333333333.33).
bool showsASingleInFull(const QString& digits);

// The numbers of a line that read as binary residue, as printed.
QStringList binaryResiduesIn(const QString& line);

} // namespace linecheck
