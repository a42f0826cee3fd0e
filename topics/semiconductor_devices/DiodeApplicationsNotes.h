// The topic notes of the diode applications window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace DiodeApplicationsNotes {

// Adjacent string pieces inside one QStringLiteral join into a single paragraph and a comma starts
// the next, so a piece that is continued needs its trailing space. The range of 1.6V to 2V covers
// the 1.7V written in the logic LED's drawing.
inline const QStringList LogicLed{
    QStringLiteral("A light emitting diode (LED) is a PN junction that gives out light when it is "
                   "forward biased. LEDs are chosen for their brightness in daylight and for "
                   "their viewing angle."),
    QStringLiteral("The forward voltage drop is 1.6V to 2V, and more current gives more light. "
                   "Here the logic inverter puts 0V or 5V on the cathode to switch the LED on "
                   "and off, and R1 sets the current. The cathode is marked by a flat on the "
                   "body or by the shorter leg."),
    QStringLiteral("Bright LEDs come in many colours with 3mm and 5mm lenses. They can be pulsed, "
                   "the brightness then set by the mark-space ratio. The viewing angle is about "
                   "80 to 120 degrees and the recommended current 10 to 20mA."),
    QStringLiteral("Fixed 5V and 12V types have a resistor built in; they show a higher forward "
                   "resistance on a meter. Replacing one by a normal type without a resistor "
                   "destroys it.")};

// The 1.9V is also written in the battery LED's drawing, as Vf and on the arrow across a lit LED,
// so a change must reach both places. With a 6V battery and 20mA the rule gives (6 - 1.9) / 0.02 =
// 205 ohms.
inline const QStringList BatteryLed{
    QStringLiteral("Most LEDs need a series resistor and no more than about 2V across them. The "
                   "light comes from the recombination of the excess carriers that the bias "
                   "current brings."),
    QStringLiteral("In this demonstration the resistor limits the forward current and the LED "
                   "develops about 1.9V, so the resistor follows from the supply less 1.9V by "
                   "Ohm's law."),
    QStringLiteral("The forward current should stay below about 20mA for full brightness; data "
                   "books and catalogues give the figures for each type."),
    QStringLiteral("On an AC supply a rectifier diode in series protects the LED, whose reverse "
                   "voltage rating is low, typically 5V.")};

// The phase can be followed in the drawn circuit: a 1 at the inverter's input pulls the LED's
// cathode low, the LED lights, the transistor conducts and its collector falls, so the output is
// the opposite of the data.
inline const QStringList OptoCoupler{
    QStringLiteral("Heat or light excites the current carriers of a semiconductor. An opto "
                   "coupler is an LED and a transistor without a base connection in one "
                   "package."),
    QStringLiteral("The LED's light makes the transistor conduct. Note the phase of the pulses "
                   "and the logic inverter that provides the LED's drive."),
    QStringLiteral("Infrared LEDs in optical communications work with a reverse biased photodiode "
                   "detector, whose small current must be amplified."),
    QStringLiteral("Opto couplers also serve analogue applications, and withstand several "
                   "thousand volts between input and output, which suits them to electrical "
                   "isolation.")};

// The text is fixed and does not follow the kept count. takeCountRequests holds that count between
// 0 and DiodeDecimalPointCount, so a change of the display's range also needs the second paragraph
// changed by hand.
inline const QStringList SevenSegment{
    QStringLiteral("LEDs are packaged as arrays for particular functions, such as the seven "
                   "segment display, and digits can be stacked side by side."),
    QStringLiteral("The display counts 0 to 9 and has a decimal point; displays come with one to "
                   "four digits, and alphanumeric types can show hexadecimal characters."),
    QStringLiteral("The anodes or the cathodes are strapped together inside. Each diode needs its "
                   "own current limiting resistor: one common resistor is bad practice, because "
                   "the brightness changes with the number of segments lit."),
    QStringLiteral("Each LED needs 10 to 20mA, so displays are often pulsed and rely on the "
                   "persistence of vision.")};

// The disconnected diode and the de-energised coil spoken of here are conditions the reader sets
// with the two action buttons, through flipRelayState. The sub-topic has this one list for every
// combination, so the wording must hold for all of them.
inline const QStringList RelayDiode{
    QStringLiteral("Diodes protect circuits against the large voltage spikes that the back EMF of "
                   "an inductive circuit produces."),
    QStringLiteral("The oscilloscope shows the very large pulse when the diode is disconnected, "
                   "which could destroy transistors or integrated circuits unless it is "
                   "clamped."),
    QStringLiteral("The pulse is negative going, so when the coil is de-energised the back EMF "
                   "forward biases the diode, which absorbs the energy like a short circuit "
                   "across the load."),
    QStringLiteral("The diode's power rating must be large enough to dissipate this energy "
                   "without damage.")};

} // namespace DiodeApplicationsNotes
