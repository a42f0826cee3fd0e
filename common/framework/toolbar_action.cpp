// The toolbar actions.
#include "common/framework/toolbar_action.h"

void ToolbarAction(int button) {
    // The actions print, copy and show the notes, calculations and chart panels; they arrive
    // with those panels. Until then no button does anything (and none is shown, since no
    // topic window exists to show them).
    static_cast<void>(button);
}
