// The topic notes of the linear equations window: one set for the simple equations, one for
// the random exercises.
#pragma once

#include <QStringList>

namespace LinearEquationsNotes {

// Holds the fixed texts of two sets of notes, each list entry being one paragraph. The variables
// are inline, so every source file that includes the header shares one list instead of keeping a
// copy of its own.
inline const QStringList SimpleEquations = {
    QStringLiteral("A linear equation is one whose graph is a straight line."),
    QStringLiteral("These are simple linear equations in which a value for x is to be found. A "
                   "note beside each simplification explains it; you may know other methods that "
                   "reach the same result."),
    QStringLiteral("Confirm your understanding by hand, with pencil, paper and calculator: put "
                   "the value of x into each line of the equation.")};

// A paragraph may be split over several adjacent literals, which the compiler joins as they stand:
// each piece but the last must end in a space, or two words run together.
inline const QStringList RandomExercises = {
    QStringLiteral("Shown are linear equations using random numbers, including multiplication "
                   "and division."),
    QStringLiteral("Mind the rules for moving a term from one side of the equals sign to the "
                   "other. Follow the example through and confirm the result by putting the "
                   "value of x into the equation at its start. The method is not the only one; "
                   "it was chosen to explain the principle of simplification.")};

} // namespace LinearEquationsNotes
