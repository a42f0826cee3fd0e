// The check a learner makes of a worked line: each "=" step worked again from the numbers as
// printed. Qt Core only: it reads a line's text, never a window.
//
// A line is read as its window lays it out, one row of text: a drawn fraction is written
// "{(numerator)/(denominator)}", a radical "√{term}", a raised index "^{index}" (workedLineText
// in worked_lines.h makes this text from a picture's draw list). Plain "/", "√(...)", "²" and
// "tan⁻¹" read as usual.
//
// The rules, for each step "A = B" of which both sides can be worked (a side with a symbol or
// a word, "V = I × R", is passed over):
// - precision: A is worked from its printed numbers exactly as printed, as a learner types them
//   into a calculator; B, the next value, must be that result rounded to the figures B is
//   printed with (half a unit of its last digit either side). The step fails otherwise
//   ("1250 / 4.71² = 56.45": 56.3467 is not 56.445 to 56.455; "0.003 × 7300 = 25": 21.9 is
//   not 24.5 to 25.5). A value with a unit is compared in its
//   base unit, in the program's centimetre and gram base, or as printed ("2cm² = 200mm²",
//   "30790.75 = 3.08m²", "3.42 = 3.42mA"); angles in degrees, or else in radians. A step that
//   works its result from numbers without units gives it as printed: "264/2 = 1.32m" fails
//   where "264cm/2 = 132cm = 1.32m" and "2.64/2 = 1.32m" hold. An angle, π, 2π, ε0 (8.854pF/m)
//   and µ0 (4π × 10⁻⁷ H/m) are taken exactly as printed. A step with a sum of money ("£") holds
//   to the penny, without the allowance for a Single's rounding.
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

struct LineCheck {
    int stepsChecked = 0; // steps of which both sides could be worked
    // Steps of numbers on both sides that the check could not work out (a shape it does not
    // read): each is a step a learner can check and the check cannot yet.
    QStringList stepsNotWorked;
    QList<StepProblem> problems;
};

LineCheck checkWorkedLine(const QString& line);

// Whether a text is a value written in small letters, numbers and operators, as algebra writes
// it ("7ba - 7b² - 4ab + 4a²"): the numbers written on either side of it stand for one value.
bool isLettersForm(const QString& text);

} // namespace linecheck
