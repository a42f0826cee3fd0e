// The topic notes of the logic interfacing window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace LogicInterfacingNotes {

// Holds the explanatory text for four circuits as constant string lists, one element to a
// paragraph, with no code that acts on them. The paragraphs lean on the ones before them, so their
// order within a list matters. As inline constants, the lists are shared as single objects by the
// source files that include the header. The pieces inside one QStringLiteral are joined without a
// separator, so the blank that ends a piece is what keeps two words apart.
inline const QStringList BufferStage{
    QStringLiteral("Ordinary CMOS and TTL gates switch at thresholds that are not precise, so "
                   "where the switching point matters a Schmitt trigger gate is used instead."),
    QStringLiteral("A Schmitt gate has two precise input states: below 1.5V the input is logic 0 "
                   "and above 1.5V it is logic 1. It is recognised by the hysteresis symbol "
                   "drawn inside the gate."),
    QStringLiteral("Besides its precise timing the Schmitt gate switches over faster. The "
                   "Darlington transistor's high input impedance lets it connect straight to a "
                   "gate output without drawing excessive current."),
    QStringLiteral("The Darlington output has a low impedance, so it can drive high-current "
                   "loads such as the sounder directly. Its symbol shows two NPN transistors in "
                   "one package."),
};

// The second paragraph states the problem of a direct connection and the third answers it with R1
// and R2, so the two must stay in this order. The last gives the opposite limit, too much base
// drive.
inline const QStringList TransistorDriver{
    QStringLiteral("A load is driven from a gate output through a transistor. The NAND gate's "
                   "output is either HIGH or LOW, and the supply rail sets the voltage of the "
                   "high output."),
    QStringLiteral("A transistor joined straight to the gate output would conduct heavily "
                   "whenever the output is high, and with the small resistance of the relay "
                   "coil an excessive collector current would flow."),
    QStringLiteral("R1 and R2 form a voltage divider that suits both the loading of the gate's "
                   "output and the lower voltage the transistor's base needs."),
    QStringLiteral("Over-driving the base saturates the transistor and lengthens its turn-off "
                   "time, because the carriers stored in the base region take time to leak "
                   "away."),
};

// The 0.6V in the third paragraph is what lets T1 act as the switch in the fourth. T1 has its own
// +5V supply, so a CMOS high of 12V, for example, still gives an output within 0V to 5V.
inline const QStringList CmosToTtl{
    QStringLiteral("Logic families can be joined when the input voltage one needs and the "
                   "current it loads the previous stage with suit that stage's output."),
    QStringLiteral("There are also logic packages made especially for interfacing one family to "
                   "another."),
    QStringLiteral("A bipolar transistor conducts once its base-emitter voltage is slightly more "
                   "than 0.6V, which makes base current flow."),
    QStringLiteral("With a CMOS supply Vdd, logic 1 is any voltage from 3V to 15V, so T1 must be "
                   "on above 3V and off below it. Supplied at +5V, T1 switches its output "
                   "between 0V and 5V, the TTL levels 0 and 1."),
};

// The inverter rule in the second paragraph is applied twice afterwards, once for each half of the
// cycle. The 1.5V threshold is also quoted in BufferStage, so a change to one needs the same
// change in the other.
inline const QStringList ClockPulses{
    QStringLiteral("Microprocessor circuits time their work with clock pulses. The circuit shown "
                   "is one of the simplest sources of accurate pulses."),
    QStringLiteral("The gate is a Schmitt trigger inverter: logic 0 at its input gives logic 1 at "
                   "its output."),
    QStringLiteral("At switch-on C1 charges through R1. At 1.5V, the gate's threshold, the input "
                   "reads logic 1, the output goes to logic 0 and the capacitor discharges "
                   "through R1."),
    QStringLiteral("Below 1.5V the input reads logic 0 again and the cycle repeats, so R1 and C1 "
                   "set the number of pulses each second."),
};

} // namespace LogicInterfacingNotes
