// How a printed program listing breaks a comment line: at spaces, into pieces shorter than
// the width, so that a long REM line stays readable on the page.
#pragma once

#include <QString>
#include <QStringList>

// The pieces of the line, each under `width` characters and broken at a space where one stands
// before the width (a run of characters without one is broken at width − 1, between two whole
// characters); the last piece is what remains. Trailing blanks are left off every piece.
QStringList BreakCommentLine(const QString& line, int width);
