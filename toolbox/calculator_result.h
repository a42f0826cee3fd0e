// What a calculation shows: one name and one value text for each result row.
#pragma once

#include <QString>
#include <vector>

struct CalculatorResult {
    QString name;  // Resultsbox(i)
    QString value; // Resultvalue(i)
    // The calculation stops at this row: its value is shown, its name is left as it was, and
    // the closing steps are skipped (the window is not made current, the flag stays off).
    bool endsEarly = false;

    bool operator==(const CalculatorResult&) const = default;
};

using CalculatorResults = std::vector<CalculatorResult>;

// The result name a calculator shows before it has a result.
inline const QString NoResultName = QStringLiteral("Result");

// The row of a calculation with nothing to work on: the name it had before any result and
// no value.
inline CalculatorResults noResultRows() {
    return {{NoResultName, QString()}};
}
