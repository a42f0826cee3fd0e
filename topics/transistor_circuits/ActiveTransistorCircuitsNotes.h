// The topic notes of the active transistor circuits window, one list of paragraphs per
// sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace ActiveTransistorCircuitsNotes {

// Holds fixed reading text as lists of strings, one string for a paragraph and one list for a
// sub-topic, with no logic of its own. Being inline, each list is a single object shared by the
// sources that include the header. Adjacent literals inside one QStringLiteral join into one
// paragraph, and the comma after its closing bracket starts the next, so line breaks in the source
// do not show in the text.
inline const QStringList LdrDivider{
    QStringLiteral("Both circuits work by pulling the junction voltage of a resistive divider up "
                   "or down."),
    QStringLiteral("An LDR's high resistance in the dark falls to a low value in bright light, "
                   "so it can be treated as a switch between the two conditions."),
    QStringLiteral("Between darkness and bright light the output ranges from almost the full "
                   "supply to nearly zero."),
    QStringLiteral("The divider current follows from the formula shown. A load connected at the "
                   "junction sits in parallel with the lower resistance; see the topic on "
                   "loading a voltage divider.")};

// The first paragraph leans on the LDR divider's notes for the calculation, so a change there must
// still hold for thermistors.
inline const QStringList ThermistorDivider{
    QStringLiteral("Thermistors depend on temperature as LDRs depend on light, and the "
                   "calculation stays the same."),
    QStringLiteral("A typical device might have a resistance at 25°C of 4.7kOhms, falling to "
                   "about 150 ohms as it heats up: a negative temperature coefficient."),
    QStringLiteral("Devices with the opposite behaviour, a positive temperature coefficient, "
                   "exist too.")};

inline const QStringList LightSwitch{
    QStringLiteral("A further use of the LDR is biasing an NPN transistor."),
    QStringLiteral("R1 must be chosen so that the bias suits the range of light levels, or the "
                   "transistor is forced permanently on or off.")};

// The last paragraph quotes 2.5V as the switch-on voltage and must agree with the figure the
// calculation uses.
inline const QStringList LdrRelay{
    QStringLiteral("A variable resistor in the lower part of the divider sets the voltage at "
                   "which the transistor drives the relay."),
    QStringLiteral("The on-off point can then be adjusted by hand, and R2 keeps the transistor "
                   "from being overdriven or saturated."),
    QStringLiteral("Taking 2.5V at the junction as the switch-on voltage, the calculation gives "
                   "the setting of VR1.")};

// "The previous circuit" means the LDR relay, so this wording depends on the order of the
// sub-topics.
inline const QStringList ThermistorSwitch{
    QStringLiteral("Thermostatic control: the previous circuit with VR1 and the sensing element "
                   "transposed.")};

} // namespace ActiveTransistorCircuitsNotes
