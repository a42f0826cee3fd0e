// The RCL series window's sums, each stored as a Single and used as stored.
#include "topics/reactive/rcl_series_calculations.h"

#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/reactive/carried_figures.h"
#include "topics/reactive/single_result.h"

#include <cmath>
#include <numbers>

namespace {

// 1 mA halved to 0.5 mA unless the entered voltages add up to 100 V or more.
float shownCurrent(float voltageSum) {
    return voltageSum < 100 ? 0.0005f : 0.001f;
}

double hypotenuseOf(double a, double b) {
    return std::sqrt(a * a + b * b);
}

} // namespace

RclSeriesCircuit rclSeriesRcCircuit(float VR, float VC) {
    RclSeriesCircuit c;
    c.current = shownCurrent(VR + VC);
    c.resultant = singleOrZero(hypotenuseOf(VC, VR));
    c.phase = -phaseDegrees(VC, VR);
    return c;
}

RclSeriesCircuit rclSeriesRlCircuit(float VR, float VL) {
    RclSeriesCircuit c;
    c.current = shownCurrent(VR + VL);
    c.resultant = singleOrZero(hypotenuseOf(VL, VR));
    // The angle is held as a whole number of degrees.
    c.phase = static_cast<float>(vb::CInt(phaseDegrees(VL, VR)));
    return c;
}

RclSeriesCircuit rclSeriesRclCircuit(float VR, float VC, float VL) {
    RclSeriesCircuit c;
    c.current = shownCurrent(VR + VC + VL);
    c.resultant = singleOrZero(hypotenuseOf(double(VC) - VL, VR));
    c.phase = phaseDegrees(std::fabs(double(VC) - VL), VR);
    if (VC > VL)
        c.phase = -c.phase;
    return c;
}

RclSeriesTriangle rclSeriesAppliedVoltage(float VR, float VC) {
    return {singleOrZero(hypotenuseOf(VC, VR)), -phaseDegrees(VC, VR)};
}

RclSeriesCheckAngle rclSeriesCheckAngle(float VR, float VC) {
    using namespace reactive_steps;
    const RclSeriesTriangle t = rclSeriesAppliedVoltage(VR, VC);
    const double V = ValueAsPrinted(restatedNumber(t.hypotenuse, FormatVoltage(t.hypotenuse)).text);
    const RestatedNumber vr = restatedNumber(VR, FormatVoltage(VR));
    const RestatedNumber vc = restatedNumber(VC, FormatVoltage(VC));
    const auto holds = [&](const QString& angleText) {
        const double printed = ValueAsPrinted(angleText);
        return vr.gives(V * vb::cosDegrees(printed)) && vc.gives(V * vb::sinDegrees(printed));
    };
    const QString usual = valueText(std::fabs(t.angle));
    if (holds(usual))
        return {usual};
    // Worked in double from the entries: the Single angle has too few figures to print more.
    // Beyond a Single's seven figures an angle would read as a Single's binary error.
    constexpr int MostAngleFigures = 7;
    const double angle = std::fabs(std::atan2(entered(VC), entered(VR))) * 180 / std::numbers::pi;
    for (int figures = FiguresShown(usual) + 1; figures <= MostAngleFigures; ++figures) {
        const QString text = withFigures(angle, figures);
        if (holds(text))
            return {text};
    }
    return {usual, true};
}

RclSeriesTriangle rclSeriesImpedance(float R, float X) {
    return {singleOrZero(hypotenuseOf(R, X)), phaseDegrees(X, R)};
}

RclSeriesSplit rclSeriesSplit(float V, float phaseAngle) {
    RclSeriesSplit s;
    s.VR = singleOrZero(vb::asShown(V) * vb::cosDegrees(phaseAngle));
    s.VL = singleOrZero(vb::asShown(V) * vb::sinDegrees(phaseAngle));
    s.scale = singleOrZero(120.0 / (std::fabs(V) + std::fabs(s.VL) + std::fabs(s.VR)));
    s.angle = phaseDegrees(s.VL, s.VR);
    return s;
}

QString rclSeriesShortText(float value) {
    return vb::CStr(value).trimmed();
}
