// The topic notes of the magnetism window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace ElectroMagnetismNotes {

// Each QStringLiteral is one paragraph. The quoted pieces inside it are joined by the compiler
// with nothing between them, so every piece but the last must keep its trailing space or two words
// run together. A comma after a closing parenthesis starts a new paragraph. Being inline const, a
// list is a single object however many source files include the header.
inline const QStringList AttractionRepulsion{
    QStringLiteral("Two bar magnets placed end to end attract or repel. Click a pole of either "
                   "magnet to reverse it: like poles repel, unlike poles attract."),
    QStringLiteral("A bar magnet is a permanent magnet with its own flux. Two magnets that "
                   "attract act as one long magnet, the flux passing through both."),
    QStringLiteral("The strength of a magnet is its flux in webers: the lines of force leaving "
                   "its N pole and entering its S pole. The flux density is concentrated at the "
                   "poles; one tesla is one weber per square metre."),
    QStringLiteral("The physical size of a magnet does not decide its strength: its flux "
                   "density does.")};

// The clockwise direction holds for conventional current, positive to negative, seen from above
// the card. Round a long straight wire the flux density falls in inverse proportion to the
// distance, so at twice the distance it is half as great.
inline const QStringList StraightConductor{
    QStringLiteral("The experiment: iron filings are sprinkled on a card, and a straight wire "
                   "through it is connected across a DC supply. Closing the switch makes the "
                   "current flow, conventionally from positive to negative, and it magnetises "
                   "the filings like compass needles."),
    QStringLiteral("The field round the conductor forms the filings into concentric circles."),
    QStringLiteral("The right-hand screw rule: current flowing down through the card gives a "
                   "clockwise field. Reversing the current reverses the field."),
    QStringLiteral("The flux density is greatest close to the wire and falls towards the edges "
                   "of the card.")};

// This must agree with StraightConductor: down gives clockwise there, so up gives anti-clockwise
// here. A loop passes through the card twice, once each way, and the two opposite patterns point
// the same way between the wires, which is why the flux there has a single direction.
inline const QStringList SingleCoil{
    QStringLiteral("The right-hand screw rule applies to a coil as well."),
    QStringLiteral("Seen through one loop, current flowing up through the card gives an "
                   "anti-clockwise pattern and current flowing down a clockwise one; reversing "
                   "the battery reverses the pattern."),
    QStringLiteral("The central arrow shows the direction of the flux. More turns concentrate "
                   "the field, and a core of ferrite or soft iron improves it.")};

// Current and turns count only as a product: 200 turns at 1 A magnetise the core as strongly as
// 100 turns at 2 A. Past saturation, a larger product adds little more flux.
inline const QStringList Electromagnet{
    QStringLiteral("An electro-magnet is a coil of wire on a ferrous material such as soft "
                   "iron."),
    QStringLiteral("The solenoid: closing the switch magnetises the core. More current or more "
                   "turns make it stronger, until in the end the core saturates."),
    QStringLiteral("The direction of the flux decides which end is North and which South; "
                   "reversing the current swaps them."),
    QStringLiteral("Uses include the relay switch and the lifting crane, and the horseshoe shape "
                   "brings the two poles together.")};

// The constant is 4π/10 rounded, the number of gilberts in one ampere-turn, so 100 ampere-turns
// make about 125.7 gilberts.
inline const QStringList ClosedCircuit{
    QStringLiteral("A magnetic circuit: a permanent magnet whose poles are joined by three "
                   "pieces of soft iron makes a closed path with little field outside it."),
    QStringLiteral("Reluctance is the resistance of a material to flux; iron is a good magnetic "
                   "conductor."),
    QStringLiteral("The second diagram is as found in transformers: a coil's current takes the "
                   "place of the magnet, and the core material decides the field. Permeability "
                   "is the ratio of the flux density to the magnetising force."),
    QStringLiteral("Magnetomotive force is the counterpart of electromotive force: it is "
                   "proportional to the current and the turns, and the constant 1.257 converts "
                   "it to ampere-turns.")};

// With iron 1000 times as permeable as air, a 1 mm gap needs as many ampere-turns as 1 m of iron
// at the same flux density. The window's Values hold one PathLength and no separate gap width,
// hence the reminder to include the gap in it.
inline const QStringList AirGap{
    QStringLiteral("An air gap in the circuit: air has a very high reluctance, so the gap should "
                   "be short. In practice the gap holds the moving coil of a motor or a meter."),
    QStringLiteral("The gap considerably raises the ampere-turns needed for a given flux."),
    QStringLiteral("Compare this with the closed circuit. The path length must include the "
                   "width of the gap.")};

// Clockwise lines run left to right above the conductor, so they add to a field running left to
// right and oppose it below. The push turns upwards when either the poles or the current is
// reversed; reversing both leaves it downwards.
inline const QStringList ForceOnConductor{
    QStringLiteral("A conductor between two opposing magnet poles has no effect on their field "
                   "while no current flows in it."),
    QStringLiteral("A current sets up concentric lines of force round the conductor, clockwise "
                   "here, which crowd the field above the conductor and weaken it below."),
    QStringLiteral("The lines try to shorten and push the conductor down; reversing the poles or "
                   "the current pushes it up."),
    QStringLiteral("The force can be calculated as shown.")};

// The EMF is the turns times the rate of change of flux: 100 turns seeing 0.01 Wb change in 0.1 s
// give 10 V, and in 0.05 s 20 V. The meter needs its zero in the centre because moving the magnet
// in and out drives the current opposite ways.
inline const QStringList MagnetInduction{
    QStringLiteral("An EMF is generated with a permanent magnet and a coil, and read on a "
                   "zero-centre current meter."),
    QStringLiteral("The meter deflects only while the magnet moves, and faster movement gives a "
                   "larger EMF."),
    QStringLiteral("The induced current opposes the movement, both in and out."),
    QStringLiteral("The EMF grows in proportion to the number of turns.")};

// This builds on MagnetInduction, with a changing current replacing movement. The induced EMF has
// one polarity while the primary current rises, is zero while it is steady, and has the other
// polarity while it falls.
inline const QStringList ElectromagneticInduction{
    QStringLiteral("An electro-magnet takes the place of the magnet. A constant DC current gives "
                   "no movement of the meter; a changing current induces a current in the "
                   "secondary coil."),
    QStringLiteral("Once the increasing current reaches its maximum nothing changes any more; "
                   "when the current falls the field collapses."),
    QStringLiteral("A growing primary current induces in the outer coil an EMF of reverse "
                   "polarity, which opposes the change."),
    QStringLiteral("The field of the induced EMF opposes the change and tries to keep the flux "
                   "as it was: the principle of the transformer.")};

// The back-EMF is the inductance times the rate of change of current, so a steady current gives
// zero. Stopping 2 A in 1 ms through 1 H gives 2000 V, whatever the supply voltage, which is the
// reason for the warning about protection.
inline const QStringList SelfInduction{
    QStringLiteral("The current through a coil does not build up at once: its field induces a "
                   "back-EMF that opposes the applied voltage."),
    QStringLiteral("At a steady current the back-EMF is zero, and a falling current induces an "
                   "EMF that tries to maintain it."),
    QStringLiteral("The back-EMF can become extremely high when the current changes fast, so "
                   "circuits with large inductors need protection.")};

} // namespace ElectroMagnetismNotes
