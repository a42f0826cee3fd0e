// The roots window's results as pure functions, in single precision as the window works: a
// square root, the side of a cube of a given volume, and the texts of a root.
#pragma once

#include <QString>

// The square root; 0 for a negative number, whose root cannot be taken.
float rootsSquareRoot(float number);

// The side of a cube holding `volume`: the power 1/3 of the volume as entered (0.05, not the
// 0.0500000007 its Single holds) taken in double precision and stored in single precision (so
// a million gives exactly 100); 0 for a negative volume.
float rootsCubeSide(float volume);

// A root as the picture shows it: its general text ("1.593738"), with no blank sign place.
QString rootsValueText(float root);

// The root as the check multiplies it by itself: with the fewest figures, three at least, whose
// square (or cube, with `power` 3) rounds to the number as `numberText` prints it ("1.594" for
// 2.54: 1.594 × 1.594 = 2.540836; "5.1962" for 27: 5.1962 × 5.1962 = 27.00049).
QString rootsCheckOperand(float root, const QString& numberText, int power = 2);

// The cube's volume as the value field and the heading show it, with every figure it was
// entered with: "2.54cm³", "0.999cm³" (not "1cm³").
QString rootsCubedText(float volume);
// The same without its unit, as the root is taken of it: "2.54", "0.999".
QString rootsCubedNumberText(float volume);
