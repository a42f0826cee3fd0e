// The topic notes of the series and parallel resistors window, one list of paragraphs for each
// sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace SeriesParallelResistorsNotes {

// Adjacent literals join into one paragraph, so the space ending each piece keeps words apart, and
// a comma starts the next paragraph. With the window's starting values the total is 4700 + 2500 +
// 100 = 7300 ohms; 25 V drives 3.42 mA, and the drops 16.10, 8.56 and 0.34 V add up to 25 V.
inline const QStringList Series{
    QStringLiteral("The total resistance of any number of resistors connected in series is "
                   "simply the sum of their values: Total R = R1 + R2 + R3 ... + Rn."),
    QStringLiteral("There is only one path around a series circuit, so the same (electron "
                   "flow) current passes through R1, R2 and R3 in turn."),
    QStringLiteral("Each resistor develops a voltage across it given by Ohm's law, V = I × R, "
                   "and these voltage drops add up to the applied (battery) voltage."),
};

// Product over sum holds for exactly two resistors and needs a sum above zero. 4700 and 2500 ohms
// give 11750000 / 7200 = 1632 ohms, below the smaller one.
inline const QStringList TwoParallel{
    QStringLiteral("The combined resistance of resistors in parallel is always lower than the "
                   "smallest of them. Two equal resistors in parallel give half the value of "
                   "either one."),
    QStringLiteral("For two resistors the simple formula shown applies: the product of the two "
                   "values divided by their sum."),
};

inline const QStringList ThreeParallel{
    QStringLiteral("Three or more resistors in parallel need a slightly more complex approach, "
                   "and again the result is less than the smallest value."),
    QStringLiteral("The reciprocal of a resistance is its conductance. Add the conductances of "
                   "the branches, 1/R1 + 1/R2 + 1/R3, and take the reciprocal of the total to "
                   "find the equivalent resistance."),
};

// The pair must be reduced before R1 is added. 2500 and 100 ohms make 96.2, so the supply sees
// 4796 ohms and 25 V drives 5.21 mA: 0.20 mA through R2 and 5.01 mA through R3.
inline const QStringList SeriesParallel{
    QStringLiteral("In any combination of resistors the circuit current depends on the "
                   "combined resistance that the supply sees."),
    QStringLiteral("Here the equivalent of the parallel pair R2 and R3 is found first, and R1 "
                   "is added to it as a series resistor."),
    QStringLiteral("The circuit current flows through R1 and then divides into the branch "
                   "currents I1 and I2, which add up to the circuit current again. In the "
                   "formulas R1 × I stands for the voltage across R1."),
};

// The bars bind tighter than the plus signs. The starting values give 1632 + 100 + 22 = 1754 ohms,
// the 22 coming from 33 || 66.
inline const QStringList FurtherSeriesParallel{
    QStringLiteral("Find the equivalent of each parallel section first, then add the results "
                   "as series resistors. The network is written R = R1 || R2 + R3 + R4 || R5, "
                   "the two vertical bars being shorthand for \"in parallel with\"."),
    QStringLiteral("Combining resistors in this way gives values that are not in the preferred "
                   "ranges, which is useful when a particular value is needed."),
};

// A common unit cancels out of the formula, which is why the scales must match: 3 and 6 give 2 in
// ohms or kilohms alike. Working backwards, Requ must be below the known resistor: 300 with Requ
// 200 gives 300 × 200 / 100 = 600.
inline const QStringList Triangle{
    QStringLiteral("A practical use of trigonometry: the equivalent resistance Requ of two "
                   "resistors in parallel can be found graphically. Place the pointers on the "
                   "R1 and R2 scales and read Requ where the joining line crosses the middle "
                   "scale; or place one pointer and Requ, and fit the line to find the other "
                   "resistor."),
    QStringLiteral("All three scales must cover the same range: ohms, kilohms or megohms."),
    QStringLiteral("The method rests on the right-angled triangle with angles of 60° and 30°, "
                   "in which the side opposite the 30° angle is half the hypotenuse."),
    QStringLiteral("The calculations show the formula Requ = R1 × R2 / (R1 + R2) as the proof, "
                   "by similar triangles solved as a simultaneous equation."),
};

} // namespace SeriesParallelResistorsNotes
