// The topic notes of the thyristor window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace SCRNotes {

// Holds the thyristor window's note texts as constant lists of paragraphs, so the wording can
// change without touching any drawing code. Every list entry is one paragraph: its neighbouring
// literals are joined by the compiler with nothing between them, so a piece that continues must
// keep its closing space. The lists are inline constants, which lets several sources include them
// and still share one object.
inline const QStringList BasicOperation{
    QStringLiteral("The silicon controlled rectifier (SCR), or thyristor, is a diode that must be "
                   "triggered into conduction through its gate. Once its holding current flows it "
                   "keeps conducting."),
    QStringLiteral("It is switched off only by removing the anode voltage. It handles large "
                   "currents, which suits it to power supplies and power control."),
    QStringLiteral("A pair of PNP and NPN transistors explains its action: a positive trigger on "
                   "the gate makes TR2 conduct, and its collector current forward biases the base "
                   "of TR1."),
    QStringLiteral("TR1 in turn drives the base of TR2, so conduction goes on without the gate "
                   "voltage until the anode potential is removed or the device is reverse "
                   "biased."),
};

// The two paragraphs describe the latch as the user sees it: mending the loop does not put the LED
// out, so a change that made the alarm follow the loop would contradict them.
inline const QStringList AlarmLatch{
    QStringLiteral("The circuit is a simple burglar alarm: once it is triggered only the owner "
                   "can reset it."),
    QStringLiteral("Restoring the broken loop has no effect: the LED stays lit to show that the "
                   "loop has been tampered with."),
};

// The 63% figure is the charge after one time constant, 1 - 1/e. With the window's starting
// values, 27000 ohms and 1e-5 farads, CR is 0.27 seconds.
inline const QStringList TimeDelay{
    QStringLiteral("Here the alarm loop is replaced by a resistor-capacitor network that delays "
                   "the activation."),
    QStringLiteral("The gate is triggered when the capacitor reaches 63% of its full charge, "
                   "after CR seconds, and the LED then stays lit."),
    QStringLiteral("A similar circuit could serve as a dark-room timer that only the user can "
                   "reset, with a variable R1 for different periods."),
    QStringLiteral("Resetting also discharges the capacitor. Large values of R1 and C1 give long "
                   "delays, and a practical circuit needs a path to discharge C1 fully."),
};

// At 50Hz a cycle lasts 20ms, so the positive half cycle described here gives one trigger every
// 20ms.
inline const QStringList PhaseControl{
    QStringLiteral("When it conducts the SCR is a half-wave rectifier, protected by the series "
                   "diode D1, and the load sets how long it conducts."),
    QStringLiteral("Smaller loads are gated later in the half cycle, and the negative swing of "
                   "the mains switches the SCR off."),
    QStringLiteral("The circuit is dynamic: it works at the 50Hz rate of the mains and triggers "
                   "on each positive half cycle."),
};

// The 10ms is half of a 50Hz cycle, 1/50/2 seconds. It is the yardstick for R1 times C1: a much
// longer time constant would leave the capacitor short of break-over before the half cycle ends.
inline const QStringList TriacDiac{
    QStringLiteral("Working on one half cycle limits an SCR controller to 50% of the power. A "
                   "triac, two SCRs in inverse parallel with a common gate, overcomes this, as in "
                   "lamp dimmers and drill speed controllers."),
    QStringLiteral("A diac, like two 32V Zener diodes in inverse parallel, passes the gate pulses "
                   "on both halves of the cycle once its break-over voltage is exceeded."),
    QStringLiteral("The capacitor charges from the start of each half cycle at a rate set by R1, "
                   "to be compared with the 10ms half cycle of the 50Hz mains."),
    QStringLiteral("At the diac's break-over voltage the triac is fired for the rest of the half "
                   "cycle, and C1 is discharged near the zero crossing."),
};

} // namespace SCRNotes
