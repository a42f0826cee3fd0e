// The worked line of a phase angle found as the arctangent of a ratio ("ø = tan⁻¹ 10/5").
#pragma once

#include "common/format/worked_line.h"

#include <QString>

// "name = tan⁻¹ numerator/denominator" followed by `rest` ("= 63.43°"), the arctangent written
// "tansup(-1)" (tan with a raised -1) at the end of the label.
//
// The arctangent has the sign of its ratio. A page that divides two magnitudes while it shows
// the angle negative (a voltage lagging its current) sets `negated`: the minus sign then stands
// in front of the arctangent, "ø = -(tan⁻¹ 10/5) = -63.43°", so that each step holds as
// printed. A numerator that carries its own sign ("10 - 30") needs no such sign.
WorkedLine phaseAngleLine(const QString& name, const QString& numerator, const QString& denominator,
                          bool negated, const QString& rest);
