// The topic notes of the simple DC circuits window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace SimpleDCNotes {

// The ammeter and the three voltmeters named here are those in the sub-topic's drawing. As a check
// on the last paragraph, 10 V across 100, 400 and 500 ohms drives 10 mA, and the drops of 1, 4 and
// 5 V add up to 10 V.
inline const QStringList SeriesResistors{
    QStringLiteral("In a practical circuit a multimeter can measure four quantities of a "
                   "three-resistor series circuit: the current, with the meter set as an "
                   "ammeter and placed in series, and the voltage drop across each of the "
                   "three resistors."),
    QStringLiteral("The current is a result of the applied voltage and the total series "
                   "resistance: it is the battery voltage divided by R1 + R2 + R3, and the "
                   "same current flows through every part of the loop."),
    QStringLiteral("Individual resistor voltage drops are found by Ohm's law, the current "
                   "times each resistance. Added together, the three drops equal the battery "
                   "voltage.")};

// An example of the inverse proportion: 6 V across 100 and 200 ohms gives 60 mA and 30 mA. Their
// sum of 90 mA is also 6 V over the equivalent 66.7 ohms. The closing question runs this
// backwards: total current times equivalent resistance.
inline const QStringList ParallelResistors{
    QStringLiteral("Shown are three components, a battery and two resistors, that make a "
                   "circuit whose voltages and currents are either known or can be "
                   "calculated."),
    QStringLiteral("Considering the current as conventional current, flowing from the "
                   "positive terminal, it divides between the two branches in inverse "
                   "proportion to the resistor values: the smaller resistor takes the larger "
                   "current."),
    QStringLiteral("Firstly we need to find the equivalent resistance of R1 and R2 in "
                   "parallel; the total current is the battery voltage divided by it. By "
                   "Kirchhoff's current law it is also the sum of the two branch currents."),
    QStringLiteral("As you can see there are several ways of solving the circuit. If only "
                   "the two resistors and the total current were known, how would you find "
                   "the battery voltage?")};

// With Rb a quarter of Ra, Rb is one part in five, so the answer to the question is a fifth of the
// supply, or 2 V from 10 V. The closing words "next sub-topic" depend on the loaded divider
// following this one in the window's table.
inline const QStringList PotentialDivider{
    QStringLiteral("A simple potential divider is two resistors in series across a battery. "
                   "The voltage at their junction holds steady while the current drawn from "
                   "it is small and varies little."),
    QStringLiteral("The voltage dropped across the lower resistor Rb is the output, set by "
                   "the ratio of Ra and Rb. What is the output when Rb is a quarter of Ra?"),
    QStringLiteral("The simple voltage divider is widely used to bias the base of a "
                   "transistor, setting its working point from the supply."),
    QStringLiteral("However, there are further considerations when the load current grows or "
                   "varies: the load is then in parallel with Rb and the output falls, as the "
                   "next sub-topic shows.")};

// The one-tenth rule in numbers: 10 V across two 1000 ohm resistors gives 5 V unloaded. A load of
// 10000 ohms makes Rx about 909 ohms and the output 4.76 V, while a load of 1000 ohms brings it
// down to 3.33 V.
inline const QStringList LoadedDivider{
    QStringLiteral("Loading the voltage divider puts RL in parallel with Rb; together they "
                   "make Rx, and the total current is the supply voltage divided by Ra + "
                   "Rx."),
    QStringLiteral("Load current Iout is the voltage at the junction, the output voltage, "
                   "divided by RL."),
    QStringLiteral("In practice the value of Rb is chosen to be about one tenth of the load, "
                   "so that the load changes the output voltage only a little."),
    QStringLiteral("Experiment with the values of Rb and RL and watch how the output voltage "
                   "changes as the load becomes comparable with Rb.")};

// The text leans on the drawing's labels and layout: S1, S2, T1 and T2, "to the right" and "below"
// must stay true if the picture is rearranged. The current asked for is the supply over one
// resistor, about 134 microamps for 6.3 V and 47 kilohms.
inline const QStringList PullUpDown{
    QStringLiteral("The use of pull up and pull down resistors is common in digital "
                   "circuits. Closing S1 pulls the lower end of Ra down to the zero rail, "
                   "and the output falls to 0V."),
    QStringLiteral("In the diagram to the right, closing S2 pulls the top of Rb up to the "
                   "supply, and the output rises to the supply voltage. With equal "
                   "resistors, what current flows in each circuit when its switch is "
                   "closed?"),
    QStringLiteral("S1 and S2 could be replaced by transistors, as shown below: Ra becomes "
                   "the collector load of T1 and Rb the emitter resistor of T2."),
    QStringLiteral("When a transistor is biased off it acts as an open switch; biased on, as "
                   "a closed one. T1 then pulls its output down and T2 pulls its output "
                   "up.")};

} // namespace SimpleDCNotes
