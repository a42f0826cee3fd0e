// The main window's steps through the contents, one sub-topic at a time: "Search   >" and "<".
#pragma once

// On to the next sub-topic whose window the program has, wrapping from the last to the first,
// and set its window up. Nothing is closed.
void SearchForward_Click();

// Back to the previous sub-topic whose window the program has, and set its window up; from
// the first sub-topic the first stays chosen. Stepping back over the start of a topic closes
// that topic's window (except "Conductor"), and no other window.
void SearchBack_Click();
