// The thyristor window's formulas, in single precision as the window works.
#include "topics/power_supplies/scr_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/whole_numbers.h"
#include "topics/power_supplies/worked_value_text.h"

namespace {

constexpr float TriacCapacitance = 1e-5f; // farads

} // namespace

// With both buttons pressed the trigger wins the latch but reset still holds the output off: the
// result is latched true, on false. Passing that state back in with reset released turns the
// output on.
ScrLatch scrLatch(bool resetPressed, bool triggerPressed, bool latched) {
    if (resetPressed)
        latched = false;
    if (triggerPressed)
        latched = true;
    return {latched, !resetPressed && latched};
}

double scrTimeDelay(float ohms, float farads) {
    // Widening one operand first makes the product a double, so it cannot overflow or vanish in
    // single precision before the fit is tested.
    return singleWhereItFits(double{ohms} * farads);
}

QString scrTimeDelayLine(float ohms, float farads) {
    const double delay = scrTimeDelay(ohms, farads);
    // The entries show every figure they were typed with (0.999, not 1).
    return QStringLiteral("Time Delay = ") + enteredValueText(ohms) + u' ' + Times + u' ' +
           enteredValueText(farads) + FormatRestated(delay, FormatTime(delay));
}

int scrFiringAngle(float loadOhms) {
    // 500 ohms gives 90 degrees, 1000 ohms the full 180.
    return vb::CInt(180.0 / 1000.0 * loadOhms);
}

ScrTriac scrTriac(float r1Ohms) {
    ScrTriac t;
    t.timeConstant = r1Ohms * TriacCapacitance;
    // At 500 ohms the constant is 0.005 s, so the ramp is 45 units, the angle 90 degrees and
    // conduction 50 per cent.
    t.rampLength = t.timeConstant * 9000;
    t.triggerAngle = t.rampLength * 2;
    t.conductionPercent = 100 - t.timeConstant / 0.0001f;
    return t;
}

// `triac` must come from scrTriac with the same `r1Ohms`, or the printed product will not match
// its factors.
QString scrTimeConstantLine(float r1Ohms, const ScrTriac& triac) {
    return QStringLiteral("R,C time constant = ") + enteredValueText(r1Ohms) + u' ' + Times + u' ' +
           valueText(TriacCapacitance) +
           FormatRestated(triac.timeConstant, FormatTime(triac.timeConstant));
}

QString scrConductionEnding(const ScrTriac& triac) {
    return Times + QStringLiteral(" 100 ) = ") + FormatDecimal(triac.conductionPercent, -1) + u'%';
}
