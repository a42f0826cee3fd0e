// The toolbar's copy: what the user looked at last goes to the clipboard: the current window's
// picture (or chart), or the calculations, notes or chart panel when one of them was activated
// since the last copy (ActiveWindowKind).
#pragma once

#include <QString>

// Replaces the clipboard's content by ActiveWindowKind: 0 CurrentForm's picture (the graph
// editor's and the graphs topic's chart where they show one), 1 its calculations picture,
// 2 its caption and the notes panel's text, 3 the chart window's chart. Sets ActiveWindowKind
// back to 0 unless an error ends the copy first. Returns what it copied, for the note that tells
// the user ("the picture", "the chart", "the calculations", "the notes").
QString CopyToClipboard();
