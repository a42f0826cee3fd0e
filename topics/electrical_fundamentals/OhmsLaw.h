// The Ohm's law topic window: the current, voltage or resistance of a battery-and-resistor
// circuit, each with its graph, value rules, worked line and chart, and the transposition of
// the formula.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/electrical_fundamentals/ohms_law_calculations.h"

class OhmsLaw : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("OhmsLaw"); }
    static constexpr std::int16_t FormNumber = 8;

    OhmsLaw();

    // The circuit's values in ohms, volts and amperes, with their defaults. A result
    // overwrites its variable, so it stays in force for the other sub-topics until the next
    // set-up.
    using Values = OhmsLawCircuit;
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawFindCurrent();
    void DrawFindVoltage();
    void DrawFindResistance();
    void DrawFormulaTransformation();

    void drawCircuit(const QString& wiringPen, std::int16_t widening);
    void drawSolvedCircuit(OhmsLawUnknown unknown);
    void drawChart(OhmsLawUnknown unknown);
    void fillChart(const OhmsLawChart& chart);
    void drawFirstTransposition();
    void drawSecondTransposition();
    QString transposedCurrent() const;
    void printTranspositionCalculations();
};
