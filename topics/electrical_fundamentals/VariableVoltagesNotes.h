// The topic notes of the variable voltages window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace VariableVoltagesNotes {

// A comma between QStringLiteral calls starts a new paragraph, while adjacent quoted pieces inside
// one call join into a single string, so each piece keeps its own trailing space. The text quotes
// no figure and so holds for any BatteryVoltage.
inline const QStringList DcVoltage{
    QStringLiteral("DC voltages are constant over time. They come from a battery "
                   "or from a regulated power supply."),
    QStringLiteral("In practice the lamp would glow brighter at a higher voltage, "
                   "but its light stays steady.")};

// Mark and space are named here for a wave whose two times need not be equal, since they follow
// how the switch is worked.
inline const QStringList SwitchingDcVoltage{
    QStringLiteral("A switch causes the lamp to light while it is closed: it "
                   "switches the applied voltage on and off."),
    QStringLiteral("In a practical circuit the ON-OFF periods would vary with "
                   "the way the switch is worked."),
    QStringLiteral("The output has what is commonly called a square-wave-form. "
                   "The time it is high is its mark, the time it is low its "
                   "space.")};

// The divider ratio is the wiper's share of the track: with 6V across 47 ohms, an unloaded wiper
// at 23.5 ohms gives 3V.
inline const QStringList VariableDcVoltage{
    QStringLiteral("By introducing a variable resistor across our battery the "
                   "output can be varied slowly rather than switched."),
    QStringLiteral("You will probably by now see the variable resistor as a "
                   "voltage divider circuit, its ratio set by the slider."),
    QStringLiteral("Variable resistors can be linear, the resistance changing "
                   "evenly along the track, or logarithmic."),
    QStringLiteral("Logarithmic resistors are less common now; they served as "
                   "volume controls, a job now done by DC-controlled "
                   "circuits.")};

// The closing question is left for the reader. Equal batteries put 0V at the middle of a linear
// track; with 9V above and 6V below, it moves to 6/15, or 40%, of the way up from the negative
// end.
inline const QStringList AlternatingDcVoltage{
    QStringLiteral("Again a variable resistor is used to simulate an AC waveform. "
                   "The output swings above and below 0V, limited by the "
                   "batteries."),
    QStringLiteral("Note the polarity of the batteries. What would happen if "
                   "their voltages were not equal?")};

} // namespace VariableVoltagesNotes
