// The topic notes of the transformers window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace TransformersNotes {

// Adjacent literals join into one string, so each QStringLiteral is one list entry, and only a
// comma between macros starts the next. The "\n\n" in the first entry is a break inside that
// entry, which keeps the list at four. Worked example for the current rule: with N1 = 100 and N2 =
// 200 the voltage doubles, and 0.5 A in the secondary needs 1 A in the primary.
inline const QStringList VoltagesCurrents{
    QStringLiteral("Mains power supplies are built on step-down transformers. Choosing the "
                   "supply-rail voltage and the winding ratio well avoids dropping surplus "
                   "voltage in resistors or regulators, which waste energy and need heat "
                   "sinks.\n\nThe ideal transformer drawn here is 100% efficient, with no "
                   "flux-linkage losses; real transformers come close."),
    QStringLiteral("Alternating-current changes in the primary are reflected in the secondary. "
                   "The transformer steps up when N2 is greater than N1 and steps down when N2 "
                   "is less than N1."),
    QStringLiteral("The flux (the dotted line) is common to both windings, so the EMF per turn "
                   "is the same in both, and all else follows from it. The ratio of primary to "
                   "secondary current is inversely proportional to the turns ratio."),
    QStringLiteral("The power dissipated in the load is reflected back to the primary: the "
                   "input power is at least the load power.")};

// The exercise in the third entry works out as follows: the load is 25 V / 10 A = 2.5 ohms, the
// impedance ratio is 2500 / 2.5 = 1000, and the turns ratio is its square root, about 31.6 to 1.
// Keep the three figures in step if one is changed. The two 12 VA products in the last entry must
// also stay equal, since the text compares them.
inline const QStringList InputImpedance{
    QStringLiteral("A transformer is an ideal impedance-matching device, though transistors "
                   "do the job more cheaply. Its main advantage is an electrically isolated "
                   "output."),
    QStringLiteral("An unloaded secondary makes the primary impedance very high. Make I2 very "
                   "small (a load of about 10 Mohms, near open circuit), then raise I2 and watch "
                   "the primary impedance fall."),
    QStringLiteral("The turns usually set the output voltage, but a transformer can also match "
                   "two impedances for maximum power transfer.\n\nExercise: supply 10 A at 25 V "
                   "from a circuit whose output impedance is 2.5 kohms. Find the transformation "
                   "ratio."),
    QStringLiteral("A rating such as 12 VA gives the greatest load the secondary may carry.\n\n"
                   "12 V x 1 A = 12 VA and 40 V x 0.3 A = 12 VA, for transformers of the same "
                   "size. Mains transformers often have two secondaries in series with the "
                   "centre tap at 0 V, for full-wave rectification with positive and negative "
                   "supplies.")};

// The matching rests on the load appearing at the primary multiplied by (N1/N2) squared: 500 ohms
// behind 100 to 200 turns looks like 125 ohms. The half-power statement follows from equal
// resistances in series carrying the same current and so taking the same power.
inline const QStringList MaximumPowerTransfer{
    QStringLiteral("An ideal AC source is a generator voltage with its internal resistance. "
                   "Maximum power is transferred when the load resistance equals that internal "
                   "resistance, and then only half the generated power reaches the load: the "
                   "other half is lost in the internal resistance."),
    QStringLiteral("In practice the load rarely equals the internal resistance, so a matching "
                   "transformer is placed between them."),
    QStringLiteral("The turns ratio makes up for the mismatch, so that the load looks to the "
                   "generator like its own internal resistance.\n\nIgnoring other losses, "
                   "maximum power is transferred when the load resistance and the generator's "
                   "internal resistance are equal."),
    QStringLiteral("The primary and secondary of a mains step-down transformer can be told "
                   "apart by their windings: the high-voltage primary has more turns of thinner "
                   "wire, the secondary fewer turns of thicker wire.")};

// N1 - N2 is a count of turns only in the step-down connection, where N1 is the larger: 200 and
// 100 turns leave 100 in the upper part. A rating divided by a winding's voltage gives its
// greatest current, so 20000 VA at 250 V allows 80 A.
inline const QStringList AutoTransformer{
    QStringLiteral("An auto transformer has part of its winding common to the primary and the "
                   "secondary; the upper part has N1 - N2 turns. It is specified by its rating "
                   "in VA, the product of voltage and current (apparent power)."),
    QStringLiteral("It can be connected either way round, to step up or to step down."),
    QStringLiteral("Its advantage is less copper and a lower cost; its disadvantage is that "
                   "there is no electrical isolation between input and output, the same current "
                   "flowing in both circuits.")};

} // namespace TransformersNotes
