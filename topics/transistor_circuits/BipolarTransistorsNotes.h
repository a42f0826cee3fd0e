// The topic notes of the bipolar transistor window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace BipolarTransistorsNotes {

// Adjacent literals are joined with nothing between them, so a piece that breaks off in
// mid-sentence needs its closing space. The advice to swap R1 and R2 rests on the window's
// starting values: 22000 of 202000 ohms on 12V puts the base near 1.3V and the emitter near 0.7V,
// so the troughs clip. Swapped, the base sits near 10.7V and the crests clip instead.
inline const QStringList SignalClipping{
    QStringLiteral("The emitter follower gives no phase reversal between input and output. The "
                   "input capacitor passes the signal and keeps the DC of the previous stage "
                   "away from the base."),
    QStringLiteral("An undistorted output needs the correct DC bias, set by R1 and R2. The "
                   "emitter always lies about 0.6V below the base."),
    QStringLiteral("For the largest distortion-free output the emitter should sit near 5.4V, "
                   "that is a base at 6V, which equal values of R1 and R2 give on a 12V "
                   "supply."),
    QStringLiteral("The AC signal adds to or cancels the standing bias. A meter shows the "
                   "average voltage, an oscilloscope the waveform. Swap the default values of "
                   "R1 and R2 to see the other peaks clip.")};

// With 5600 ohms in the collector, 1000 in the emitter and 12V, the line runs from p1 at 12 /
// 6600, about 1.8mA, to p2 at 12V, which puts Q at 6V and 0.9mA.
inline const QStringList DcLoadLine{
    QStringLiteral("The DC load line shows every combination of collector current and "
                   "collector-emitter voltage that the supply and the resistors allow, and so "
                   "where the transistor can work."),
    QStringLiteral("The operating point is set by the base bias with no signal applied."),
    QStringLiteral("Point Q is the ideal class A bias, halfway along the line. At p1 the "
                   "transistor is saturated (VCE is zero); at p2 it is cut off."),
    QStringLiteral("The calculation works from VCE, the collector voltage less the emitter "
                   "voltage.")};

// With the same resistors the bypassed emitter leaves 5600 ohms in place of 6600, so the slope
// goes from about 0.15mA/V to 0.18mA/V, which is the steepening the first paragraph speaks of.
inline const QStringList AcLoadLine{
    QStringLiteral("The AC load line has a steeper slope, in mA/V, than the DC load line."),
    QStringLiteral("Capacitors are short circuits to AC, so the bypassed emitter is at ground "
                   "for the signal and only RC counts as the load."),
    QStringLiteral("The bypass capacitor removes the negative feedback of the emitter resistor, "
                   "so the AC gain rises.")};

// The limit in the last paragraph matters for the window's starting figures: 50mA through 1500
// ohms would need 75V, far more than a 12V supply can give.
inline const QStringList AcCurrentGain{
    QStringLiteral("A change of input (base) current causes a larger change of collector "
                   "current; the ratio is the current gain hfe."),
    QStringLiteral("hfe ranges from about 50 to 200 and varies within one batch of "
                   "transistors; emitter resistors make a circuit independent of it."),
    QStringLiteral("The output voltage swing is the collector current times RL, and it can "
                   "never exceed the supply Vcc.")};

// The closing words point at a formula on the picture, which the window declares as PowerFormula,
// so the text and that drawing have to change together.
inline const QStringList PushPull{
    QStringLiteral("The push-pull output stage pairs an NPN and a PNP transistor."),
    QStringLiteral("Their collectors go to the two supply rails and their emitters to 0V "
                   "through the loudspeaker coil."),
    QStringLiteral("Each polarity of the signal makes one transistor conduct and drive the coil "
                   "one way."),
    QStringLiteral("The equal and opposite currents rebuild the whole sine wave in the coil; the "
                   "maximum power follows the formula shown.")};

// Without the bias, a signal between about -0.6V and +0.6V turns neither transistor on. A sine of
// 2V peak then loses some 17 degrees on either side of each zero crossing.
inline const QStringList Crossover{
    QStringLiteral("Crossover distortion arises where the output passes from one transistor to "
                   "the other, on the non-linear part of the input curve."),
    QStringLiteral("A bias slightly above 0.6V keeps both transistors just conducting."),
    QStringLiteral("Resistors RA, RB and RC set TR1's base positive and TR2's base negative."),
    QStringLiteral("The small quiescent current that results is set with adjustable resistors, "
                   "or with series diodes that also compensate for temperature.")};

// The dissipation is VCE times IC. The window's starting 6V and 3.85A make 23.1W, well under its
// MaxPtot of 60W, and 6V is half of the 12V supply, the class A bias named here.
inline const QStringList PowerStage{
    QStringLiteral("Output stages are power amplifiers: the heat they waste and their "
                   "efficiency need care."),
    QStringLiteral("The power transistor's maximum ratings guide the design."),
    QStringLiteral("The DC power is drawn from the supply, the AC power is delivered to the "
                   "loudspeaker, and the transistor dissipates P(tot), which needs a heat sink."),
    QStringLiteral("The power curve shows the limit of dissipation. Class A is biased at about "
                   "half Vcc; hFE and fT are fixed by the manufacturer.")};

// As an example of the product, the starting stage gains of 2 and 5 make 10, which turns an input
// of 2mV into 20mV. Clipping sets in once the product would pass the supply.
inline const QStringList TwoStage{
    QStringLiteral("More than one stage is used to match impedances and to keep the amplifier "
                   "stable."),
    QStringLiteral("Stages are cascaded to cover the frequency response needed."),
    QStringLiteral("Here the voltages are amplitudes rather than decibels; the supply clips an "
                   "output that would exceed it."),
    QStringLiteral("The overall gain is the product of the stage gains. See also the "
                   "'Attenuators' topic.")};

// The order of the analysis matters, since TR1's gain cannot be found until TR2's input impedance
// is known. An impedance of 100k across an Rc of 5600 ohms, for instance, lowers the load to about
// 5300.
inline const QStringList Cascade{
    QStringLiteral("Combined stages must be analysed together, because each loads the other."),
    QStringLiteral("Change TR1's collector load and TR2's emitter resistor: stage 1 inverts and "
                   "gives all the voltage gain, TR2 is an emitter follower of low output "
                   "impedance."),
    QStringLiteral("TR1's load is Rc in parallel with TR2's input impedance, so the analysis "
                   "starts at the output stage."),
    QStringLiteral("Follow the h-parameter mathematics with a calculator. See also the two-port "
                   "transistor model topic.")};

// For the 10% rule, an input impedance of 1k asks for a reactance of 100 ohms, which at 50Hz takes
// about 32 microfarads.
inline const QStringList Coupling{
    QStringLiteral("The amplifier acts as two high-pass filters around the transistor."),
    QStringLiteral("The large smoothing capacitor joins the supply rail and zero volts for AC."),
    QStringLiteral("The input capacitor and R1, R2 and Re in parallel form a divider; equal "
                   "reactance halves the signal, so a reactance near 10% of the input impedance "
                   "(about 1k) is aimed at."),
    QStringLiteral("The output capacitor and the collector load form a second divider, and Cout "
                   "is the next stage's Cin.")};

} // namespace BipolarTransistorsNotes
