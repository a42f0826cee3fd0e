// The phase-angle worked line, with its sign written where the ratio has none.
#include "common/format/phase_angle_line.h"

// Puts the arctangent in the label and its ratio in the fraction; `negated` opens a bracket in the
// label that the text after the fraction closes.
WorkedLine phaseAngleLine(const QString& name, const QString& numerator, const QString& denominator,
                          bool negated, const QString& rest) {
    WorkedLine line{.label = name + (negated ? QStringLiteral(" = -(tansup(-1)")
                                             : QStringLiteral(" = tansup(-1)")),
                    .numerator = numerator,
                    .denominator = denominator,
                    .text = rest,
                    .labelEquals = false};
    // A `rest` of "= -63.43°" becomes ") = -63.43°"; an empty one gives ")" with no trailing
    // space.
    if (negated)
        line.text = rest.isEmpty() ? QStringLiteral(")") : QStringLiteral(") ") + rest;
    return line;
}
