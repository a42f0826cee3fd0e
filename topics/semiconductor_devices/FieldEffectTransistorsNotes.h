// The topic notes of the field effect transistor window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace FieldEffectTransistorsNotes {

// Commas, not line breaks, separate the paragraphs. Adjacent quoted pieces are joined with nothing
// between them, so every piece but the last of a paragraph must end in its own space, as
// "controlled by an " does before "electric field". Being inline const, the list is one shared
// object for all files that include the header; it is built at program start, so another file's
// static initialiser must not count on it being ready.
inline const QStringList Jfet{
    QStringLiteral("JFET stands for junction-gate field effect transistor. It is controlled by an "
                   "electric field, a voltage, rather than by a current as a bipolar transistor "
                   "is. This one has an n-type channel and a p-type gate, and works much like a "
                   "thermionic valve."),
    QStringLiteral("Making the gate more negative reverse biases the gate-channel junction and "
                   "widens the depletion region, removing current carriers from the channel. The "
                   "region tapers, wider near the drain, because of the voltage drop along the "
                   "channel."),
    QStringLiteral("Made negative enough, VGG stops the drain current altogether: pinch off. With "
                   "VGG at 0V the device behaves as a fixed resistor and the current is set by "
                   "VDD. The reverse biased input gives a very high input impedance, which static "
                   "charges can destroy."),
    QStringLiteral("p-type FETs have all their voltages reversed. Insulated gate FETs (MOSFETs) "
                   "have a gate insulated by a few microns, less leakage and input impedances of "
                   "hundreds of megohms.")};

// The order matters here: the last paragraph opens with "That is the enhancement mode" and points
// back at the positive gate described just before it, so a paragraph put between the two would
// break the sense.
inline const QStringList Mosfet{
    QStringLiteral("MOSFET stands for metal-oxide-semiconductor field effect transistor. The thin "
                   "n channel is insulated from the gate, and the two form a small capacitor."),
    QStringLiteral("VDD between the channel and the substrate forms a reverse biased PN junction; "
                   "current flows between source and drain through the n-type channel."),
    QStringLiteral("Making the gate positive with respect to the source and the effective width "
                   "of the channel is made greater (enhanced) so more current flows."),
    QStringLiteral("That is the enhancement mode. A gate negative to the source gives the "
                   "depletion mode: the channel narrows and the current is restricted.")};

// Half of VDD leaves the drain equal room to swing up and down, and the two distortions in the
// second paragraph are the two ends of that room. The -1.05V is plain text tied to no variable:
// the window's GateBiasTenths counts whole tenths and starts at 11, so the ideal lies between its
// settings 10 and 11.
inline const QStringList NegativeBiasing{
    QStringLiteral("Like a bipolar transistor, the FET is biased to a standing drain voltage of "
                   "about half VDD. A negative gate voltage is one way, -1.05V being ideal in "
                   "this example: it repels electrons and widens the depletion region."),
    QStringLiteral("The wrong bias distorts the AC signal: the drain falls to nearly zero when "
                   "driven too hard, or is clipped when the electron flow is cut off."),
    QStringLiteral("The AC signal reaches the gate through the coupling capacitor. Its excursions "
                   "reinforce or cancel the bias depletion region and so vary the channel "
                   "current."),
    QStringLiteral("The amplified AC signal appearing as alternating VD output across RL.")};

// A worked case with the window's starting values: 0.001 A through 5000 ohms lifts the source by 5
// V, and taking off the assumed 100µV on the gate leaves the gate 4.9999 V below the source. The µ
// is outside ASCII, so the file has to be read as UTF-8 for it to show.
inline const QStringList AutomaticBiasing{
    QStringLiteral("Automatic DC bias: the current in RS takes the source above the gate, and the "
                   "very high input impedance leaves a negligible gate current."),
    QStringLiteral(
        "To demonstrate the principle, assume a 100µV across RG (in practice it's almost "
        "zero). Subtracting the gate voltage from the source voltage leaves the gate "
        "effectively negative, the same principle as the grid bias of a valve."),
    QStringLiteral("RS causes negative feedback, which reduces the gain; the source decoupling "
                   "capacitor CS shorts RS for the AC signal and restores the gain.")};

// The quiescent point described here is the one the window starts from, since DeMosfetVgs is
// initialised to 0. A change to that starting value would leave the first and last paragraphs
// describing another point.
inline const QStringList DepletionEnhancement{
    QStringLiteral("The Depletion / Enhancement MOSFET has a standing or quiescent current "
                   "flowing determined by the value of RL when 0V are applied to the gate."),
    QStringLiteral("Increasing or decreasing this bias (gate to source voltage VGS) above and "
                   "below zero volts will cause this quiescent DC current to change."),
    QStringLiteral("Depletion mode current reduces ID whereas in the enhancement mode the gate "
                   "voltage will increase the amount of ID flowing."),
    QStringLiteral("An AC signal on the gate swings ID about the quiescent operating point: at "
                   "VGS = 0V positive half cycles increase the drain current (enhancement) and "
                   "negative ones reduce it (depletion).")};

// Unlike the previous type this one needs a positive standing gate voltage, which agrees with
// EnMosfetVgs starting at 6. The phase change follows from RL: a rising gate raises ID, RL then
// drops more of the supply, and VD falls.
inline const QStringList Enhancement{
    QStringLiteral("The Enhancement type of MOSFET is normally biased to the middle of the linear "
                   "part of the curve by a fixed DC positive voltage from the junction of R1 and "
                   "R2."),
    QStringLiteral("A signal through the input capacitor swings the gate voltage about the fixed "
                   "bias point and changes ID."),
    QStringLiteral("Amplification comes from the voltage swing that ID makes in RL, whose value "
                   "sets the gain: as ID rises VD falls. There is a 180° phase change between "
                   "the gate and the drain.")};

} // namespace FieldEffectTransistorsNotes
