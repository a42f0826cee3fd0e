// The topic notes of the transistor theory window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace TransistorTheoryNotes {

// An inline const list is one object shared by all source files that include the header. It is
// filled during static initialisation, so another global's initialiser should not count on its
// contents. Adjacent quoted pieces join into one paragraph, and the space closing a piece keeps
// its last word apart from the next; a comma between literals starts a new paragraph.
inline const QStringList Construction{
    QStringLiteral("Bipolar transistors, NPN and PNP, use both electrons and holes as current "
                   "carriers. The NPN type is two PN junctions fused into one piece of "
                   "semiconductor."),
    QStringLiteral("Note the emitter arrow direction in the transistor symbol, this indicates the "
                   "direction of base emitter conventional current flow."),
    QStringLiteral("The transistor can be pictured as two back-to-back diodes: the base-emitter "
                   "junction forward biased, a low resistance path, and the collector-base "
                   "junction reverse biased, a high resistance path."),
    QStringLiteral("Two separate diodes will not act as a transistor: the junctions are fused and "
                   "the base is only a few microns wide, so that electrons pass from the emitter "
                   "through to the collector.")};

// The gain of 50 belongs to this example: 10 µA of base current gives 0.5 mA of collector current
// here, but 1 mA under the factor of 100 in OperatingConditions, so the two texts cannot share one
// figure.
inline const QStringList Principle{
    QStringLiteral("The transistor has two PN junctions. Increasing the base-emitter forward bias "
                   "forces more electrons from the emitter into the base region."),
    QStringLiteral("The base is about one micron thick: most electrons are drawn on through it by "
                   "the collector potential, so the small base current controls the much larger "
                   "collector current."),
    QStringLiteral("The example has a fixed current gain of 50. The gain, symbol hFE, is given in "
                   "data books and is set in manufacture.")};

// Worked with the defaults in Values, IC = 1 mA and IB = 10 µA: common emitter gain is 1 / 0.01 =
// 100, while common base gain is IC / (IC + IB) = 1 / 1.01, about 0.99, hence below 1.
inline const QStringList Configurations{
    QStringLiteral("There are three configurations. Common emitter has medium input and output "
                   "impedances, in kOhms, inverts the signal and is the usual amplifier. Common "
                   "base has a current gain below 1, a low input and a high output impedance, "
                   "and does not invert."),
    QStringLiteral("Common collector, the emitter follower, has a high input and a low output "
                   "impedance and does not invert."),
    QStringLiteral("The current gains hFE, hFB and hFC (the common connection E, B or C) are set "
                   "by the manufacturer, typically 50 to 1000.")};

// For 12 V across a 3.3 kOhm Rc, the collector current cannot pass 12 / 3300 = 3.6 mA, so with a
// gain of 100 a base current above about 36 µA saturates the transistor. Half the voltage needs
// about 1.8 mA, or 18 µA into the base.
inline const QStringList OperatingConditions{
    QStringLiteral("The collector current is 100 times the base current. Too much base current, "
                   "or too large a collector resistor, would in theory pull the collector below "
                   "zero volts: the transistor saturates."),
    QStringLiteral("The design aim is to choose Rb and Rc so that Vc is about half the combined "
                   "battery voltage."),
    QStringLiteral("The batteries in series set the bias and the base is clamped at 0.6V. More "
                   "base current gives more collector current and a lower collector voltage."),
    QStringLiteral("The emitter carries both IB and IC.")};

// The × sign here, like the other non-ASCII characters in these lists, comes through intact only
// if the compiler reads the source in the encoding it is saved in. The leading space of the last
// piece separates the sign from Rc.
inline const QStringList Switch{
    QStringLiteral("Used as a current switch, the transistor is either fully ON, passing the "
                   "maximum collector current, or OFF, ideally passing no current."),
    QStringLiteral("Raising the base current saturates the transistor: the collector volts fall "
                   "to the value across its ON resistance, the current being set by Rc. With the "
                   "switch open the collector volts rise to the applied voltage less the "
                   "transistor leakage current ×"
                   " Rc."),
    QStringLiteral("The transistor is then either saturated or cut-off and therefore operates as a "
                   "current switch.")};

// The ±6V limit is fixed wording that matches a 12 V supply with the collector resting at half of
// it; it does not follow a changed supply. Values' 0.15 V input and gain of 100 would ask for 15
// V, well past that limit.
inline const QStringList SignalAmplifier{
    QStringLiteral("The common emitter stage amplifies the small AC input signal. The output "
                   "voltage (input volts × Av) is as a result of the alternating collector "
                   "current in R2. The output signal voltage is at 180° phase inversion to that "
                   "at the input."),
    QStringLiteral("Over driving the input (>100mV) will cause the output voltage to be cut-off "
                   "to ±6V as the collector current saturates on the positive waveform excursion "
                   "and clipping occurs on the negative."),
    QStringLiteral("The AC current gain hfe is close to the DC gain hFE: the AC collector current "
                   "over the AC base current, usually taken from peak-to-peak values."),
    QStringLiteral("The base bias comes from the current in R1. A silicon base-emitter junction "
                   "never exceeds about 0.6V, so a larger input distorts the output.")};

// The suffix keeps this list and AcAmplifierNotes distinct from the methods DcAmplifier and
// AcAmplifier of TransistorTheory, which would hide lists of the same name in unqualified lookup.
// For 12 V and 5 mA, VC is 8 V, so RC drops 4 V (about 800 ohms) and RE, half of it, 2 V. R1
// carries R2's 10 × IB plus the base's own IB, hence 11.
inline const QStringList DcAmplifierNotes{
    QStringLiteral("The quiescent collector current must be set first. VC is chosen as two "
                   "thirds of Vcc."),
    QStringLiteral("RC and RE have a 2 : 1 ratio, and the current in R2 is about 10 times IB. "
                   "Therefore IR1 = IB × 11."),
    QStringLiteral("All the component values then follow from the supply voltage and the emitter "
                   "current."),
    QStringLiteral("Textbook common emitter amplifiers share these relationships.")};

// The reactance is 1 / (2πfC). At 3 kHz, 1 µF gives about 53 ohms, 10 µF about 5.3 ohms and 100 µF
// about 0.5 ohm, which is why the text allows for some reactance yet treats the capacitors as
// short circuits.
inline const QStringList AcAmplifierNotes{
    QStringLiteral("Cin and Cout isolate the DC levels and are short circuits to AC, though they "
                   "have some reactance at the input frequency."),
    QStringLiteral("The reactance of CE, in parallel with RE, grounds the emitter to AC and "
                   "removes the signal feedback."),
    QStringLiteral("This changes the slope of the AC load line and the AC gain of the stage.")};

// Taking Values' 1.5 V and 2 mA at the input and 12 V and 5 mA at the output, hi is 1.5 / 0.002 =
// 750 ohms, hf is 5 / 2 = 2.5 and ho is 0.005 / 12, about 417 µS.
inline const QStringList TwoPort{
    QStringLiteral("The amplifier is modelled as a two-port device with hybrid (h) parameters. "
                   "For hi and hf the output is an AC short circuit; for ho and hr the input is "
                   "open to AC."),
    QStringLiteral("The subscripts are i (input), f (forward), o (output) and r (reverse), and a "
                   "second letter gives the configuration (hie, hfc, hib). Lower case letters "
                   "mean AC conditions."),
    QStringLiteral("The input resistance follows from AC Ohm's Law, the output from its "
                   "reciprocal: a conductance in Siemens."),
    QStringLiteral("The AC current gain is the ratio of output to input current; the reverse "
                   "transfer ratio is considered later.")};

// These paragraphs rely on the h subscripts explained in TwoPort. Ignoring 1/hoe works while it is
// far above the load: 50 kOhms across 2.2 kOhms gives about 2.1 kOhms, a change of some 4%.
inline const QStringList Hybrid{
    QStringLiteral("The four h-parameters form the equivalent circuit. The voltage hreVce is fed "
                   "back in series with the input resistance."),
    QStringLiteral("The overlapping circles are a current generator of Ib × hfe."),
    QStringLiteral("hre is usually small enough, and 1/hoe large enough, to be ignored, which "
                   "gives the simplified circuit."),
    QStringLiteral("At this stage we have not yet considered the effect of any external "
                   "components.")};

// R1 counts as parallel to R2 because the supply rails are joined for AC: 56 kOhms and 12 kOhms
// make about 9.9 kOhms. With Rout 3.3 kOhms and RL 2.2 kOhms, R'L is 1.32 kOhms, and RL receives
// R'L / RL = 0.6 of the generator's current.
inline const QStringList Equivalent{
    QStringLiteral("In the equivalent common emitter circuit the capacitors are AC short "
                   "circuits: Cin and Cout are ignored and Ce shorts out Re."),
    QStringLiteral("There will also be a large capacitance associated with the power supply which "
                   "to AC means the supply rails are connected together."),
    QStringLiteral("The input resistance is R1, R2 and the transistor input resistance in "
                   "parallel; the collector load is Rout in parallel with RL, symbol R'L."),
    QStringLiteral("The current gain is a result of the hfe value of the transistor and the "
                   "relationship between the values for R'L and RL.")};

} // namespace TransistorTheoryNotes
