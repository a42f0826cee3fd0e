// The topic notes of the basic electronics window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace BasicElectronicsNotes {

// Holds the fixed explanatory prose for the basic electronics sub-topics, one list for each, with
// each element a paragraph. Adjacent literals inside one QStringLiteral join into a single string,
// so a line break in the source is no break in the text, and the space that ends a piece must stay
// or two words run together. A comma between QStringLiteral calls starts a new paragraph. The
// lists are inline const, so files that include the header share one object. They are filled
// during start-up, so a static initialiser in another file must not rely on them.
inline const QStringList CircuitVoltages{
    QStringLiteral("When calculating a voltage, in this case a DC voltage, we are finding the "
                   "potential difference across a device: the difference in electrical "
                   "pressure between its two ends. A voltmeter connected across R1 or across "
                   "the lamp reads that difference."),
    QStringLiteral("The components shown are in what is called a series circuit: the same "
                   "current flows through the battery, R1 and the lamp in turn. Break the "
                   "loop anywhere and it becomes an open circuit, in which no current flows "
                   "and the lamp goes out."),
    QStringLiteral(
        "This simple circuit provides the opportunity to work out the current from the battery "
        "voltage and the total resistance, and then the voltage across each component by Ohm's "
        "Law. Kirchhoff's Voltage Law says the voltages across R1 and the lamp add up to the "
        "battery voltage. Found by dividing the sum of the voltages by the sum of the resistances, "
        "the current is the same in every part of the loop."),
    QStringLiteral("Note: the polarity of the voltage. The end of a component nearer the "
                   "battery's positive terminal is positive. Connect the meter's red lead to "
                   "the positive end and its black lead to the negative end.")};

// The last paragraph follows from the divider rule. With 6V across an R1 of 10 ohms and a lamp of
// 20 ohms the current is 6 / 30 = 0.2A and the lamp has 4V. Raise R1 to 40 ohms and the current
// falls to 0.1A, leaving the lamp 2V and R1 4V.
inline const QStringList MeasuringCircuit{
    QStringLiteral("The electric current which flows through a circuit is the rate of flow of "
                   "charge past a point: one ampere is one coulomb of charge each second."),
    QStringLiteral("An ammeter is used to measure current flow. The circuit is broken and the "
                   "ammeter inserted into the current path, so that all of the current flows "
                   "through the meter. A voltmeter is connected across a component, without "
                   "breaking the circuit."),
    QStringLiteral("The current can also be calculated using the formula for Ohm's Law. It is "
                   "the battery voltage divided by the total resistance, and it is the same "
                   "wherever the ammeter is placed in the loop."),
    QStringLiteral("As the value of R1 is increased the current falls, so the voltage across "
                   "the lamp falls and it glows less brightly, while more of the battery "
                   "voltage is dropped across R1.")};

// The second paragraph depends on the output being unloaded. With 6.3V across the default 47 ohm
// track and the wiper halfway, the open output is 3.15V. A 23.5 ohm load in parallel with the
// lower 23.5 ohms makes 11.75 ohms, and the output drops to 6.3 x 11.75 / 35.25 = 2.1V.
inline const QStringList VariableResistance{
    QStringLiteral("A variable resistor (known as a potentiometer) has a track with a sliding "
                   "contact, the wiper. Connected across a battery it is a potential divider: "
                   "the voltage between the wiper and the bottom of the track is a fraction "
                   "of the battery voltage."),
    QStringLiteral("Is the output voltage proportional to the slider position? The answer "
                   "should be yes, but only while the output is open-circuit. A load "
                   "connected across the output is in parallel with the lower part of the "
                   "track and pulls the output down."),
    QStringLiteral("Variable resistors are commonly found as volume controls in amplifiers, "
                   "as attenuators, and as preset adjustments in circuits that must be set up "
                   "after they are built."),
    QStringLiteral("There are two types of potentiometer: linear, whose resistance changes "
                   "evenly along the track, and logarithmic, whose resistance changes slowly "
                   "at one end and quickly at the other, to suit the ear in volume "
                   "controls.")};

// The series resistors of the Values struct illustrate the rule: 25 + 1000 + 5000 = 6025 ohms,
// more than the largest alone. The last paragraph limits the rule to quantities in phase, so it
// must stay with the first two.
inline const QStringList AddingPositive{
    QStringLiteral("When the numbers to be added are all positive the total is simply their "
                   "sum, and it is larger than any one of them."),
    QStringLiteral("An example is when adding resistor values in series: the total resistance "
                   "is the sum of the individual resistances."),
    QStringLiteral("Voltages and currents, as we shall see later, can only be added directly "
                   "like this when they are in phase; in AC circuits their phase must be "
                   "taken into account.")};

// The text names the currents -I1, -I2 and -I3, while the Values struct stores them as positive
// numbers. The minus signs therefore belong to the sum: with the defaults, (-0.02) + (-0.03) +
// (-0.04) = -0.09A.
inline const QStringList AddingNegative{
    QStringLiteral("A negative current is simply a way of saying that the current flows in "
                   "the opposite direction to the one taken as positive."),
    QStringLiteral("When -I1, -I2 and -I3 are added together at point X the total is a larger "
                   "negative current: all three flow away from the point in the same "
                   "direction."),
    QStringLiteral("Normally its good practice to include brackets around negative numbers, "
                   "so that the minus sign of the number is not mistaken for a subtraction."),
    QStringLiteral("It's useful to remember that a minus added to a minus gives a larger "
                   "minus: (-2) + (-3) = (-5).")};

// With the default V1 of 20 and V2 of -50 the total is 20 + (-50) = -30V, which has the sign of
// the larger voltage. In the other half cycle both signs turn over, -20 + 50 = 30V, so the
// resultant reverses as the third paragraph says.
inline const QStringList AddingSigned{
    QStringLiteral("Positive and negative voltages developed across a circuit tend to cancel "
                   "each other: the total takes the sign of the greater of the two."),
    QStringLiteral("Adding positive and negative numbers is common in AC circuits, where a "
                   "negative sign shows a voltage in opposite phase to the reference."),
    QStringLiteral("During the first half of the waveform the total has the sign of the "
                   "larger voltage; in the second half cycle both voltages reverse and so "
                   "does the resultant.")};

// The result here is a magnitude, the larger current less the smaller, so it is not negative
// whichever way round the two are. With the defaults I1 = 0.02 and I2 = 0.03 it is 0.01A, flowing
// the way I2 flows. Equal currents leave nothing.
inline const QStringList AlgebraicCurrents{
    QStringLiteral("Currents can be made to flow in both directions through a resistor at "
                   "once, from two different sources."),
    QStringLiteral("Some electrons moving from left to right and others from right to left "
                   "cancel each other's effect: opposite flows cancel."),
    QStringLiteral("The resultant current being I1 - I2 or I2 - I1, whichever is the "
                   "greater, flows in the direction of the larger current."),
    QStringLiteral("You will note the sign is not included in the final result: the size of "
                   "the current through R is what matters, its direction is shown by the "
                   "arrows.")};

// The +20V and -50V in the first paragraph equal the defaults of V1 and V2, but they are plain
// text and do not follow those values. The answer to that question is 20 - (-50) = 70V. The
// network example uses figures of its own, 20V and -11V, which give 31V.
inline const QStringList SubtractingVoltages{
    QStringLiteral("As an example of subtracting a negative value from a positive. Take a "
                   "point at +20V and another at -50V: what is the voltage between them?"),
    QStringLiteral("Consider a series resistor network with one end at 20V and the other at "
                   "-11V, with 0V somewhere between: what voltage would a meter read across "
                   "the whole network?"),
    QStringLiteral("The rule for subtracting a negative value is to change its sign and add: "
                   "20 - (-11) is the same as 20 + 11 = 31."),
    QStringLiteral("When calculating the voltage or potential difference between two points, "
                   "ignore the sign of the final answer: it only tells which point is the "
                   "more positive.")};

// The sign change applies to n2 alone, and n1 keeps its minus. For n1 = 5 and n2 = 2, (-5) - (-2)
// becomes (-5) + 2 = -3. The result turns positive when n2 is the larger: (-2) - (-5) = 3.
inline const QStringList SubtractingCurrents{
    QStringLiteral("Calculations in electronics often involve negative numbers. Subtracting "
                   "one negative current from another is one of them."),
    QStringLiteral("Remember that a negative value is usually a quantity in the opposite "
                   "direction or, in AC circuits, of the opposite phase."),
    QStringLiteral("This calculation can be made easier by changing the sign of n2 and "
                   "adding: (-n1) - (-n2) is the same as (-n1) + n2.")};

} // namespace BasicElectronicsNotes
