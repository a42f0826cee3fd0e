// The topic notes of the transistor configurations window, one list of paragraphs per
// sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace TransistorConfigurationsNotes {

// Holds the fixed explanatory text of the transistor configurations topic as separate lists. The
// string pieces inside one QStringLiteral are joined with nothing between them, so the space that
// ends a piece is what keeps two words apart. Being inline const, each list is a single object
// shared by the sources that include it, and it cannot be altered at run time.
inline const QStringList EmitterFollower{
    QStringLiteral("In the emitter follower the emitter stays about 0.6V below the base. The low "
                   "emitter resistance lets the stage supply large currents without upsetting "
                   "its bias."),
    QStringLiteral("The stage matches impedances: high at the base, low at the emitter. It can "
                   "drive larger loads than a common emitter stage."),
    QStringLiteral("Base and emitter move in phase: a more positive base raises the emitter "
                   "current and so the emitter voltage.")};

// The rule in the third paragraph gives, with the window's default hFE of 100 and emitter resistor
// of 1000 ohms, (100 + 1) x 1000 = 101 kilohms.
inline const QStringList InputImpedance{
    QStringLiteral("The output impedance is set mainly by the emitter resistor, normally below "
                   "1 kilohm."),
    QStringLiteral("hFE is fixed by the device; a higher gain needs another device."),
    QStringLiteral("The input impedance is (current gain + 1) times the emitter resistor, far "
                   "above the output impedance."),
    QStringLiteral("The high input impedance sits in parallel with the source and hardly loads "
                   "the resistor Rsource.")};

// The 2.2V and 3V limits are plain text and do not follow the values entered in the window, so a
// change to the example circuit has to be carried over here by hand.
inline const QStringList BiasingVoltage{
    QStringLiteral("The base bias must be right, or the waveform is clipped."),
    QStringLiteral("In this example a bias between 2.2V and 3V keeps the output undistorted; "
                   "outside that range the output clips or saturates."),
    QStringLiteral("An emitter follower is used here because its input and output are in phase; "
                   "taken from the collector they would be reversed."),
    QStringLiteral("Too large an input saturates the transistor.")};

// The words "previous sub-topic" rely on the biasing voltage notes being shown just before these;
// reordering the sub-topics means rewording this list.
inline const QStringList LevelShift{
    QStringLiteral("An AC waveform rides on the DC bias level. The switch shows the level "
                   "shifted between base and emitter."),
    QStringLiteral("These waveforms are undistorted; a wrong bias gives the clipping of the "
                   "previous sub-topic."),
    QStringLiteral("Saturation, or bottoming, cuts off the bottoms of the wave for lack of "
                   "headroom."),
    QStringLiteral("Too little forward bias, or an output too close to the supply rail, cuts "
                   "off the tops.")};

// The 6V collector figure is half of the window's default 12V supply. It stays as written when
// another supply is entered.
inline const QStringList CommonEmitter{
    QStringLiteral("The common emitter amplifier has a high voltage gain and needs base bias "
                   "resistors to set its DC conditions."),
    QStringLiteral("All other voltages follow from the base voltage, and the collector voltage "
                   "must leave room for the output swing."),
    QStringLiteral("The base resistors are chosen for about 1.25V at their junction and a "
                   "collector at about half the supply (6V), allowing about 5V peak output.")};

// The last paragraph speaks of one quantity because the chart steps through hFE, the supply and
// VBE in turn, with the three methods drawn together at each step.
inline const QStringList BiasStabilisation{
    QStringLiteral("Biasing sets the operating point and gives stability against temperature "
                   "and the spread of device parameters: hFE and VBE differ between devices of "
                   "one batch."),
    QStringLiteral("Catalogue values of hFE are typical; suitable biasing overcomes the "
                   "spread."),
    QStringLiteral("Of the three methods shown, voltage biasing with emitter feedback is the "
                   "most stable and the usual one for class A. Collector-to-base feedback pulls "
                   "IE back when it rises; simple current biasing only supplies the base "
                   "bias."),
    QStringLiteral("The chart plots IE over the permitted range of one quantity for the three "
                   "methods at once.")};

} // namespace TransistorConfigurationsNotes
