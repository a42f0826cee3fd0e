// One cycle of a circuit's voltages or currents for the chart window: 361 rows labelled
// "0°" to "360°", one series per voltage or current in a unit chosen from the deciding value
// (V, mV, µV or A, mA, µA), and the chart window filled with it under its strip of values.
#pragma once

#include "topics/reactive/reactance_chart.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// The unit of the chart and the multiplier that brings a value into it.
struct PhaseChartUnit {
    float multiplier = 1;
    QString unit;
};
// From the resultant voltage: V from 1 V, mV from 0.001 V, µV below.
PhaseChartUnit phaseChartVoltageUnit(float resultant);
// From the deciding current: A above 1 A, mA up to 1 A, µA from 0.001 A down.
PhaseChartUnit phaseChartCurrentUnit(float deciding);

// A series: its colour code and its value at an angle, given the angle's sine and cosine.
struct PhaseChartSeries {
    std::int16_t colour = 0;
    std::function<double(double sine, double cosine)> value;
};

struct PhaseChart {
    QString unit;
    QStringList rowLabels;                // "0°" to "360°"
    std::vector<std::int16_t> colours;    // series 1 first, then a closing 0
    std::vector<std::vector<float>> rows; // the series values of each row, in the unit
};

inline constexpr int PhaseChartRows = 361;

// The table of the series over one cycle in whole degrees, each value in the unit and stored
// as a Single (a value that fails is 0).
PhaseChart phaseChart(const PhaseChartUnit& unit, const std::vector<PhaseChartSeries>& series);

// Prints the strip at its base text size, then fills the chart window with the table; the
// chart window's caption becomes `caption`. The chart on screen is rebuilt only when the table
// differs from the one it shows. Nothing happens without a chart window.
void fillPhaseChart(const QList<ChartStripText>& strip, const PhaseChart& chart,
                    const QString& caption);
