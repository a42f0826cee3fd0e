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
    // False where the label carries its own wording and is printed without " = "
    // ("Resultant Phase = tansup(-1)").
    bool labelEquals = true;

    bool hasFraction() const { return !label.isEmpty(); }
    // The line on one row, the fraction written with a slash: "I = 125/100 = 1.25 = 1.25A".
    QString flattened() const {
        if (!hasFraction())
            return text;
        // The label's own trailing space would read doubled before the sign, as it is not
        // printed there either.
        QString name = label;
        while (labelEquals && name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        const QString equals = labelEquals ? QStringLiteral(" = ") : QStringLiteral(" ");
        return name + equals + numerator + QLatin1Char('/') + denominator + QLatin1Char(' ') +
               text.trimmed();
    }
};
