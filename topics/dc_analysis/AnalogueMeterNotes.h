// The topic notes of the analogue multimeter window, one list of paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace AnalogueMeterNotes {

// The worked example is fixed text that rests on the defaults in AnalogueMeter::Values: range 100,
// ra 1000 and fsdCurrent 0.0001. They give 100 ÷ 0.0001 = 1M in total, less the coil's 1k, so
// 999k. Change a default and this paragraph has to change with it. Each literal piece keeps its
// trailing space because the compiler joins the pieces with nothing between them.
inline const QStringList Voltmeter{
    QStringLiteral("A resistor in series with the meter movement limits the coil current to the "
                   "full-scale deflection (FSD) current, so that the movement can measure much "
                   "larger voltages."),
    QStringLiteral("The circuit in the lower half of the picture has four ranges: 1V, 10V, 100V "
                   "and 1kV. In practice these are positions of a range switch on one input."),
    QStringLiteral("Each series resistor comes from the formula shown. Try other ranges and "
                   "other movements."),
    QStringLiteral("Example: 50V measured on the 100V range with the default movement. The "
                   "total resistance is 999k + 1k = 1M, so the current is 50 ÷ 1,000,000 = "
                   "50µA, half of full scale. Rm + Ra always equals the range divided by the FSD "
                   "current."),
};

// With the default values the coil drops 0.0001 × 1000 = 100mV at full scale. On the 10mA range
// the shunt carries the other 9.9mA, so it is 0.1 ÷ 0.0099, about 10.1 ohms. The range has to lie
// above the FSD current: if they were equal, no current would be left for the shunt and no finite
// value would fit.
inline const QStringList Ammeter{
    QStringLiteral("Meter movements are rated in µA at full scale. Larger currents need a shunt "
                   "resistor in parallel with the coil, found from the formula given."),
    QStringLiteral("The current through coil and shunt develops a voltage between points A and "
                   "B. The coil current is that voltage ÷ the coil resistance, the shunt "
                   "current that voltage ÷ the shunt resistance, and their sum is the measured "
                   "current I."),
    QStringLiteral("Switching to the right current range changes the shunt, so that the FSD "
                   "current is never exceeded."),
    QStringLiteral("The shunt value is inversely proportional to the current range."),
};

// The scale runs backwards: shorted leads give full-scale current, which is read as zero ohms, and
// open leads give none. A resistor equal to Rm + Ra halves the current and so reads at mid-scale.
inline const QStringList Ohmmeter{
    QStringLiteral("Before measuring, RV1 is set so that the needle reads zero with the leads "
                   "shorted, which makes up for the battery ageing. After that the circuit is "
                   "that of voltage measurement, and only the multiplier Rm for each ohms range "
                   "has to be found."),
    QStringLiteral("The maximum (FSD) current is set by the meter movement's resistance."),
    QStringLiteral("A resistor across the input terminals is in series with Rm and Ra: it "
                   "reduces the current, and the needle moves to the left, where its value is "
                   "read."),
    QStringLiteral("Low resistances need a range of Rm values so as not to exceed FSD, high ones "
                   "a larger battery voltage. The Wheatstone bridge, covered later, is a better "
                   "way."),
};

// Taking the supply as the range fixes the meter's resistance at supply × ohms per volt. The
// defaults give 100 × 10,000 = 1M, which pulls a 15k R2 down to about 14.78k; at 20,000 ohms per
// volt it would be 2M and about 14.89k.
inline const QStringList Loading{
    QStringLiteral("A voltmeter across part of a circuit puts its own resistance in parallel "
                   "with it. A voltage divider shows the effect."),
    QStringLiteral("A meter's sensitivity is given in ohms per volt: the higher the better. A "
                   "good meter has 20,000 ohms per volt."),
    QStringLiteral("In practice a range would be chosen; here the applied DC voltage is used as "
                   "the range. Vary the supply, R2 and the sensitivity to see that a higher "
                   "sensitivity loads the circuit less."),
    QStringLiteral("A digital meter's input resistance of several megohms, from its field-effect "
                   "transistor input, makes the effect negligible."),
};

// The 500mV overload is the 600mV clamp less the 100mV full-scale drop. Across the default 1000
// ohm coil, 600mV drives 600µA, six times full scale. The 0.0001 and 1000 are written out here, so
// they must be kept in step with the defaults of fsdCurrent and ra.
inline const QStringList Protection{
    QStringLiteral("The fine wire of the coil is easily destroyed by too much current. Two "
                   "back-to-back diodes across the movement protect it."),
    QStringLiteral("The diodes clamp excursions to ±0.6V. At full scale the movement has "
                   "0.0001 × 1000 = 100mV across it by Ohm's law, which the correct range "
                   "never exceeds."),
    QStringLiteral("The diodes conduct when Rm is too low for the voltage: on an AC waveform D1 "
                   "and D2 clamp the positive and negative half-cycles at 600mV."),
    QStringLiteral("Likewise an overloading DC voltage of either polarity (±) makes one diode "
                   "conduct. Beyond 100mV the needle is hard over, so the coil must stand the "
                   "current of a 500mV overload."),
};

} // namespace AnalogueMeterNotes
