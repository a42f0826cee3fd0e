// What the calculators' table tests share: full precision switched for one row, and result
// rows compared as one readable text, so a failure shows every name and value.
//
//     const korvane::test::Precision precision(full);
//     COMPARE_ROWS(powerRatioResults(Pin, Pout), (CalculatorResults{{"Power Gain", "13.98dB"}}));
#pragma once

#include "common/shared_state.h"
#include "toolbox/calculator_result.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

Q_DECLARE_METATYPE(CalculatorResults)

namespace korvane::test {

// Full precision for one row, off again after it.
class Precision {
public:
    explicit Precision(bool full) { FullPrecision = full ? True : False; }
    ~Precision() { FullPrecision = False; }
    Precision(const Precision&) = delete;
    Precision& operator=(const Precision&) = delete;
};

// "name" / "value" for each row, a row that ends the calculation early marked.
inline QString describeRows(const CalculatorResults& rows) {
    QStringList parts;
    for (const CalculatorResult& row : rows)
        parts.append(QStringLiteral("\"%1\" / \"%2\"%3")
                         .arg(row.name, row.value,
                              row.endsEarly ? QStringLiteral(" (ends early)") : QString()));
    return parts.join(QStringLiteral(", "));
}

} // namespace korvane::test

#define COMPARE_ROWS(actual, expected)                                                             \
    QCOMPARE(korvane::test::describeRows(actual), korvane::test::describeRows(expected))
