// The exponential curves of the charging, discharging and decay drawings: 161 points for
// x = 0 to 1.6 in steps of 0.01, the step summed in single precision as the drawings' loop
// counts it, each point set on the current picture where the caller's position puts it.
#pragma once

#include <QPointF>
#include <cstdint>
#include <functional>

// The number of points of every curve.
inline constexpr int ExponentialCurvePoints = 161;

// 10 to the power -x: the curves' falling part, 1 at x = 0 and 0.025 at x = 1.6.
float decayTerm(float x);

// Sets one point for each x at position(x), in picture units as the picture's PSet takes them
// (no XOffset added, Y already scaled by the caller), in standard colour StandardColour (0 to
// 15; another number raises error 5 before anything is drawn), at the picture's draw width.
// The current point is left at the last point.
void PlotExponentialCurve(const std::function<QPointF(float x)>& position,
                          std::int32_t StandardColour);
