// The topic notes of the capacitance window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace CapacitanceNotes {

// Adjacent string pieces join into one paragraph, so a piece needs its trailing space or two words
// run together; the commas between QStringLiteral calls separate the paragraphs. Being inline, the
// list is one object however many sources include the header. It is filled during static
// initialisation, so another source's static initialiser must not rely on it being ready. For the
// 63%: 10000 ohms and 1e-5 farads give C × R = 0.1 s, when a 10 V supply has brought C to about
// 6.3 V.
inline const QStringList Charging{
    QStringLiteral("Connecting a capacitor in series with a resistor across a steady DC supply "
                   "charges the capacitor up to the battery voltage, in a time that the values "
                   "of R and C decide."),
    QStringLiteral("Normally the capacitor is considered to be charged when it has reached 63% of "
                   "the supply voltage. This takes one time constant, C × R in seconds."),
    QStringLiteral("The reason for the exponential waveform shape is that an uncharged "
                   "capacitor is effectively a short circuit: at first a high current flows, "
                   "limited mostly by R. As the capacitor charges, its growing voltage VC "
                   "opposes the applied voltage V."),
    QStringLiteral("As V - VC decreases, the charging current tends to zero. About five time "
                   "constants are needed for a full charge or a full discharge.")};

// The 37% is what the exponential decay leaves after one R × C, e^-1 or about 0.37. A capacitor
// charged to 10 V drops to about 3.7 V after one time constant and 1.4 V after two, losing 6.3 V
// and then only 2.3 V, which is the slowing the last paragraph describes.
inline const QStringList Discharging{
    QStringLiteral("With the switch contacts set between a-b the capacitor charges fully, "
                   "limited only by the small internal resistance of the battery. In the b-c "
                   "position the fully charged capacitor has a resistor in parallel with it."),
    QStringLiteral("Current will begin to flow through the resistor as the capacitor discharges. "
                   "The discharge time depends on how large C is and how small R is."),
    QStringLiteral("Time constant is again R × C, but this time it is the time taken to discharge "
                   "to 37% of the full charge: 37% being 100% less 63%."),
    QStringLiteral("Note the discharge is rapid at first and slows down as the charge, and with "
                   "it the voltage across C, falls.")};

// Charge and discharge take different resistors, so their time constants differ: with R1 at 1000
// ohms and R2 at 5000 ohms, as in the defaults of Values, the discharge is five times slower than
// the charge for the same C.
inline const QStringList Cycle{
    QStringLiteral("A capacitor is a device able to store an electric charge: two plates "
                   "separated by an insulating dielectric. Closing S1 forces surplus electrons "
                   "onto one plate while the battery's positive terminal draws electrons from "
                   "the other."),
    QStringLiteral("Reverse the battery and the capacitor charges in the opposite direction: the "
                   "plates change their signs."),
    QStringLiteral("On closing S1 a current limited only by R1 charges C. It is rapid at first "
                   "and ceases when C is fully charged."),
    QStringLiteral("On opening S1 the capacitor charge remains. Closing S2 discharges C through "
                   "R2; R1, R2 and C together set how long the cycle takes.")};

// These factors combine as C = ε0 × K × area / spacing, with area and spacing first turned into
// metres. For 300 cm², 2 mm and K = 8 that is 8.85e-12 × 8 × 0.03 / 0.002, about 1.06 nF. Five
// plates would multiply the area by four.
inline const QStringList PlateValue{
    QStringLiteral("Capacitor values are determined by three factors: the plate area, the "
                   "distance between the plates and the dielectric between them. Larger plates "
                   "or plates closer together give more capacitance."),
    QStringLiteral("A variable capacitance can be made by changing the dielectric, for example "
                   "by sliding a sheet of mica out from between the plates so that air "
                   "replaces it."),
    QStringLiteral("If the capacitor has more than two plates, multiply the plate area by the "
                   "number of plates less one: there is one space fewer than there are plates."),
    QStringLiteral("The Toolbox has a further calculation in which the number of plates can be "
                   "changed.")};

// The average current matters because the charging current decays: charge is current × time only
// for a steady or averaged current. As an example, 1e-5 farads at 10 V holds C × V = 1e-4 coulombs
// and ½ × C × V² = 5e-4 joules.
inline const QStringList Charge{
    QStringLiteral("The Coulomb is used to measure electrical quantity: one coulomb is the "
                   "electricity delivered in one second by a current of 1 ampere. A larger "
                   "capacitor stores more energy, measured in joules."),
    QStringLiteral("One Joule of energy is delivered by 1 ampere flowing through 1 ohm for one "
                   "second. I is the average current during the period of charge.")};

// Equal times hold only while R1 equals R2, since each half of the cycle has its own R × C. The
// voltage and current percentages mark the same instant and add up to 100%. After five time
// constants the charge stands at about 99.3%, hence "approximately".
inline const QStringList Waveforms{
    QStringLiteral("As switches S1 and S2 are alternately opened and closed, C charges via R1 "
                   "and discharges via R2. With R1 equal to R2 the charge and discharge times "
                   "are equal."),
    QStringLiteral("Initially IC flows through R1; the charge slows as the voltage across R1 "
                   "falls, hence the exponential waveforms. One time constant is reached at "
                   "63% of VC or 37% of IC."),
    QStringLiteral("It takes approximately five time constants to charge or discharge fully; "
                   "larger resistors or a larger capacitor take longer.")};

// One fifth of the charge time gives 63% because the full charge is counted as five time
// constants. With 10000 ohms and 1e-5 farads, full charge takes 0.5 s, so t1 = 0.1 s is that
// point; at 10 V the initial current is 1 mA. Changing the five here would contradict the same
// figure in Charging and Waveforms.
inline const QStringList TimeConstant{
    QStringLiteral("The instant switch S is closed, a current charges the capacitor through the "
                   "resistor, taking a time that depends on R and C."),
    QStringLiteral("The time constant of R and C is taken at 63% of full charge; about five "
                   "time constants reach full charge."),
    QStringLiteral("We can find the voltage across the capacitor at any time t1 after switch-on. "
                   "When t1 is one fifth of the total charge time, the voltage across C "
                   "reaches 63% of the battery voltage."),
    QStringLiteral("The initial charging current can be calculated from Ohm's Law, V / R. I then "
                   "falls exponentially as more of the voltage builds up across C.")};

} // namespace CapacitanceNotes
