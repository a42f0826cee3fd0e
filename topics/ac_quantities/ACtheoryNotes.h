// The topic notes of the AC theory window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace ACtheoryNotes {

// Each list entry is one paragraph, and the quoted fragments inside it are joined as they stand,
// so the space that ends a fragment keeps two words apart at the join. The lists are inline so
// that several sources can include this header and share one object. With the window's default
// values, 50 V over 1500 ohms gives 33.3 mA; a reactance of 1500 ohms would give the same figure.
inline const QStringList OhmsLaw{
    QStringLiteral("Ohm's Law can also be applied to AC circuits. AC voltage and current change "
                   "continually: from zero at the start of the cycle they rise to a positive "
                   "peak at 90°, fall back to zero and then do the same in the negative "
                   "direction."),
    QStringLiteral("It is therefore only possible to calculate instantaneous values, so peak or "
                   "RMS values are normally used."),
    QStringLiteral("The AC resistance of capacitors and inductors is called reactance and is "
                   "measured in ohms. Capacitive reactance falls and inductive reactance rises "
                   "as the frequency rises."),
    QStringLiteral("Once the reactance is calculated for the applied frequency it goes into the "
                   "formula just as a resistance would. Resistance and reactance together make "
                   "the impedance, symbol Z."),
};

// The window's default currents show why plain addition fails: 8.2 mA and 12.5 mA at 60° apart
// combine to about 18.1 mA, not 20.7 mA. The resultant stands about 23° from the larger current
// and 37° from the smaller, which is the leaning the second paragraph describes.
inline const QStringList CombiningCurrents{
    QStringLiteral("When two or more currents flow in a DC circuit they simply add or subtract. "
                   "The branch currents of a parallel AC circuit, however, stand at phase angles "
                   "set by its capacitive and inductive elements."),
    QStringLiteral("One way the resultant can be found is graphically, by adding the "
                   "instantaneous values of A and B along the waveform. The phase of the "
                   "resultant leans toward the current that contributes most."),
    QStringLiteral("Phase differences greater than 90° arise in practical circuits but are not "
                   "treated here."),
    QStringLiteral("The use of phasors is another approach: see the phasor diagrams topic."),
};

// The wording covers R, C and L together, so it does not depend on which element is being shown.
// At 30° of the voltage wave the voltage and the resistor current are at 0.5 of their peaks, the
// capacitor current at 0.87 and the inductor current at -0.87.
inline const QStringList VoltageAndCurrent{
    QStringLiteral("For the parallel AC circuit the voltage is common to the R, C and L "
                   "branches, while each branch current has the phase angle of its element."),
    QStringLiteral("For the capacitor, the current will 'lead' the voltage; for the inductor "
                   "the current lags the voltage; the current in a resistor is always in phase "
                   "with the voltage."),
    QStringLiteral("The instantaneous amplitudes of both voltage and current can be found at any "
                   "point of the waveform, for phase angles from 0 to 360°."),
};

// The sign rule can be checked with the default phasors: 8.2 mA at 45° and 12.5 mA at -72° add up
// to about 11.4 mA at -32°, a lagging and so mainly inductive result.
inline const QStringList CurrentPhasors{
    QStringLiteral("The phasor diagram is a useful way of finding the resultant of AC currents "
                   "that are out of phase, measured as peak or RMS values."),
    QStringLiteral("As alternating currents are continuously changing, only instantaneous points "
                   "of the cycle can be used."),
    QStringLiteral("Negative phase angles indicate a lagging, inductive current; positive angles "
                   "a leading, capacitive current. The angle of the resultant shows whether the "
                   "circuit is mainly capacitive or inductive."),
    QStringLiteral("Calculations to prove the resultant values can be made with the formulae for "
                   "adding complex numbers."),
};

// The reciprocal is taken of the whole product of divisions and setting: 4 divisions at 0.5 ms
// make a period of 2 ms, hence 500 Hz. Likewise 6 vertical divisions at 2 V are 12 V peak-to-peak
// and 6 V peak.
inline const QStringList Oscilloscope{
    QStringLiteral("This topic shows you how to measure a waveform on an oscilloscope. The "
                   "graticule is marked in TIME/DIV horizontally and VOLTS/DIV vertically. The "
                   "period t is the duration of one cycle; the frequency is the reciprocal of "
                   "the horizontal divisions of one cycle (with their fractions) times the "
                   "TIME/DIV setting."),
    QStringLiteral("The amplitude is determined in the same way: count the vertical divisions, "
                   "with their fractions, and multiply by the VOLTS/DIV setting. Half the "
                   "peak-to-peak value is the peak; the RMS value is left for you to work out."),
    QStringLiteral("Typical features to be found on an oscilloscope: a 150 mm tube with an "
                   "internal graticule at 1 cm per division, times-ten sweep magnification, a TV "
                   "sync separator, alternate triggering, polarity inversion of channel 2 and an "
                   "X-Y mode."),
    QStringLiteral("The functions are now also available as 'virtual instruments': software on "
                   "a computer screen, which can also analyse the display digitally."),
};

} // namespace ACtheoryNotes
