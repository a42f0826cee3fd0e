// The chart window's reactance table of the capacitor and inductor windows: 51 rows from
// fmax / 50 to 1.02 fmax, fmax the next power of ten above the supply frequency, in the unit
// (Ohms, kOhms, Mohms) of the reactance at the supply frequency; and filling the chart window
// with it under its strip of values.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The single-precision pi of the charts.
inline constexpr float ChartPi = 3.1415927f;

struct ReactanceChart {
    float topFrequency = 0; // fmax
    float atFrequency = 0;  // the reactance at the supply frequency
    QString unit;           // "Ohms", "kOhms" or "Mohms"
    float scale = 1;        // 1, 1000 or 1000000
    QStringList rowLabels;  // the frequency each row's value belongs to
    QList<float> values;    // in the unit
};

// The top of the chart's frequency range: the next power of ten above f (a power of ten gives
// ten times itself), 1 below 1 Hz; the rule goes on beyond 10^12 Hz.
float chartTopFrequency(float frequency);

// The table of `reactance` (ohms at a frequency in hertz) for the supply frequency.
ReactanceChart reactanceChart(const std::function<float(float frequency)>& reactance,
                              float frequency);

// One line of the strip above the chart.
struct ChartStripText {
    short x = 0;
    short y = 0;
    QString text;
    int colour = 0;
};

// Prints the strip at its base text size and fills the chart window with the table, series 1
// in light blue; the chart window's caption becomes `caption` when it is not empty. Nothing
// happens without a chart window.
void fillReactanceChart(const QList<ChartStripText>& strip, const ReactanceChart& chart,
                        const QString& caption = {});
