// A quantity whose formatter stops at its unit (the joule, the coulomb) written with the
// prefixes above it too: 28193.82 J reads 28.19kJ, as a learner writes it.
#pragma once

#include "toolbox/entered_value_text.h"

#include <QString>

// The magnitude (energy and charge are shown without sign) in the largest of k, M and G before
// `unit` in which its number, as FormatValue rounds it, reads 1 or more (999.996 J is 1kJ); a
// smaller value, one whose number would take the exponent form, and every value with FullPrecision
// on, as `smaller` writes it.
QString withThousandsPrefixes(double value, const QString& unit, const UnitFormatter& smaller);
