// The topic notes of the DC voltage window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace DcVoltageNotes {

// These paragraphs explain the unloaded circuit: with the defaults, 30 V over 14700 ohms gives
// about 2.04 mA, and 4700 ohms times that gives about 9.59 V. The multiplication sign is not
// ASCII, so the file's encoding must be kept for it to show correctly.
inline const QStringList VoltageDivider{
    QStringLiteral("A simple voltage divider circuit can be constructed as shown, with two "
                   "resistors connected in series across a supply."),
    QStringLiteral("Current I will flow through R1 and R2, its value set by the two resistances "
                   "together: I = Vin / (R1 + R2). The output voltage across R2 follows from "
                   "Ohm's law: Vout = I × R2."),
    QStringLiteral("Circuits connected to the Vout junction are referred to as the Load. A load "
                   "draws extra current through R1, so the voltage at the junction is pulled "
                   "down."),
};

// The default load shows the effect clearly: it takes about 0.73 mA of the 2.27 mA through R1, far
// more than the tenfold rule allows, and the output falls from 9.59 to 7.27 V.
inline const QStringList LoadedDivider{
    QStringLiteral("A voltage divider produces a fixed voltage reference. It holds its output "
                   "only while the load current is small compared with the current through R1."),
    QStringLiteral("Basically, if the load conditions are fixed, a divider is suitable; where "
                   "the load varies, a series regulator gives a steadier output."),
    QStringLiteral("Vout is determined by the ratio of R2 : (R1 + R2). A load in parallel with "
                   "R2 lowers the resistance of the lower arm and so lowers Vout."),
    QStringLiteral("To stabilise the output voltage against load current changes, a rule of "
                   "thumb is to make the divider current about ten times the load current."),
};

} // namespace DcVoltageNotes
