// The RCL parallel window's sums, each stored as a Single and used as stored.
#include "topics/reactive/rcl_parallel_calculations.h"

#include "topics/reactive/single_result.h"

#include <cmath>
#include <limits>

namespace {

float shownVoltage(float currentSum) {
    return currentSum < 100 ? 5.0f : 10.0f;
}

// Atn(reactive / IR) in degrees, and ±90° in place of it without a resistor current. A
// resultant of 0 points nowhere: its angle has no value.
float branchAngle(double reactive, float IR) {
    if (IR == 0)
        return reactive == 0 ? std::numeric_limits<float>::quiet_NaN() : 90.0f;
    return phaseDegrees(reactive, IR);
}

} // namespace

RclParallelCurrents rclParallelTwoBranches(float IR, float IX, bool inductive) {
    RclParallelCurrents c;
    c.appliedVoltage = shownVoltage(IR + IX);
    c.resultant = singleOrZero(std::sqrt(double(IX) * IX + double(IR) * IR));
    const float angle = branchAngle(IX, IR);
    c.phase = inductive ? -angle : angle;
    return c;
}

RclParallelCurrents rclParallelThreeBranches(float IR, float IC, float IL) {
    RclParallelCurrents c;
    c.appliedVoltage = shownVoltage(IR + IL + IC);
    const double reactive = double(IL) - IC;
    c.resultant = singleOrZero(std::sqrt(reactive * reactive + double(IR) * IR));
    const float angle = branchAngle(std::fabs(reactive), IR);
    c.phase = IC >= IL ? angle : -angle;
    return c;
}

RclParallelBranchCurrents rclParallelBranchCurrents(float V, float R, float Xc, float XL) {
    RclParallelBranchCurrents b;
    b.IR = singleOrZero(double(V) / R);
    b.IC = singleOrZero(double(V) / Xc);
    b.IL = singleOrZero(double(V) / XL);
    b.scale = singleOrZero(
        75.0 / (std::fabs(double(b.IR)) + std::fabs(double(b.IC)) + std::fabs(double(b.IL))));
    return b;
}

float rclParallelLargestCurrent(float IR, float IC, float IL) {
    float largest = IR;
    if (IC > largest)
        largest = IC;
    if (IL > largest)
        largest = IL;
    return largest;
}
