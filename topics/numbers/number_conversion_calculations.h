// The number conversion window's results as pure functions: rounding to decimal places,
// correcting to significant figures with the range a number stands for, exponent form to
// ordinary form, and standard form both ways.
#pragma once

#include <QString>
#include <cstdint>

enum class RoundingOutcome {
    Rounded,
    WholeNumber,   // the number's text shows no decimals: nothing to round
    TooManyPlaces, // more places asked for than the number's text has
};

struct Rounding {
    QString numberText; // the number in ordinary form with its sign place (" 1.2345", " .00004567")
    QString placesText; // the places asked for ("3")
    RoundingOutcome outcome = RoundingOutcome::Rounded;
    // "Rounded to  3 Decimal Places = 1.235", with every place asked for ("= 2.00").
    QString resultLine;
};
// Halves go up: 1.2345 to 3 places is 1.235.
Rounding roundToPlaces(double number, std::int16_t places);

struct SignificantFigures {
    QString numberText;  // the number in ordinary form with its sign place (" 1.2345")
    QString figuresText; // the figures asked for ("3")
    // The range the number stands for, half a unit of its last figure either side.
    QString low;
    QString high;
    // The number corrected, without a zero before the point (".046"), in plain digits
    // whatever its size (12300000, .000012), with the figures asked for, its significant zeros
    // too (1.2045 to 3 figures is 1.20; a carry past the first figure moves the point: 9.9996
    // to 3 figures is 10.0).
    QString corrected;
};
SignificantFigures correctToFigures(double number, std::int16_t figures);

// The number an exponent-form text stands for, in ordinary form with its sign place: "123E-2"
// gives " 1.23", "5E-6" gives " .000005"; a text that is not a number gives " 0".
QString exponentToOrdinaryText(const QString& exponentText);

// Whether a base number's text has a decimal point, as standard form needs (5 has none).
bool hasDecimalPoint(double base);

// base × 10^index in ordinary form without a zero before the point: (2.123456, 3) gives
// 2123.456, (4.3, -2) gives .043, (2.123456, -9) .000000002123456.
QString ordinaryOfStandardForm(double base, std::int16_t index);

struct StandardForm {
    QString numberText; // the number worked on, as its value field shows it
    double mantissa = 0;
    std::int16_t index = 0;
};
// The number written as mantissa × 10^index, found by dividing (or multiplying) its text by ten
// until one figure stands before the point: 129.85 gives 1.2985 and 2, 0.2356 gives 2.356 and
// -1. A number of -1 or less is left as it is; 0 is taken as 1.23456.
StandardForm toStandardForm(double value);
