// The topic notes of the curves and angle conversion window.
#pragma once

#include <QString>
#include <QStringList>

namespace CurvesAngleConversionNotes {

// Each QStringLiteral is one paragraph. The quoted pieces inside it join with nothing between
// them, so the space that ends a piece must stay. As sin(x + 180°) = -sin x, a peak of 75 reads 75
// at 90° and -75 at 270°.
inline const QStringList Sine = {
    QStringLiteral("One cycle of a sine curve is drawn through 360°."),
    QStringLiteral("In this example 0 to 180 degrees are plotted in a positive direction and 180 "
                   "to 360 degrees negative. Any instantaneous value of amplitude in the cycle "
                   "can be found with the trigonometric function Sin."),
    QStringLiteral("The two halves of the sine curve are symmetrical, so that 90° and 270° for "
                   "example have equal but opposite amplitudes."),
};

// Amplitudes of 5 and 10 set 45° apart give a resultant of about 13.99, which lies about 14.6°
// from the larger curve and 30.4° from the smaller.
inline const QStringList Combining = {
    QStringLiteral("Calculating the resultant amplitude of two combined sine curves requires "
                   "the application of the number sign rules."),
    QStringLiteral("Instantaneous values are added throughout the 360° cycle."),
    QStringLiteral("In practice positive and negative amplitudes cancel and leave a resultant "
                   "amplitude, but here the phase difference is restricted to 90°. The relative "
                   "amplitudes of the two curves influence the phase angle of the resultant."),
    QStringLiteral("The resultant phase will shift towards the greater amplitude sine curve."),
};

// The first paragraph leans on the Sine list, so rewording that list can change what this one
// says. The 90° follows from cos x = sin(x + 90°).
inline const QStringList Cosine = {
    QStringLiteral("The comments on the sine curve apply to the cosine curve as well; a "
                   "superimposed sine and cosine curve would be 90° apart."),
    QStringLiteral("Instantaneous amplitudes of the cosine curve are found with the "
                   "trigonometric function Cos."),
};

// Tan is sin over cos, and cos is 0 at 90° and 270°: tan 89° is about 57.3 and tan 89.9° about
// 573. The branches repeat every 180°.
inline const QStringList Tangent = {
    QStringLiteral("The Tan curves are drawn as a series of parallel graphs."),
    QStringLiteral("The vertical scale theoretically goes to infinity at 90° and 270°, so it "
                   "cannot be drawn to scale, yet it is close enough to show the principle."),
    QStringLiteral("The values for instantaneous amplitude can be found for each of the phase "
                   "angles."),
};

// Arc length is radius times angle only when the angle is in radians. One radian is 180/π, about
// 57.3°, so 45° is about 0.785 radians and 2.3 radians about 131.8°.
inline const QStringList Conversion = {
    QStringLiteral("The radian measure is frequently found in physics and engineering "
                   "mathematics, where it is used to find the length of the arc of a circle. "
                   "Degrees are easier to visualise and are the scale of drawing instruments "
                   "and CAD software."),
    QStringLiteral("Either method of calculating can be selected on a scientific calculator."),
    QStringLiteral("A radian is the angle produced when the arc of a circle equals the length "
                   "of the radius."),
};

} // namespace CurvesAngleConversionNotes
