// The topic notes of the inductance window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace InductanceNotes {

// Holds the explanatory texts of five inductance sub-topics as string lists, in the order of the
// drawing methods declared in Inductance. Every list element is one paragraph, built from adjacent
// literals that the compiler joins without adding anything, so each piece but the last must end in
// its own space or two words run together.
inline const QStringList StoringEnergy{
    QStringLiteral("A battery connected across an inductor drives a current through it. While "
                   "the current builds up, energy is stored as magnetic flux, whose density "
                   "depends on the current that R1 allows. The field exists only while the "
                   "current flows and collapses when it stops."),
    QStringLiteral("Opening S1 and closing S2 lets the energy of the collapsing field be "
                   "dissipated in R2. The collapse can cause a large voltage spike; other "
                   "circuits are usually protected from it by a reverse-biased diode across the "
                   "coil, called a commutating diode."),
    QStringLiteral("The rate of change of the current sets the back-EMF across L, which can reach "
                   "thousands of volts: the faster the switching and the lower R2, the higher "
                   "it is.")};

// By the henry rule in the first paragraph, the defaults of Inductance::Values give 0.25 H times
// (0.6 - 0.3) A / 0.00025 s = 300 V.
inline const QStringList InducedEmf{
    QStringLiteral("The unit of inductance is the henry, symbol L. One henry induces 1 volt when "
                   "the current through it changes by 1 ampere per second. I1 and I2 are two "
                   "values of the current."),
    QStringLiteral("The current change is the difference between I1 and I2 (100 mA to 150 mA and "
                   "0 mA to 50 mA are both a change of 50 mA) within the time t. Working the "
                   "calculation in reverse confirms the result.")};

inline const QStringList InductiveEnergy{
    QStringLiteral("A current through an inductor stores energy in it as a magnetic field; the "
                   "energy is measured in joules."),
    QStringLiteral("When the field collapses, the energy is released as power into a resistive "
                   "circuit, given by the average power formula.")};

// The 63% is 1 - 1/e, so after one time constant about 37% of VL is left while IL stands at 63%.
inline const QStringList Waveforms{
    QStringLiteral("On closing S1, the current IL rises gradually because the building field "
                   "opposes it."),
    QStringLiteral("Meanwhile the coil voltage VL falls towards zero. Opening S1 and closing S2 "
                   "gives the collapsing field a current path, and its energy is dissipated in "
                   "R2."),
    QStringLiteral("One time constant is where IL reaches 63% or VL has fallen by 63%. Build-up "
                   "and collapse repeat as the switches alternate.")};

// The time constant is L / R: 0.25 H with 500 ohms gives 0.5 ms, so the steady 0.2 A of a 100 V
// supply is reached after about 2.5 ms, and at 0.5 ms the current is about 0.126 A.
inline const QStringList TimeConstant{
    QStringLiteral("Closing S1 lets current flow from the battery through the resistor to build "
                   "the field in L."),
    QStringLiteral("The time to saturation depends on R and L. The time constant is taken at 63% "
                   "of the steady-state current, which takes about 5 time constants to reach."),
    QStringLiteral("The current at any time can be read from the waveform; when t1 is one fifth "
                   "of the saturation time, the current is 63% of its maximum.")};

} // namespace InductanceNotes
