// The AC calculation tables' comparison of result rows: both sides as one readable text, so a
// failing row shows every name and value it got.
#pragma once

#include "toolbox/calculator_result.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

Q_DECLARE_METATYPE(CalculatorResults)

inline QString describeRows(const CalculatorResults& rows) {
    QStringList parts;
    for (const CalculatorResult& row : rows)
        parts.append(QStringLiteral("\"%1\" / \"%2\"").arg(row.name, row.value));
    return parts.join(QStringLiteral(", "));
}

#define COMPARE_ROWS(actual, expected) QCOMPARE(describeRows(actual), describeRows(expected))
