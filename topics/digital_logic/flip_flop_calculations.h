// The flip-flops' level rules: the RS latch's four input combinations, the clocked RS and D
// type latches, the T type's next state and the JK's master bit at a rising clock edge.
#pragma once

#include <optional>

// The row of the RS table of states an input combination matches: 0 both inputs 0 (no
// change), 1 set only, 2 reset only, 3 both (forced).
int logicRsRow(bool set, bool reset);

// The Q output a clocked latch settles to, or none when it cannot be told (clock at 0, or
// both inputs alike). Both inputs at 1 with the clock at 1 force both outputs to 0 and
// are reported by logicClockedRsForced.
std::optional<bool> logicClockedRsQ(bool clock, bool set, bool reset);
bool logicClockedRsForced(bool clock, bool set, bool reset);
// The D type's Q: D while the clock is at 1, none while it is at 0.
std::optional<bool> logicDTypeQ(bool clock, bool data);

// The T type's NOT Q after a toggle input level T: the exclusive OR of T and NOT Q.
bool logicToggleNextNotQ(bool toggle, bool notQ);

// The JK's master bit after a rising clock edge: set by J alone, reset by K alone, held with
// both at 0, and the inverse of the slave's output with both at 1.
bool logicJkMaster(bool j, bool k, bool master, bool slave);

// The outputs of the JK's two steering AND gates, which drive the master's S and R inputs:
// J with the fed-back NOT Q, and K with the fed-back Q (the slave's output before the pulse).
struct JkGateLevels {
    bool set = false;
    bool reset = false;
    bool operator==(const JkGateLevels&) const = default;
};
JkGateLevels logicJkGates(bool j, bool k, bool slave);
