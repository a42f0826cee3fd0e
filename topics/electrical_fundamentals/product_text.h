// Two operands of a worked line multiplied: "a × b".
#pragma once

#include "common/drawing/signs.h"

#include <QString>

inline QString times(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + Times + QLatin1Char(' ') + b;
}
