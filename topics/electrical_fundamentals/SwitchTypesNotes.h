// The topic notes of the types of switching window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace SwitchTypesNotes {

// Holds one paragraph per QStringLiteral. The quoted pieces inside one literal are joined by the
// compiler with nothing added, so each piece that runs on must keep its trailing space. With the
// set-up values in SwitchTypes.h the division in the last paragraph gives 9 V / 25 ohms = 0.36 A.
inline const QStringList PushSwitch{
    QStringLiteral("Switch contacts when open break the circuit and when closed complete it. "
                   "The diagram shows three components: a battery, a switch and a lamp. A "
                   "push-to-make switch closes while it is pressed; a push-to-break switch "
                   "opens."),
    QStringLiteral("Within the pages of a components catalogue switches are chosen by their "
                   "current rating and their working voltage."),
    QStringLiteral("In this diagram the battery is made of cells in series: 1.5V dry cells or "
                   "1.2V rechargeable cells."),
    QStringLiteral("To calculate the current I, divide the voltage across the bulb by its "
                   "resistance; the larger the current, the brighter the lamp."),
};

// The heavier load is the smaller resistance. Leaving the battery's internal resistance aside, 9 V
// drives 9 / 3.25 = 2.77 A through the buzzer but 9 / 25 = 0.36 A through the lamp.
inline const QStringList ChangeOverSwitch{
    QStringLiteral("Switches are available in many different types. The change-over switch "
                   "shown is break-before-make: one contact opens before the other closes."),
    QStringLiteral("Others are make-before-break, closing the new contact before the old one "
                   "opens."),
    QStringLiteral("Here we have given the two devices different load resistances; the "
                   "battery's internal resistance lowers its voltage more under the heavier "
                   "load."),
    QStringLiteral("Electronic buzzers have no moving contacts and draw far less current than "
                   "the buzzer shown."),
};

// The letters A to D follow the order of the first four SwitchStates. Since one action at any
// switch reverses the lamp, two actions, at the same switch or at different ones, leave it as it
// was.
inline const QStringList StairCaseSwitch{
    QStringLiteral("The staircase switch arrangement switches one lamp from several places: "
                   "changeover switches A and D at the ends, intermediate switches B and C "
                   "between them."),
    QStringLiteral("What happens is the intermediate switches cross or uncross the two rails "
                   "between the changeover switches."),
    QStringLiteral("There is no need for a clever logic diagram: the lamp changes with every "
                   "switch action."),
};

// Contact [b] is the moving one: it rests on [c] and reaches [a] only while the coil carries
// current, so the lamp and the buzzer are not on together.
inline const QStringList RelaySwitch{
    QStringLiteral(" A relay is a device that is an electrically operated switch. Pressing S1 "
                   "energises the coil and contact [b] moves over to [a], lighting the lamp."),
    QStringLiteral("Release S1 and the magnetic field collapses, [b] returns to [c] and the "
                   "buzzer sounds. A diode across the coil protects the switch from the "
                   "collapsing field."),
    QStringLiteral("Relays are available in both single-pole and multi-pole types, chosen by "
                   "contact resistance and ratings."),
    QStringLiteral("A relay has a mechanical switching operation: its coil resistance sets the "
                   "operating current and its contacts have a limited life."),
};

// With 250 V and two 62.5 ohm elements, Low is 125 ohms and 2 A (500 W), Med is 62.5 ohms and 4 A
// (1000 W), and High is 31.25 ohms and 8 A (2000 W).
inline const QStringList ThreeLevelSwitch{
    QStringLiteral("Most switches found in component catalogues are general purpose; cookers "
                   "use specialist switches of their own."),
    QStringLiteral("The example shown consists of three switch positions and an ON/OFF contact "
                   "worked by the thermostat."),
    QStringLiteral("The two elements Re1 and Re2 are joined directly to the heat settings. In "
                   "the 'Low Heat' setting they are in series, in 'Med Heat' one element works "
                   "alone, and in 'High Heat' both are in parallel."),
    QStringLiteral("Note the supply voltage is AC, given by its RMS value; the series and "
                   "parallel values shown are simplified."),
};

} // namespace SwitchTypesNotes
