// The topic notes of the machines window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace MachinesNotes {

// Being inline, the list is one object shared by each source file that includes the header. It is
// built at program start, so code in another file that runs during static initialisation must not
// read it. The lists hold from two to four paragraphs; take the count from the list itself. For
// scale, 250 N at 50 cm, the defaults of AppliedForce and BarLength, gives 12500 N cm, or 125 N m.
inline const QStringList MomentOfForce{
    QStringLiteral("The moment of a force about a point is the product of the force and its "
                   "distance from that point. It is measured in newton-metres (N m), or in "
                   "newton-centimetres (N cm) for short distances."),
    QStringLiteral("The bar is fixed at the pivot, so the force gives a turning moment whether the "
                   "bar turns or not. The force always acts at 90° or perpendicular to the line "
                   "from the fixed point to where it acts."),
};

// The third paragraph continues the second with "therefore", so keep the two together and in this
// order. With the defaults, F1 d1 is 10 × 240 = 2400 and F2 d2 is 48 × 140 = 6720, so F3 times its
// own distance has to match 9120 N cm.
inline const QStringList MomentsInEquilibrium{
    QStringLiteral("For a system to stay at rest the clockwise and anticlockwise moments must "
                   "balance, so that the resultant moment is zero and nothing turns about the "
                   "pivot."),
    QStringLiteral("Balance needs the algebraic sums of the moments on either side of the pivot "
                   "to be equal. The formulae show the calculation: the moment [F2 d2] adds to "
                   "the moment [F1 d1]."),
    QStringLiteral("[F2 d2] therefore opposes F3 and its distance from the pivot. Try starting "
                   "with d2 = zero and F1 half the load, then increase d2 and reduce d1."),
    QStringLiteral("The part of the bar beyond F1 and F3 is ignored here, though in practice its "
                   "weight would count as a further force."),
};

// Equilibrium here means equal force times radius on both wheels, not equal forces. With 60 N on a
// radius of 30 cm the torque is 1800 N cm, which a 60 cm wheel balances with only 30 N; equal
// radii need equal forces. The "radius × 2" is there because the window's values are radii while
// the text speaks of size.
inline const QStringList Torque{
    QStringLiteral("Torque is the turning moment of a wheel or shaft, measured in newton-metres: "
                   "the product of the tangential force and the radius at which it acts."),
    QStringLiteral("A torque need not turn the shaft when friction or another torque opposes it. "
                   "When the torque on one pulley exceeds that on the other, the shaft turns "
                   "the way the larger torque drives it."),
    QStringLiteral("The aim is equilibrium. Try giving both pulleys the same size (radius × 2) and "
                   "watch how the forces change as one pulley grows."),
    QStringLiteral("Think of force B as a vehicle's brakes holding the wheel: what torque must "
                   "the engine deliver to overcome them?"),
};

// The mass has to become a weight before moments are taken, since LoadValue is in grams for this
// sub-topic but in newtons on the incline: 125 g is 0.125 kg × 9.81, about 1.23 N. Doubling the
// load doubles the effort too, which is why the mechanical advantage is left depending on the
// distances alone.
inline const QStringList Lever{
    QStringLiteral("A leverage problem: the weight of a load pulls one end of the beam down, "
                   "and the balancing force at the other end is found for different positions "
                   "of the fulcrum."),
    QStringLiteral("First turn the load's mass into a downward force, its weight (see the Weight "
                   "topic), then use moments about the fulcrum with d1 to find the effort "
                   "needed at the other end."),
    QStringLiteral("Once the balancing force is known, the mechanical advantage depends only on "
                   "the distances d1 and d2."),
    QStringLiteral("These are parallel forces: load and effort both act downwards, and the "
                   "fulcrum supplies the matching upward force."),
};

// Traced with the defaults, 500 cm at 20° rises 500 × sin 20°, about 171 cm, so the mechanical
// advantage is about 2.92 and a 125 N load needs about 42.8 N. Both sides of the energy balance
// then come to about 21400 N cm. At zero height the advantage has no finite value, though its
// reciprocal is simply zero.
inline const QStringList InclinedPlane{
    QStringLiteral("The forces on a mass resting on an inclined plane. A ball or roller is drawn "
                   "so that friction can be ignored."),
    QStringLiteral("The ball's weight gives it a tendency to roll back down the slope. The "
                   "effort needed to hold it grows in proportion to its weight and to the angle "
                   "of the incline."),
    QStringLiteral("The mechanical advantage is the length of the incline divided by the height "
                   "the load is raised; its reciprocal, the fraction of the load needed as "
                   "effort, is often more useful."),
    QStringLiteral("The energy balance: 'effort × distance load is to be moved', balancing "
                   "'load × by distance to be lifted'."),
};

// One turn is the unit of the whole calculation, so the number of turns cancels. With the defaults
// the handle travels 2π × 30, about 188.5 cm, for a rise of 1.5 cm, a ratio of about 125.7. An
// effort of 25 N therefore lifts about 3142 N, and each side of the energy balance is about 4712 N
// cm.
inline const QStringList ScrewJack{
    QStringLiteral("The screw jack is an inclined plane wrapped around a shaft: the thread pitch "
                   "is the height, and the circle the handle turns through is the length of the "
                   "incline."),
    QStringLiteral("The example works out the load that can be lifted from the thread pitch, "
                   "the handle radius and the effort applied."),
    QStringLiteral("Further turns raise the load higher but do not change the load that can be "
                   "lifted; the number of threads matters only once friction is counted."),
    QStringLiteral("The energy of the effort over one turn of the handle balances the energy of "
                   "lifting the load by one pitch."),
};

// The ratio has the load's radius on top, so a larger Rb makes the work harder. With the default
// radii, Ra 30 and Rb 60, the effort is twice the load; swapping them makes it half. The letters
// must match the wheel labels in the drawing.
inline const QStringList DualPulley{
    QStringLiteral("The dual pulley is a variation of the lever, and leads on to the block and "
                   "tackle."),
    QStringLiteral("Two pulleys are fixed on one shaft. The load rope runs clockwise around Rb "
                   "and the effort rope the other way around Ra, so that load and effort "
                   "oppose each other."),
    QStringLiteral("The two radii are the opposing distances of the lever: the effort is the "
                   "load times the ratio of the radii, Rb over Ra."),
    QStringLiteral("The pulleys balance when 'Load × Rb' equals 'Effort × Ra'; otherwise the "
                   "load rises or falls with the larger moment."),
};

// Two ropes share the load, so each carries half and the effort is half the load, paid for by
// twice the movement: pulling 250 cm raises the load 125 cm. The last paragraph names the
// following topic, so it depends on the order of the sub-topics.
inline const QStringList SinglePulley{
    QStringLiteral("A single pulley hangs in a rope that is fixed at one end, while the other "
                   "end is pulled."),
    QStringLiteral("The load rises half as far as the effort moves: this velocity ratio is "
                   "always two for one pair of ropes."),
    QStringLiteral("Note the downward force of the load is shared equally between the two "
                   "ropes."),
    QStringLiteral("The next topic, the block and tackle, uses more pulleys and ropes."),
};

// This extends the two-rope case by dividing by the rope count instead of by two. With the
// defaults of 4 ropes and 250 cm of effort movement the load rises 62.5 cm, and without friction
// the effort is a quarter of the load.
inline const QStringList MultiplePulley{
    QStringLiteral("With many pulleys and ropes, the more ropes there are the greater the "
                   "mechanical advantage."),
    QStringLiteral("A motor-driven drum often supplies the effort, because the load is lifted "
                   "only [amount the effort is moved] ÷ [divided by the number of ropes], so "
                   "the rope pulled can be very long."),
};

// The ratio meant is driver diameter over driven diameter, because both rims move at the belt's
// speed. With the defaults, 300 × 5 ÷ 8 gives 187.5 rpm. The diameters are whole-number fields, so
// code following this text must not divide them as integers: 5 / 8 would give 0.
inline const QStringList BeltDrive{
    QStringLiteral("Flat belt drive calculations rest on the ratio of the two pulley diameters. "
                   "Both pulleys turn the same way, unlike gears, and a belt can carry power "
                   "further than a gear train."),
    QStringLiteral("The driven pulley's speed follows the driver's speed by the ratio of the "
                   "diameters; either pulley may be the driver."),
    QStringLiteral("Multiply the diameter ratio by the driver's speed to find the driven speed."),
    QStringLiteral("The belt's contact and grip change with the difference in pulley size; "
                   "jockey wheels help the grip without changing the calculation."),
};

// The closing sentence quotes a result of the defaults, 40 driven teeth ÷ 20 driver teeth = 2, so
// it has to be reworded if GearingDriverTeeth or GearingDrivenTeeth gets another default. At 120
// rpm the driven gear turns at 60 rpm, the reciprocal ratio of 0.5.
inline const QStringList Gearing{
    QStringLiteral("Two meshed gear wheels: the driver (the effort) and the driven wheel (the "
                   "load), each measured by its number of teeth."),
    QStringLiteral("A gear train reverses the direction of turning at each wheel. Idler wheels "
                   "reverse the direction without changing the ratio."),
    QStringLiteral("The teeth are of equal size and shaped to pass the drive on smoothly. A small "
                   "driver gives a speed reduction with more turning power; a large driver the "
                   "opposite."),
    QStringLiteral("The velocity ratio is the turning distance of the driver ÷ that of the "
                   "driven gear; its reciprocal is the revolutions ratio. With the defaults the "
                   "driver turns twice for each turn of the driven gear."),
};

// The proof with the default teeth is (180 ÷ 100) × (100 ÷ 130) = 180 ÷ 130, about 1.38 turns of
// the driven gear for each turn of the driver, whatever the idler's size. Three wheels mesh at two
// points, so the direction reverses twice and the output turns with the driver.
inline const QStringList IdlerTrain{
    QStringLiteral("An idler does not change the ratio between the driver and driven gears, but "
                   "counters the reversal of direction. The gears are drawn in a simplified "
                   "way."),
    QStringLiteral("To prove it, treat the train as two pairs of gears and multiply their "
                   "ratios: the idler's teeth cancel out."),
    QStringLiteral("An even number of wheels reverses the output, an odd number does not. Idlers "
                   "also fill the gap between shafts that are far apart."),
    QStringLiteral("Other gears: bevel gears turn the drive through 90°, and there are racks, "
                   "worm gears and helical gears."),
};

// Unlike an idler, the middle teeth do not cancel, because each pair meshes with a different gear
// on the shared shaft. With the driver on I1 and I2 on the driven gear, (180 ÷ 100) × (50 ÷ 130)
// is about 0.69. Equal I1 and I2 would bring back the idler's result of about 1.38.
inline const QStringList CompoundTrain{
    QStringLiteral("A compound train has two gears, I1 and I2, keyed to one shaft, so that they "
                   "turn together."),
    QStringLiteral("All the intermediate gears enter the calculation: the overall speed ratio is "
                   "the product of the ratios of the two pairs."),
    QStringLiteral("There is no reversal between input and output; an idler would only reverse "
                   "the direction."),
};

// Pythagoras and the plain tangent hold only while the forces stay at 90°, which is why other
// angles are left to the next topic. Forces of 150 N and 50 N, the defaults of ForceA and ForceB,
// give √25000, about 158 N, lying about 18.4° from the larger force.
inline const QStringList Resolution{
    QStringLiteral("A force can be resolved into horizontal and vertical components, and two "
                   "components combine into one resultant. The next topic handles forces at any "
                   "angle with a parallelogram."),
    QStringLiteral("With the two forces fixed at 90° to each other, the resultant follows by "
                   "Pythagoras' theorem, and its angle from the tangent."),
    QStringLiteral("Forces like these act in frameworks: rods or bars bolted or riveted "
                   "together."),
    QStringLiteral("Examples are roof trusses, a crane jib, the spokes of a wheel and a "
                   "vehicle's suspension."),
};

// The angle between the forces decides the result. With the defaults, 150 N at 20° and 50 N at
// 300°, the components sum to about 166 N across and 8 N up, a resultant of about 166 N at 2.8°.
// In line they would give 200 N, and directly opposed 100 N.
inline const QStringList Parallelogram{
    QStringLiteral("Two forces that are not in line combine into a resultant found by the "
                   "parallelogram of forces, from their magnitudes and angles."),
    QStringLiteral("Pushing on one side of a point equals pulling on the other, as with a "
                   "wheelbarrow."),
    QStringLiteral("The two forces form two sides of a parallelogram whose diagonal is the "
                   "resultant; drawn to scale, the vectors can be measured."),
    QStringLiteral("Forces in the same direction add, opposing ones subtract. Try two equal "
                   "forces at equal angles, then turn one against the other."),
};

// The suggested experiment can be checked: five equal forces at 10° to 50° give sin 25° ÷ sin 5°,
// about 4.85 times one force, hence "almost five". The text says five forces although the
// ForceSize and ForceAngle arrays have eleven slots; only the first five have non-zero defaults.
inline const QStringList Addition{
    QStringLiteral("Forces may act at one point from many directions; five are used here."),
    QStringLiteral("Sum the horizontal and the vertical components and compute the resultant, "
                   "with every direction measured from the same reference, ideally the "
                   "horizontal."),
    QStringLiteral("The equilibrant is equal and opposite to the resultant: structures need it "
                   "to stay at rest."),
    QStringLiteral("Coplanar forces meet at the point of concurrence. Try equal forces, F1 at "
                   "10° and each next one 10° more: the resultant becomes almost five times "
                   "greater."),
};

// Three equal forces 120° apart close because their components cancel: 1 − 0.5 − 0.5 across and 0
// + 0.87 − 0.87 up. The wording relies on the drawing for its red dotted closing line and on the
// earlier topics for the calculations, so a change to either affects this text.
inline const QStringList Triangle{
    QStringLiteral("Three forces at the point of concurrence form a triangle whose sides are "
                   "their magnitudes and whose angles are their directions."),
    QStringLiteral("A closed triangle means equilibrium; try equal forces 120° apart."),
    QStringLiteral("Equilibrium is ideal in theory but not always met in practice; a "
                   "well-balanced design saves material."),
    QStringLiteral("Use the previous calculations, or measure the red dotted line and apply an "
                   "equal and opposite force to close the triangle."),
};

// The exercise has an answer with the defaults: the first four entries of ForceSize and ForceAngle
// sum to about 13.3 at 159°, so the polygon closes when F5 goes from 33 at 320° to about 13.3 at
// 339°. Other defaults would move that answer, and the text still holds as long as F5 remains
// adjustable.
inline const QStringList Polygon{
    QStringLiteral("The polygon of forces extends the triangle: four or more coplanar forces in "
                   "equilibrium form a closed polygon."),
    QStringLiteral("Otherwise the polygon does not close, and the closing vector (shown dotted) "
                   "is the force needed for equilibrium."),
    QStringLiteral("Some arrangements give no neat polygon; the aim stays to make the resultant "
                   "small."),
    QStringLiteral("Using the default values adjust the angle and direction of F5 to close the "
                   "polygon."),
};

} // namespace MachinesNotes
