// What a calculation shows: one name and one value text for each result row.
#pragma once

#include <QString>
#include <vector>

struct CalculatorResult {
    QString name;  // Resultsbox(i)
    QString value; // Resultvalue(i)

    bool operator==(const CalculatorResult&) const = default;
};

using CalculatorResults = std::vector<CalculatorResult>;
