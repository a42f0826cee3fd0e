// The topic notes of the flip-flops window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace FlipFlopNotes {

// Each QStringLiteral is one paragraph. The quoted pieces inside it join with nothing between
// them, so a piece that stops mid-sentence has to end in a space. As an inline variable the list
// is one object, shared by the source files that include this header.
inline const QStringList NandRs{
    QStringLiteral("Two cross-coupled NAND gates form the RS flip-flop, with the inputs Set (S) "
                   "and Reset (R). There are four combinations of the inputs, as the truth "
                   "table shows."),
    QStringLiteral("The stable states: S = 1, R = 0 sets the flip-flop and R = 1, S = 0 resets "
                   "it. With S = R = 0 Q keeps its previous level, and NOT Q is the opposite."),
    QStringLiteral("S = R = 1 forces Q and NOT Q both high. Taking both inputs low then gives an "
                   "unpredictable, indeterminate result that depends on which gate switches "
                   "first: the main drawback of the simple RS flip-flop."),
    QStringLiteral("Keeping S and R opposite makes the device flip and hold a defined state: one "
                   "bit of memory."),
};

// The third paragraph can be tried in the window: FlipFlop::Proc_1 starts with Set at 1 and Reset
// at 0, so one click of Reset gives S = R = 1. The buttons toggle levels, so that state stays
// until the next click.
inline const QStringList NorRs{
    QStringLiteral("The RS flip-flop can also be built from two cross-coupled NOR gates; compare "
                   "the table of states with the input conditions. The simple RS flip-flop is "
                   "seldom used, but every other type is derived from it."),
    QStringLiteral("NOR flip-flops have active-high inputs: S = 1 takes Q high (set) and R = 1 "
                   "gives 1 on NOT Q (reset). S = R = 0 leaves both outputs as they were."),
    QStringLiteral("S = R = 1 forces both outputs low, but only while the inputs are held. When "
                   "both are removed (taken low) the outputs can settle either way."),
    QStringLiteral("Hence the main drawback: the disallowed state R = S = 1, and imprecise "
                   "timing."),
};

// Here the Clock button toggles a level that stays where it is put, and Trigger_Click leaves
// Timer1 off, so the enabling described here lasts until Clock is clicked again.
inline const QStringList ClockedRs{
    QStringLiteral("Two AND gates added to the RS flip-flop time the event: Set and Reset are "
                   "accepted only while the clock input is at logic 1, which enables the AND "
                   "gates."),
    QStringLiteral("The symbol marks timing on the leading, positive-going edge of the clock "
                   "pulse."),
    QStringLiteral("The indeterminate state remains a problem; more elaborate devices such as the "
                   "JK flip-flop overcome it."),
};

// This sub-topic has two buttons, Data and Clock, so its clock is the second input, InputB, and
// not InputC as in the types that have three buttons. No timer runs for it.
inline const QStringList DType{
    QStringLiteral("The D type flip-flop, or data latch, stores the logic level applied to its D "
                   "input."),
    QStringLiteral("Its rule: Q goes to the level of D when a clock pulse is applied."),
    QStringLiteral("The D level is inverted and applied to the reset NAND gate."),
};

// The advice to wait for the falling edge matches the window's pulse: a click holds the old
// picture, Timer1 raises T after 200 ms, and Timer2 changes the state 500 ms later as T returns to
// 0. The new Q therefore appears about 700 ms after the click.
inline const QStringList TType{
    QStringLiteral("The T type serves in counter stages as a divide-by-two circuit: every "
                   "toggle-clock pulse changes its state, a high Q going low and a low Q going "
                   "high. Watch Q during the toggle."),
    QStringLiteral("An exclusive-OR gate gives 1 only when exactly one of its inputs is high."),
    QStringLiteral("Gates do not switch instantly, so levels are read after a clocking or "
                   "triggering action has completed; otherwise false outputs can arise, which "
                   "clocking circuits prevent."),
    QStringLiteral("Wait until the T input is released (its falling edge to 0) before reading the "
                   "changed output. The simulation shows the settled levels and leaves out the "
                   "moments of change."),
};

// The two steps described are the two timer ticks of FlipFlop: Timer1_Timer loads
// MasterSlaveState[0] from S and R, and Timer2_Timer copies it into MasterSlaveState[1].
inline const QStringList MasterSlave{
    QStringLiteral("The master-slave circuit is designed to eliminate false triggering."),
    QStringLiteral("A positive-going clock pulse latches data into the master, while the clock, "
                   "inverted to 0 at the slave's clock input, blocks any transfer from the "
                   "master's outputs."),
    QStringLiteral("When the clock returns to 0 its inverted trailing edge (1) latches the "
                   "master's outputs against further change and clocks the master's data into "
                   "the slave."),
    QStringLiteral("The slave's clock then stays high, isolating further changes until the next "
                   "data is loaded into the master."),
};

// The window starts with J at 1 and K at 0, so one click of the K button reaches the toggling
// case. The toggle needs both ticks of a pulse, since the master is worked out from the slave's
// last bit.
inline const QStringList Jk{
    QStringLiteral("The JK flip-flop overcomes many limitations of the RS flip-flop."),
    QStringLiteral("J and K configure it for any flip-flop function. Commercial devices add "
                   "master Set and Reset terminals that force Q to 1 and NOT Q to 0."),
    QStringLiteral("J = K = 1 toggles the output on each clock pulse; J = K = 0 leaves it "
                   "unchanged."),
    QStringLiteral("Otherwise J and K act as the ordinary Set and Reset inputs of an RS device."),
};

} // namespace FlipFlopNotes
