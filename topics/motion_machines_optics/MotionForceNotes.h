// The topic notes of the motion window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace MotionForceNotes {

// Holds the explanatory text for the motion sub-topics as ten constant lists, in the same order as
// groups 0 to 9 of MotionForce::Values. Each QStringLiteral is one paragraph; the compiler joins
// the adjacent pieces inside it, so the space that ends a piece is what keeps two words apart. The
// lists are inline, so the source files that include them share one copy. They are built during
// start-up, so a static initialiser in another file must not rely on them.
inline const QStringList Acceleration{
    QStringLiteral("Speed is the distance travelled in a unit of time. Velocity is speed in a "
                   "stated direction, so it can change while the speed stays the same."),
    QStringLiteral("Acceleration is the rate at which the velocity changes: a = (v - u) / t, "
                   "where u is the starting velocity, v the final velocity and t the time "
                   "taken. A negative acceleration is a deceleration."),
    QStringLiteral("With a steady acceleration the average velocity is (u + v) / 2, so the "
                   "distance travelled is s = (u + v) / 2 × t."),
};

// The default values give a line of gradient 120m / 20s = 6m/s; the stored displacement is
// 12000cm, so it is divided by 100 before it fits these formulas.
inline const QStringList DisplacementGraph{
    QStringLiteral("A displacement / time graph plots the distance from the starting point "
                   "against the time taken."),
    QStringLiteral("A straight line shows a steady velocity; its gradient, the displacement "
                   "divided by the time, is the velocity v = s / t."),
    QStringLiteral("A steeper line is a higher velocity; a level line means the body is at "
                   "rest. The chart button shows the graph's values."),
};

// With the defaults, 0 to 20m/s in 8s, the gradient is 2.5m/s² and the area (0 + 20) / 2 × 8 =
// 80m.
inline const QStringList VelocityGraph{
    QStringLiteral("A velocity / time graph plots the velocity against the time taken."),
    QStringLiteral("The gradient of the line is the acceleration: the change in velocity "
                   "divided by the time, (v - u) / t."),
    QStringLiteral("The area under the line is the distance travelled: for a straight line "
                   "the area of a trapezium, (u + v) / 2 × t. The chart button shows the "
                   "graph's values."),
};

// Because water is 1g/cm³, a density in g/cm³ and its relative density are the same number. The
// defaults give 7.8 × 250 = 1950g.
inline const QStringList Density{
    QStringLiteral("Mass is the amount of matter in a body, measured in grams or kilograms. "
                   "It does not change from place to place."),
    QStringLiteral("Density is the mass of a unit volume: ρ = m / V, so the mass of a body is "
                   "m = ρ × V."),
    QStringLiteral("Relative density compares a density with that of water, 1g/cm³. It is a "
                   "ratio and has no unit: a material of relative density 7.80 is 7.8 times as "
                   "heavy as the same volume of water."),
};

// The formula needs kilograms and metres per second, while the fields store grams and cm/s: 2000g
// at 1000cm/s is 2kg × 10m/s = 20kg m/s.
inline const QStringList Momentum{
    QStringLiteral("Momentum is the product of a body's mass and its velocity: p = m × v, "
                   "in kg m/s."),
    QStringLiteral("Momentum has a direction, that of the velocity. In a collision the total "
                   "momentum of the bodies before equals the total after."),
};

// The value of g quoted here is per kilogram, so the default 5000g counts as 5kg and weighs 5 ×
// 9.81 = 49.05N.
inline const QStringList Weight{
    QStringLiteral("Weight is the force with which gravity pulls a mass: W = m × g, in "
                   "newtons."),
    QStringLiteral("At the earth's surface g is about 9.81N/kg (or 9.81m/s²), so a mass of "
                   "1kg weighs 9.81N. The same mass weighs less on the moon, where g is "
                   "smaller."),
};

// The default reaction of 200N and coefficient of 0.3 give a limiting force of 60N.
inline const QStringList Friction{
    QStringLiteral("Friction is the force that opposes one surface sliding over another. It "
                   "acts along the surfaces, against the motion."),
    QStringLiteral("The limiting friction force is F = μ × R, where R is the normal reaction "
                   "pressing the surfaces together and μ the coefficient of friction of the "
                   "two surfaces."),
    QStringLiteral("μ has no unit; smooth or lubricated surfaces have a small coefficient, "
                   "rough ones a large one."),
};

// Areas are stored in cm², and 1cm² is 100mm²: the default 5000N on 2cm² is 5000 / 200 = 25N/mm².
inline const QStringList Stress{
    QStringLiteral("Stress is the force carried by each unit of a material's cross-sectional "
                   "area: stress = F / A."),
    QStringLiteral("A pull gives a tensile stress, a push a compressive stress. Stress is "
                   "usually given in N/mm² (1N/mm² is 1MN/m²)."),
};

// The unit cancels, so the stored centimetres can be used as they are: 0.5 / 250 = 0.002.
inline const QStringList Strain{
    QStringLiteral("Strain is the change in length a load causes, as a fraction of the "
                   "original length: strain = x / L."),
    QStringLiteral("Both lengths are in the same unit, so strain has no unit. Within the "
                   "elastic limit, stress divided by strain is a constant of the material, its "
                   "modulus of elasticity."),
};

// The three results follow from one another. The defaults give 500N × 10m = 5000J, then 5000 / 20s
// = 250W, then 250 / 400 × 100 = 62.5%.
inline const QStringList WorkAndPower{
    QStringLiteral("Work is done when a force moves its point of application: work = F × d, "
                   "in joules. Energy is the capacity to do work, also in joules."),
    QStringLiteral("Power is the rate of doing work: power = work / t, in watts (joules per "
                   "second)."),
    QStringLiteral("Efficiency compares the useful power out with the power put in: "
                   "efficiency = output / input × 100%. Losses such as friction keep it below "
                   "100%."),
};

} // namespace MotionForceNotes
