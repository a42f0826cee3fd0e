// The flip-flops' level rules.
#include "topics/digital_logic/flip_flop_calculations.h"

// Works out latch and flip-flop levels from the inputs alone; nothing is stored between calls, so
// callers pass in the present state, and an empty result means the inputs do not decide Q.
int logicRsRow(bool set, bool reset) {
    return (set ? 1 : 0) + (reset ? 2 : 0);
}

std::optional<bool> logicClockedRsQ(bool clock, bool set, bool reset) {
    if (!clock || set == reset)
        return std::nullopt;
    // The inputs differ here, so set alone gives Q.
    return set;
}

bool logicClockedRsForced(bool clock, bool set, bool reset) {
    return clock && set && reset;
}

std::optional<bool> logicDTypeQ(bool clock, bool data) {
    if (!clock)
        return std::nullopt;
    return data;
}

bool logicToggleNextNotQ(bool toggle, bool notQ) {
    // T at 1 inverts NOT Q; T at 0 keeps it.
    return toggle != notQ;
}

JkGateLevels logicJkGates(bool j, bool k, bool slave) {
    return {j && !slave, k && slave};
}

bool logicJkMaster(bool j, bool k, bool master, bool slave) {
    if (j && !k)
        return true;
    if (k && !j)
        return false;
    if (!j && !k)
        return master;
    return !slave;
}
