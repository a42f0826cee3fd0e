// The series RC and RL power formulas and result rows.
#include "toolbox/ac/power_factor_calculations.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "toolbox/calculator_constants.h"

#include <cmath>

double reactanceOf(ReactivePart part, double f, double CorL) {
    const double omega = TwoPi * f;
    return part == ReactivePart::Capacitor ? 1 / (omega * CorL) : omega * CorL;
}

PowerTriangle powerTriangle(ReactivePart part, double f, double CorL, double R, double I) {
    const double X = reactanceOf(part, f, CorL);
    const double VX = X * I;
    const double VR = R * I;
    const double V = std::sqrt(std::pow(VX, 2) + std::pow(VR, 2));
    const double phi = vb::atanDegrees(X / R);
    // With X = 4, R = 3 and I = 2, VX is 8 and VR is 6, so V is 10, φ is 53.13°, the apparent
    // power is 20 and the reactive power is 0.8 × 10 × 2 = 16.
    return {V, phi, V * I, vb::sinDegrees(phi) * V * I};
}

CalculatorResults truePowerResults(ReactivePart part, double I, double R) {
    const bool blank = part == ReactivePart::Inductor && (I == 0 || R == 0);
    const double P = std::pow(I, 2) * R;
    return {{QStringLiteral("True Power "), blank ? QString() : FormatPower(P)}};
}

CalculatorResults apparentPowerResults(ReactivePart part, double f, double CorL, double R,
                                       double I) {
    // With R at 0 the capacitor circuit still has an answer, since V then comes from VX alone and
    // the phase angle is not used here.
    const bool blank = f == 0 || CorL == 0 || I == 0 || (part == ReactivePart::Inductor && R == 0);
    const PowerTriangle triangle = powerTriangle(part, f, CorL, R, I);
    return {{QStringLiteral("Apparent power "),
             blank ? QString() : FormatApparentPower(triangle.apparentPower)}};
}

// Reactive power in var (volt-ampere reactive), with the prefixes of the apparent power's VA.
QString reactivePowerText(double vars) {
    QString text = FormatApparentPower(vars);
    // Only the last two letters are replaced, so a prefix before them stays: kVA becomes kvar.
    if (text.endsWith(QStringLiteral("VA")))
        text = text.chopped(2) + QStringLiteral("var");
    return text;
}

CalculatorResults reactivePowerResults(ReactivePart part, double f, double CorL, double R,
                                       double I) {
    const bool blank = f == 0 || CorL == 0 || I == 0 || R == 0;
    const PowerTriangle triangle = powerTriangle(part, f, CorL, R, I);
    auto shown = [blank](const QString& text) { return blank ? QString() : text; };
    return {{QStringLiteral("Applied voltage"), shown(FormatVoltage(triangle.appliedVoltage))},
            {QStringLiteral("Phase angle"),
             shown(FormatAngle(static_cast<float>(triangle.phaseAngle)))},
            {QStringLiteral("Reactive Power "), shown(reactivePowerText(triangle.reactivePower))}};
}
