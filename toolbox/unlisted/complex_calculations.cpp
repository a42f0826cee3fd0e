// The rectangular and polar formulas and rows.
#include "toolbox/unlisted/complex_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/degree_trigonometry.h"

#include <cmath>

namespace {

// Adds and subtracts complex numbers in rectangular form and converts them to and from polar form,
// giving text rows. Sums and differences work part by part and share one row builder, while the
// polar conversions go through complexAngle and complexRectangularParts before formatting.
CalculatorResults rectangularRow(double real, double imaginary) {
    return {{QStringLiteral("Rectangular No. "), complexRectangularText(real, imaginary)}};
}

} // namespace

QString complexRectangularText(double real, double imaginary) {
    // The sign goes before the j, so the imaginary part is formatted by magnitude below; zero
    // takes the plus.
    const QString connector = imaginary < 0 ? QStringLiteral(" -") : QStringLiteral(" +");
    return FormatValue(real, 0) + connector + QStringLiteral("j") +
           FormatValue(std::abs(imaginary), 0).trimmed();
}

CalculatorResults complexSumResults(double firstReal, double firstImaginary, double secondReal,
                                    double secondImaginary) {
    return rectangularRow(firstReal + secondReal, firstImaginary + secondImaginary);
}

CalculatorResults complexDifferenceResults(double firstReal, double firstImaginary,
                                           double secondReal, double secondImaginary) {
    return rectangularRow(firstReal - secondReal, firstImaginary - secondImaginary);
}

double complexAngle(double real, double imaginary) {
    // Handled first because the division below needs a nonzero real part.
    if (real == 0) {
        if (imaginary == 0)
            return 0;
        return imaginary > 0 ? 90 : -90;
    }
    // Without this case a zero imaginary part would fall to the -180 branch below and give -180.
    if (real < 0 && imaginary == 0)
        return 180;
    double angle = vb::atanDegrees(imaginary / real);
    // The arctangent covers only -90 to 90 degrees, so the left half-plane needs half a turn: -1 +
    // j1 gives -45 + 180 = 135, and -1 - j1 gives 45 - 180 = -135.
    if (real < 0)
        angle += imaginary > 0 ? 180 : -180;
    return angle;
}

CalculatorResults complexPolarResults(double real, double imaginary) {
    const QString angle = FormatAngle(static_cast<float>(complexAngle(real, imaginary)));
    const double amplitude = std::sqrt(real * real + imaginary * imaginary);
    return {
        {QStringLiteral("Polar form amplitude"), FormatDecimal(static_cast<float>(amplitude), -1)},
        {QStringLiteral("Angle Ø"), angle}};
}

ComplexParts complexRectangularParts(double amplitude, double angleDegrees) {
    return {static_cast<float>(vb::cosDegrees(angleDegrees) * amplitude),
            static_cast<float>(vb::sinDegrees(angleDegrees) * amplitude)};
}

CalculatorResults complexRectangularResults(double amplitude, double angleDegrees) {
    const ComplexParts parts = complexRectangularParts(amplitude, angleDegrees);
    // The connector carries the sign, and FormatDecimal would bracket a negative value, so only
    // the magnitude is formatted. An amplitude of 10 at -30 degrees has an imaginary part of -5,
    // written as -j and then 5.
    const QString connector = parts.imaginary >= 0 ? QStringLiteral(" +j") : QStringLiteral(" -j");
    return {{QStringLiteral("Rectangular No. "), FormatDecimal(parts.real, -1) +
                                                     QStringLiteral(" ") + connector +
                                                     FormatDecimal(std::abs(parts.imaginary), -1)}};
}
