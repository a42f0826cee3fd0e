// The optics calculations, in single precision as the drawings make them.
#include "topics/motion_machines_optics/optics_calculations.h"

#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Total internal reflection in glass from this angle of incidence on, in degrees.
constexpr float CriticalAngleDrawn = 42;
// The fibre core's thickness and the length of the zigzag, in picture units.
constexpr float CoreThickness = 80;
// The loop in opticsFibre stops once the rounded total reaches this. At 42 degrees a crossing is
// about 107.65, the total runs 108, 216 and so on to 756, and 7 segments result.
constexpr int ZigzagLength = 700;
// The glass-to-air index the fibre's refracted ray is worked with.
constexpr float GlassToAir = 0.6666f;

} // namespace

// s must lie strictly between -1 and 1: beyond that the root is of a negative number and gives
// NaN, and at 1 or -1 the divisor is 0. For 0.5 the quotient is 0.577, which gives 30 degrees.
float opticsArcSine(float s) {
    return float(vb::atanDegrees(s / std::sqrt(-s * s + 1)));
}

// At 45 degrees and index 1.5 the sine is 0.471 and the angle about 28.1. With an index below 1
// the quotient can pass 1, outside what opticsArcSine can work with.
float opticsRefractionAngle(float incidence, float index) {
    const float s = vb::sinDegrees(incidence) / index;
    return opticsArcSine(s);
}

std::int32_t opticsLampColour(float r) {
    // CInt rounds, so the two end colours get half the share of the others: 9 needs r up to 0.1
    // and 14 needs r above 0.9.
    return vb::CInt(r * 5) + 9;
}

OpticsRgb opticsFilamentColour(int position) {
    // The tests rely on rising order, each band starting at the limit of the one before: 60 is
    // already the second colour.
    if (position < 60)
        return {128, 0, 0};
    if (position < 90)
        return {192, 0, 0};
    if (position < 120)
        return {255, 0, 0};
    if (position < 150)
        return {255, 128, 0};
    if (position < 180)
        return {255, 255, 0};
    if (position < 210)
        return {255, 255, 128};
    if (position < 240)
        return {255, 255, 192};
    return {255, 255, 255};
}

// The object stands 100 above the first mirror point, so each angle is the arc tangent of rise
// over distance. Sliders at 200 and 100 give D 150, E 20 and angles of about 33.7 and 38.7.
// slider1 must not be 0, as D divides.
OpticsMirror opticsMirror(int slider1, int slider2) {
    OpticsMirror mirror;
    mirror.distance = 0.75f * static_cast<float>(slider1);
    mirror.spacing = static_cast<float>(slider2) / 5;
    mirror.angleI = float(vb::atanDegrees(100 / mirror.distance));
    mirror.angleI2 = float(vb::atanDegrees((100 + mirror.spacing) / mirror.distance));
    return mirror;
}

OpticsRefraction opticsRefraction(float incidence, float index) {
    OpticsRefraction result;
    result.sine = vb::sinDegrees(incidence) / index;
    result.angle = opticsArcSine(result.sine);
    // The block is 50 units deep along the normal, so shift and depth are the two legs of the
    // triangle whose long side is rayLength.
    result.exitShift = vb::tanDegrees(result.angle) * 50;
    result.rayLength = std::sqrt(50.0f * 50.0f + result.exitShift * result.exitShift);
    result.speedInB = 300000000.0 / vb::asShown(index);
    return result;
}

OpticsApparentDepth opticsApparentDepth(float incidence, float index, float actual) {
    OpticsApparentDepth depth;
    depth.angle = opticsRefractionAngle(incidence, index);
    // The ray is 150 long; taking the angle from 90 makes dx the sine share and dy the cosine
    // share of it.
    depth.dx = 150 * vb::cosDegrees(90 - depth.angle);
    depth.dy = 150 * vb::sinDegrees(90 - depth.angle);
    depth.apparentDistance = actual / index;
    return depth;
}

OpticsFibre opticsFibre(int slider1) {
    OpticsFibre fibre;
    fibre.angle = static_cast<float>(slider1) / 5;
    const float across = vb::tanDegrees(fibre.angle) * CoreThickness;
    fibre.crossing = std::sqrt(CoreThickness * CoreThickness + across * across);
    fibre.totallyReflected = fibre.angle >= CriticalAngleDrawn;
    if (fibre.totallyReflected) {
        // The total is made whole after each segment, so rounding can affect the count. A crossing
        // is at least 80 long, which is why the loop ends.
        int total = 0;
        while (total < ZigzagLength) {
            ++fibre.segments;
            total = vb::CInt(static_cast<float>(total) + fibre.crossing);
        }
    } else {
        // The last whole slider value to come here is 209, or 41.8 degrees, where the sine is
        // about 0.9999 and still has an arc sine.
        fibre.refractedAngle = opticsArcSine(vb::sinDegrees(fibre.angle) / GlassToAir);
    }
    return fibre;
}

OpticsPrism opticsPrism(int slider1) {
    constexpr float Index = 1.5f;
    OpticsPrism prism;
    prism.incidence = static_cast<float>(slider1) / 6;
    prism.refraction = opticsRefractionAngle(prism.incidence, Index);
    prism.criticalAngle = opticsArcSine(1 / Index);
    prism.secondIncidence = 60 - prism.refraction;

    // The ray from (283, 161) in direction r - 30 meets the right face, which runs from
    // (470, 270) towards 120 degrees.
    const double dx = vb::cosDegrees(prism.refraction - 30);
    const double dy = -vb::sinDegrees(prism.refraction - 30);
    const double fx = vb::cosDegrees(120);
    const double fy = -vb::sinDegrees(120);
    // With both directions as vectors, the cross product eliminates the unknown place along the
    // face. The ray's direction has length 1, so the quotient is a length in picture units: at r =
    // 30 the ray is level and about 124 long.
    const double cross = dx * fy - dy * fx;
    prism.insideLength = static_cast<float>(((470 - 283) * fy - (270 - 161) * fx) / cross);

    prism.totallyReflected = prism.secondIncidence > prism.criticalAngle;
    // The change comes between slider 167, reflected, and 168, which leaves by the right face. The
    // early return leaves the three fields of the reflected path at 0.
    if (!prism.totallyReflected) {
        // Snell's law at the right face, whose outward normal points at 30 degrees.
        const float sine = Index * vb::sinDegrees(prism.secondIncidence);
        // Near the critical angle rounding could lift the sine above 1, hence the cap.
        prism.emerging = 30 - opticsArcSine(std::min(sine, 1.0f));
        return prism;
    }
    // Mirrored in the right face, the ray runs down to the base (y 270), meets it at r from
    // its normal, well below the critical angle, and leaves the glass there.
    prism.reflected = 270 - prism.refraction;
    const float exitY = 161 + prism.insideLength * static_cast<float>(dy);
    prism.reflectedLength = (270 - exitY) / vb::sinDegrees(prism.reflected - 180);
    // This is r again, so the ray leaves the base at the angle it came in with: 20 degrees of
    // incidence gives a direction of 250.
    const float baseIncidence = 270 - prism.reflected;
    prism.baseEmerging = 270 - opticsArcSine(Index * vb::sinDegrees(baseIncidence));
    return prism;
}

OpticsIllumination opticsIllumination(int slider1, int slider2, int slider3) {
    OpticsIllumination light;
    light.intensity = 10 * static_cast<float>(slider2);
    // Slider 255 stands for 8 metres. Slider 0 would make the height 0, and beneath divides by its
    // square.
    light.height = static_cast<float>(slider1) / 2.55f * 8 / 100;
    light.beneath = light.intensity / (light.height * light.height);
    light.grey = std::min(255, static_cast<int>(vb::CLng(light.beneath / 0.45f)));
    float offset = static_cast<float>(slider3) / 255 * 200;
    light.slantUnits = std::sqrt(170.0f * 170.0f + offset * offset);
    // slantUnits is worked before this replacement and stays 170 at slider 0; the angle and
    // distance below use 1, which keeps 170 / offset finite.
    if (offset == 0)
        offset = 1;
    light.offsetUnits = offset;
    light.slantAngle = float(vb::atanDegrees(170 / offset));
    light.distance = offset / 2.88f * 8 / 100;
    light.slantSquared = light.height * light.height + light.distance * light.distance;
    light.cosine = light.height / std::sqrt(light.slantSquared);
    light.beside = light.intensity / light.slantSquared * light.cosine;
    return light;
}

OpticsLens opticsLens(int slider1) {
    constexpr float StartFocalLength = 50;
    constexpr int StartPosition = 200;
    constexpr float StepsPerDoubling = 100;
    OpticsLens lens;
    lens.objectDistance = 2 * StartFocalLength;
    lens.objectHeight = 20;
    lens.focalLength = StartFocalLength *
                       std::exp2(static_cast<float>(slider1 - StartPosition) / StepsPerDoubling);
    const float power = 1 / lens.focalLength - 1 / lens.objectDistance; // 1/v
    // At slider 300 the two reciprocals cancel, perhaps not exactly in single precision, hence a
    // tolerance. One step away the difference is already about 0.00007. Without an image, distance
    // and magnification stay 0.
    lens.imageFormed = std::abs(power) > 1e-6f;
    if (lens.imageFormed) {
        lens.imageDistance = 1 / power;
        // At slider 400 v is -200 and the magnification 2, upright and virtual; at 200 v is 100
        // and it is -1.
        lens.magnification = -lens.imageDistance / lens.objectDistance;
    }
    return lens;
}
