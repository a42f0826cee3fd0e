// The topic notes of the component testing window.
#pragma once

#include <QString>
#include <QStringList>

namespace ComponentTestingNotes {

// Being inline, each list is one object shared by every source file that includes this header; a
// plain const would give each file its own copy. Each entry is a separate note. The pieces inside
// one QStringLiteral are joined at compile time with nothing between them, so every piece but the
// last must end in a space or two words run together. The methods described are the three panels
// of TestResistors; with equal resistors on a 10 V supply, the comparison reads 5 V across each.
inline const QStringList Resistors{
    QStringLiteral("A resistor has only one parameter to test: its value. Its power rating and "
                   "its type are matters of design. Measuring it directly with a calibrated "
                   "ohmmeter is the easiest test; avoid measuring it in circuit, except for very "
                   "low values, because parallel paths through the rest of the circuit give "
                   "false readings."),
    QStringLiteral("Wherever both the voltage across a resistor and the current through it can "
                   "be found, Ohm's law gives its resistance. A third method compares the "
                   "resistor with a standard component in series with it: equal resistors "
                   "develop equal voltages, which makes the method suit finding matched pairs."),
    QStringLiteral("Given adequate margins, resistors rarely fail by themselves. Overstressed, "
                   "a resistor overheats, its value falls, more current flows and it finally "
                   "burns out. A resistor never fails as a short circuit."),
    QStringLiteral("The usual cause of an overheated resistor is a semiconductor that has gone "
                   "short circuit. The resistor then acts as a fuse: it goes open circuit and "
                   "removes the supply from the rest of the circuit."),
};

// The entries follow the panels of TestCapacitors, so a changed drawing needs its note changed
// too. The meter's method is C = 1 / (2 pi f Xc): at the 1 kHz drawn there, a reactance of about
// 159 ohms means 1 uF. In the short-circuit test on 12 V, R starts with the full 12 V, has about
// 4.4 V after one RC and under 0.1 V after five. The last note's advice keeps RC long: 1 uF needs
// 1 megohm for the one second that 10 uF reaches with 100 kilohms.
inline const QStringList Capacitors{
    QStringLiteral("In theory a capacitor keeps its value, although electrolytic capacitors dry "
                   "out with age. Capacitors can go short circuit (S/C) or open circuit (O/C), "
                   "so tests are confined to these faults, and the markings do not rub off. "
                   "Many digital multimeters have capacitance ranges: they apply a constant "
                   "frequency and compute the capacitance from the reactance they measure."),
    QStringLiteral("A S/C is confirmed with a resistor in series with the capacitor across a "
                   "fixed voltage: the voltage across R starts high and falls almost to zero as "
                   "C charges, while a voltage that stays high means a S/C. Test at the working "
                   "voltage, because a dielectric may break down only under load."),
    QStringLiteral("The probe-adjust terminal of an oscilloscope gives a square wave of fixed "
                   "frequency for a quick O/C test. Some capacitor values integrate the wave so "
                   "that the trace is no longer square, but the test still shows an O/C."),
    QStringLiteral("An analogue meter shows the voltage across a capacitor as it charges and "
                   "discharges. This needs a long RC time constant, so increase R when testing "
                   "small capacitors."),
};

// The second entry sets the polarity rule that the SCR and transistor notes also rely on: on its
// ohms ranges an analogue meter has its positive voltage on the negative lead. Change it in all
// three lists or they contradict each other. The multiplication sign is outside ASCII, so this
// file must stay in the encoding the compiler reads it in, or the range is shown garbled.
inline const QStringList Diodes{
    QStringLiteral(
        "Diodes can be tested with an analogue multimeter on its ×100 ohms range. Digital meters "
        "give a less comparative indication, although some have a diode test position."),
    QStringLiteral("A junction must be biased into its operating region, above 0.6 V for silicon, "
                   "before it conducts. On its ohms ranges an analogue meter supplies the current "
                   "itself, and the positive voltage is on its negative lead, so that the needle "
                   "moves the same way as on the other ranges."),
    QStringLiteral("The resistance values shown are typical of a general-purpose diode. "
                   "Catalogues range from small signal diodes to rectifiers carrying several "
                   "amperes with a high peak inverse voltage (PIV)."),
    QStringLiteral("Compare the forward, reverse and leakage readings with those of a diode "
                   "known to be good."),
};

// The "(+)" after "negative terminal" is deliberate: the terminal is marked negative but carries
// the meter's positive voltage, which is what a gate pulse needs to turn the SCR on. The first two
// entries belong together, since the gate can only start conduction and removing the anode supply
// is what ends it.
inline const QStringList Scr{
    QStringLiteral("The silicon controlled rectifier (SCR, or thyristor) is a diode with a gate. "
                   "Across the meter prods it first reads open circuit. Briefly touching the "
                   "meter's negative terminal (+) to the gate simulates a gating pulse, and the "
                   "SCR conducts heavily; from then on the gate has no further effect."),
    QStringLiteral("Removing the anode supply voltage unlatches the SCR."),
    QStringLiteral("SCRs are heavy-duty devices, and this test may not reveal a faulty device "
                   "or one that breaks down under load. The usual faults are a short or an open "
                   "circuit; a full test needs the conditions of a load."),
    QStringLiteral("A car battery with a headlamp bulb makes an ideal, safe load that draws "
                   "enough current. Keep within the device's ratings and fit heat sinks "
                   "where they are needed."),
};

// The gain in the third entry is a plain ratio, so both currents must be in the same unit: 10 mA
// of collector current for 0.05 mA of base current gives 200. The readings described hold for NPN
// only; a PNP device needs the probes reversed, as the second entry says.
inline const QStringList NpnTransistor{
    QStringLiteral("A bipolar transistor can be tested as two PN junctions back to back, each "
                   "measured like a diode. Values vary widely between types, so compare the "
                   "readings with those of a good device of the same type."),
    QStringLiteral("The results shown are for an NPN transistor: reverse the probes for a PNP "
                   "one. One further test finds a collector-emitter short circuit; an open "
                   "collector-emitter shows in the other tests. Junctions of high resistance or "
                   "leaky junctions are hard to trace."),
    QStringLiteral("The DC current gain (HFE) of a transistor varies from its data-book value, so "
                   "comparing the collector current with the base current (collector current ÷ "
                   "base current) confirms the device. Many digital meters include this test."),
    QStringLiteral("Under AC conditions, negative feedback compensates for variations in gain."),
};

// Here "(-)" is the marking on the meter's terminal, not its polarity, in line with the diode
// notes. The test finds the base because it is the lead common to both junctions: it conducts to
// each of the other two with the same probe on it, the positive one for NPN and the negative one
// for PNP.
inline const QStringList TransistorTypes{
    QStringLiteral("Draw the diode model of each transistor type and add the meter's "
                   "connections with their polarity: on most analogue meters the (-) terminal "
                   "is positive. A digital meter is unsuitable, although newer ones include a "
                   "transistor tester."),
    QStringLiteral("The arrow of a diode points in the direction of conventional current: the "
                   "anode must be more positive than the cathode for forward bias."),
    QStringLiteral(
        "The test shows whether a transistor is NPN or PNP and which lead is its base, but not "
        "which of the others is which. Reversing the collector and emitter of a small-signal "
        "transistor does no harm, because the bias resistors limit the current."),
    QStringLiteral("With the transistor's number known, catalogues give its full "
                   "data and ratings. Power transistors and some packages make the connections "
                   "clear: the collector on the case, or a tag beside the emitter."),
};

// The last two entries explain what ComponentTesting::DiodeProbe draws. There a period is always
// 100 units wide, so a longer rise shortens the fall, and the red mean line stands half the rise
// above the base line: a rise of 80 leaves a fall of 20 and puts the line at 40, while a rise of
// 20 puts it at 10.
inline const QStringList DiodeProbe{
    QStringLiteral("Without an oscilloscope, a diode probe indicates, and can measure, "
                   "repetitive signals of higher frequency."),
    QStringLiteral("It suits very high-voltage pulses that would overload normal instruments. "
                   "The AC ranges of a multimeter work alike, with full-wave rectifiers and "
                   "inductive smoothing, and suit only low-frequency sine waves such as the 50 Hz "
                   "mains, their scales reading RMS values."),
    QStringLiteral("The example is a triangular (saw-tooth) wave: the diode conducts on the rise "
                   "and charges the capacitor, is cut off on the fall, and the capacitor then "
                   "discharges through the resistance in parallel with it."),
    QStringLiteral(
        "The voltmeter shows the mean voltage of the capacitor: long ramp-up periods keep the "
        "capacitor charged, short ones let it discharge for longer. The RC time constant matters "
        "for a realistic average, and in practice 0.6 V is also lost across the diode."),
};

// The window acts out the third entry with timers, not with the 2 MHz clock: each tick of Timer1
// flips the Pulse lamp, so one full flash takes two ticks. The Memory lamp is lit with the single
// pulse and stays lit when Timer2 drops the gated levels to 0; only startLogicTest clears it. The
// partly lit lamps of the last entry have no counterpart in the drawing, where a lamp is either
// LampLit or LampUnlit.
inline const QStringList LogicProbe{
    QStringLiteral(
        "A logic probe is cheap test equipment that shows logic states. An LED alone can show a "
        "HIGH if the output can supply 10-20 mA, but cannot tell a LOW from an open circuit; the "
        "probe avoids this and, with its high input impedance, does not load the circuit."),
    QStringLiteral("The probe shows true high and low levels. It needs a connection across the "
                   "supply rails, and switches select TTL or CMOS levels."),
    QStringLiteral("The pulse facility checks a clock generator: its LED flashes about once a "
                   "second whatever the clock rate. The memory LED shows that a fast pulse was "
                   "caught. Some probes flash combinations of LEDs for rising or falling edges."),
    QStringLiteral("The HIGH and LOW LEDs are fully lit only while a level lasts; a changing "
                   "train of pulses lights either or both partly, the predominant level the "
                   "brighter."),
};

} // namespace ComponentTestingNotes
