// The topic notes of the electrical machines window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace ElectricalMachinesNotes {

// Holds the reader-facing text of five sub-topics and no logic. The lists are inline const, so the
// files that include the header share one copy of each. They are built during program start-up, so
// a static initialiser in another file cannot rely on them being ready. Each QStringLiteral is one
// paragraph, and its quoted pieces are joined with nothing between them, which is why a piece that
// runs on ends in a space. The paragraphs build on one another, so their order within a list
// matters.
inline const QStringList SimpleGenerator{
    QStringLiteral("A simple generator: a coil of one turn, the armature, is rotated about the "
                   "X - X axis between two opposing permanent-magnet poles (or the ends of a "
                   "horseshoe magnet). The induced EMF is developed across the load resistor "
                   "'Rload'."),
    QStringLiteral("The active length of the two conductors is the part under the influence of "
                   "the flux. The connection to the slip rings gives an AC waveform."),
    QStringLiteral("With the conductors vertical the EMF is zero. Turning clockwise, it rises to "
                   "a positive maximum as the conductors cut the flux, falls sinusoidally towards "
                   "the reversed vertical position and then grows in the negative direction, "
                   "completing one revolution."),
    QStringLiteral("The output EMF and frequency depend mainly on the speed of rotation, since "
                   "the flux density and the coil's dimensions are fixed in a practical "
                   "machine.")};

// The text leans on a calculation shown to the reader, so the two have to agree. The quarter
// revolution in the last paragraph sets the time for the flux change: at the window's default 3000
// rpm the armature makes 50 turns a second, 20 ms each, so a quarter takes 5 ms.
inline const QStringList GreaterEmf{
    QStringLiteral("A generator of one turn is of little practical use, but it makes the "
                   "explanation simpler."),
    QStringLiteral("A higher cutting velocity raises the EMF, but in an AC generator it also "
                   "changes the output frequency."),
    QStringLiteral("The preferred way to more power is more turns on the armature, as the "
                   "calculation shows. Each turn crosses the flux path twice; the whole coil is "
                   "taken to lie within the flux."),
    QStringLiteral("All the flux is linked with the coil during one quarter revolution, that is "
                   "any change through 90°.")};

// The second paragraph opens with "That", meaning the extra coils of the first, so neither can be
// moved or dropped alone. It keeps apart two ideas that are easily confused: more coils smooth the
// output, more turns raise it.
inline const QStringList DcGenerator{
    QStringLiteral("This unidirectional generator (a dynamo) gives EMF pulses all in the "
                   "positive direction, and an average EMF across the load. More coils give more "
                   "pulses per revolution and a smoother output."),
    QStringLiteral("That is not the same as more turns on one coil, which raises the EMF."),
    QStringLiteral("The DC generator differs from the AC one only in the armature connections: "
                   "a commutator."),
    QStringLiteral("The single coil reaches two copper segments through carbon brushes. An EMF "
                   "is generated only while flux lines are cut; stopping the rotation at any "
                   "angle drops the output to zero.")};

// The second paragraph tells the reader to enter values and change the series resistance, so it
// depends on those inputs being offered. The window's defaults show why the third warns of a
// destructive current: at standstill there is no back-EMF, and 200 V across 0.25 ohm would drive
// 800 A. With 22 ohm in series it is about 9 A.
inline const QStringList DcMotor{
    QStringLiteral("A DC motor is built like a DC generator with the load replaced by a current "
                   "source, a battery. Field coils on the pole pieces make the field. A resistor "
                   "in series with them is one way of controlling the speed, but this example "
                   "uses the back-EMF."),
    QStringLiteral("A motor is designed for a speed (rpm) under specified conditions and load, "
                   "and its speed is worked out against these design values. Enter the design "
                   "values, then change the series resistance to see the speed change."),
    QStringLiteral("A battery straight across the armature would drive a destructive current, so "
                   "the voltage is applied gradually. As the speed builds, the armature generates "
                   "a back-EMF that opposes the supply and limits the armature current."),
    QStringLiteral("The series resistor can then be reduced, letting more current flow and "
                   "speeding the motor up. A steady speed is reached when the back-EMF and the "
                   "frictional losses balance the input power.")};

// Four magnetised poles at any time means two pairs of coils energised together, so two
// transistors have a logic 1 on their bases at each step. Wording and pulse table must change
// together if the drive sequence does.
inline const QStringList StepperMotor{
    QStringLiteral("Stepper motors (in printers, for example) position by increments. The driver "
                   "needs just four pulses in a particular sequence to turn the rotor either "
                   "way."),
    QStringLiteral("The rate of the pulses sets the speed. The soft-iron rotor carries the flux "
                   "across a pair of coils."),
    QStringLiteral("Follow the pulse sequence that energises each pair of coils: four poles are "
                   "magnetised at any time, which fixes the direction. A logic 1 on a "
                   "transistor's base makes collector current flow in that pair of coils."),
    QStringLiteral("The control logic is normally a dedicated IC that makes the sequence from "
                   "its clock and direction-select pins; a micro-controller output is the "
                   "alternative when a particular sequence is wanted.")};

} // namespace ElectricalMachinesNotes
