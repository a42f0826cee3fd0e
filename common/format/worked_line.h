// A worked calculation line as the topic windows print it: an optional fraction
// ("I = 125/100") followed by the rest of the line ("= 1.25 = 1.25A").
#pragma once

#include <QString>

struct WorkedLine {
    // The fraction printed first: its label with " = ", then numerator over denominator.
    // An empty label means the line has no fraction.
    QString label = {};
    QString numerator = {};
    QString denominator = {};
    // Printed after the fraction, or alone.
    QString text = {};

    bool hasFraction() const { return !label.isEmpty(); }
    // The line on one row, the fraction written with a slash: "I = 125/100 = 1.25 = 1.25A".
    QString flattened() const {
        if (!hasFraction())
            return text;
        return label + QStringLiteral(" = ") + numerator + QLatin1Char('/') + denominator +
               QLatin1Char(' ') + text.trimmed();
    }
};
