// The check a learner makes of a worked line: each "=" step worked again from the numbers as
// printed. Qt Core only: it reads a line's text, never a window.
//
// A line is read as its window lays it out, one row of text: a drawn fraction is written
// "{(numerator)/(denominator)}", a radical "√{term}", a raised index "^{index}" (workedLineText
// in worked_lines.h makes this text from a picture's draw list). Plain "/", "√(...)", "²" and
// "tan⁻¹" read as usual.
//
// The rules, for each step "A = B" of which both sides can be worked (a side that names its
// value in words or symbols, "V = I × R", "Side 1. = 234cm", is no calculation; NoCalculation
// says why):
// - precision: A is worked from its printed numbers exactly as printed, as a learner types them
//   into a calculator; B, the next value, must be that result rounded to the figures B is
//   printed with (half a unit of its last digit either side). The step fails otherwise
//   ("1250 / 4.71² = 56.45": 56.3467 is not 56.445 to 56.455; "0.003 × 7300 = 25": 21.9 is
//   not 24.5 to 25.5). A lone number followed by an expression is the value the expression
//   must give ("7640 = (40 × 33.07) + (33.07 × 191)" fails: 7639.17). With an expression on
//   both sides, both are worked as printed and must be one value to the figures their numbers
//   are printed with, a part of one restated as a number in the other standing for the value
//   it rounds ("tan⁻¹ 0.085/0.30 = tan⁻¹(0.2833)" holds, "(40 × 191) = (40 × 33.07) +
//   (33.07 × 191)" fails). A restatement holds only when both sides are one value to the
//   figures printed ("= 4.56 = 4.55V" fails). A value with a unit is compared in its base unit,
//   in the program's centimetre and gram base, or as printed ("2cm² = 200mm²",
//   "30790.75 = 3.08m²", "3.42 = 3.42mA"); angles in degrees, or else in radians. A unit may be
//   written as a word, after a blank or not ("18.75 Newtons", "124.44h", "38 miles"). A step
//   that works its result from numbers without units, or from plain numbers and one number with
//   a unit, gives it as printed in that unit: "264/2 = 1.32m", "264cm/2 = 1.32m" and
//   "Cos (60) × 1.50m = 75cm" fail where "264cm/2 = 132cm = 1.32m" and "2.64/2 = 1.32m" hold;
//   terms that each carry their unit ("999mA + 212.55mA = 1.21A", "2.5mA × 4.7k = 11.75V") are
//   compared in base units. An angle, π, 2π, e, ε0 and µ0 (Constants) are taken exactly as
//   printed. A step with a sum of money ("£") holds to the penny, and a result printed with
//   more figures than a Single holds shows each of them as a figure of the value
//   ("38918.91 × 18000 = 700540400" fails: 700540380): neither has the allowance for a
//   Single's rounding.
// - shapes read besides: a quotient and its remainder ("45 ÷ 17 = 2 remainder 11"), a distance
//   along a scale ("(-3) to 5 = 8"), two ways to one value ("= 2.92 or 500/171.01 = 2.92"),
//   words before a worked expression ("Multiply 632 × 51723 = ..."), a comparison and its
//   truth ("25 > = (-30) is TRUE"), imaginary parts alone ("-j2.5 - +j7.3 = -j9.8"), Int,
//   Log10, Loge and a note after the value ("= (-10.13): below 0").
// - sign: the step fails as a sign fault when the ranges do not meet and the two sides have
//   opposite signs ("(-150) = 150R", "0.09 = -90mA").
// - undefined: a division by a printed 0, "undefined" as an operand, or a function outside its
//   domain makes a side undefined; a number may not follow it ("tan⁻¹ 0/0 = 0°",
//   "60/(4 × 0) = 1/0 = 0µs"), a line may not end on it without saying "undefined", and a side
//   that works out to a finite number may not be followed by "undefined".
// - residue: a number of the line shows a Single's binary error as digits ("119999.99" for
//   120/0.001, "50000001.12" for 1000000/0.02; binary_residue.h), whether or not it stands in
//   a step that can be worked; or a step's result prints a Single's value in full where the
//   step gives other figures ("1000000/0.003 = 333333344", which is 333333333.33).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace linecheck {

enum class ProblemKind { Precision, Sign, Undefined, Residue };

// The word for a kind: "precision", "sign", "undefined", "residue".
QString kindName(ProblemKind kind);

struct StepProblem {
    ProblemKind kind = ProblemKind::Precision;
    QString step;   // the two sides as printed: "0.003 × 7300 = 25"
    QString detail; // what the printed numbers give: "works out to 21.9"
};

// A step with numbers on both sides that is no calculation, and why: a side names its value in
// words or symbols ("Side 1. = 234cm", "16 × a + 4 = 23 + 3 × a"), or its numbers run into
// another text's letters ("R1 = 1kR2 = 4.70k").
struct NoCalculation {
    QString step;
    QString reason; // "a value named in words or symbols", "texts run together"
};

struct LineCheck {
    int stepsChecked = 0; // steps of which both sides could be worked
    // Steps of numbers on both sides that the check could not work out (a shape it does not
    // read): each is a step a learner can check and the check cannot yet.
    QStringList stepsNotWorked;
    QList<NoCalculation> noCalculations;
    QList<StepProblem> problems;
};

// The constants a picture's steps are worked with: the permittivity of free space (8.854pF/m)
// and the permeability (4π × 10⁻⁷ H/m, 1.257µH/m to four figures), unless a line of the
// picture states another value ("µ0 = 1.257µH/m"), which a learner then works with.
struct Constants {
    double permittivity = 8.854e-12;
    double permeability = 4e-7 * 3.14159265358979323846;
};

// The constants stated among a picture's lines, the others at their values.
Constants statedConstants(const QStringList& lines);

LineCheck checkWorkedLine(const QString& line, const Constants& constants = {});

// Whether a text is a value written in small letters, numbers and operators, as algebra writes
// it ("7ba - 7b² - 4ab + 4a²"): the numbers written on either side of it stand for one value.
bool isLettersForm(const QString& text);

} // namespace linecheck
