// State a window keeps for the rest of the run, across closing and reopening it (a switch
// left where the user set it, a score): the window asks for its state by its name and gets
// the same object every time, made with its defaults the first time.
//
//     struct StairCaseState { std::array<std::int16_t, 4> switches{}; };
//     StairCaseState& kept = keptState<StairCaseState>(QStringLiteral("SwitchTypes"));
#pragma once

#include <QString>
#include <memory>
#include <typeinfo>

namespace kept_state_detail {
// The slot of one window's state of one type; empty until first asked for.
std::shared_ptr<void>& slot(const QString& windowName, const char* typeName);
} // namespace kept_state_detail

template <typename State>
State& keptState(const QString& windowName) {
    std::shared_ptr<void>& slot = kept_state_detail::slot(windowName, typeid(State).name());
    if (!slot)
        slot = std::make_shared<State>();
    return *static_cast<State*>(slot.get());
}

// Forgets every window's kept state, as a fresh run starts (for tests).
void ResetKeptState();
