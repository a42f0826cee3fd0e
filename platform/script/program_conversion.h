// The programming workbench's conversion of programs in its teaching language to script
// code: a line-by-line text rewrite that recognises START, FINISH, INPUT, PRINT and LET by
// plain (case-sensitive) substring search. Every other line, and any program containing
// "Main()", passes through unchanged. Each program line gives exactly one script line, so
// the engine's line numbers are the program's.
#pragma once

#include <QString>

namespace vb {

// A whole program, its lines separated by CR LF, to script code.
QString ConvertProgram(const QString& text);

// One line each: "INPUT prompt, name" to "name = InputBox("prompt")", "PRINT expression" to
// "SHOW expression", "LET name = expression" to "name = expression"; " + 0 +" is put for
// every "+" outside string literals, so that texts typed into input boxes add as numbers.
QString ConvertInputLine(const QString& line);
QString ConvertPrintLine(const QString& line);
QString ConvertLetLine(const QString& line);

} // namespace vb
