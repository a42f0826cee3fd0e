// The main window's search steps through the contents ("<" and "Search   >"), planned as
// the calls each step makes, so the window only has to carry them out in order.
#pragma once

#include <QList>
#include <QStringView>
#include <functional>

namespace contents {

enum class SearchActionKind {
    Open,   // call Contents(position, the step's blank flag, True)
    Unload, // unload the named topic window, if it is loaded
    SetUp,  // move CurrentForm to the top-left corner, bring it to the front, call its Proc_1
};

struct SearchAction {
    SearchActionKind kind;
    int position;       // Open and SetUp: the position; Unload: the topic node crossed
    QStringView window; // Unload: the window to unload

    friend bool operator==(const SearchAction&, const SearchAction&) = default;
};

// Whether Contents opens a window for a position (otherwise the position is blank).
using OpensWindow = std::function<bool(int position)>;

// The plain rule: every sub-topic position opens its topic window.
bool opensWindow(int position);

// A forward step from a contents position: on to the next position, wrapping from past the
// end marker 596 to the first sub-topic 5, over blank positions, to the next position that
// opens a window, which is then set up. Nothing is unloaded. When no position opens a
// window the step ends after one round without a SetUp.
QList<SearchAction> planSearchForward(int contentsPosition, const OpensWindow& opens = opensWindow);

// A back step: back over blank positions to the previous position that opens a window, which
// is then set up. Below the first sub-topic the forward step runs first and the back step then
// opens where it stopped, so the first sub-topic stays chosen. Crossing a topic node unloads
// the window of the topic being left, except "Conductor"; no other window is ever unloaded.
QList<SearchAction> planSearchBack(int contentsPosition, const OpensWindow& opens = opensWindow);

} // namespace contents
