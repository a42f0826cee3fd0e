// The probe's script commands: running a script file through the engine with an "Output"
// object that writes each Show line to a stream, and converting a teaching-language program.
#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace probe {

// The probe's exit codes. A step the window cannot take (no such window, control, option or
// sub-topic; a text that cannot be typed) is NotPossible; a command line that does not parse is
// BadOption; a file that cannot be read or is too large is BadFile.
enum ExitCode { Success = 0, BadOption = 1, NotPossible = 2, BadFile = 3, ScriptFailed = 4 };

// Adds the code to a fresh engine and runs its Main, as the programming workbench's RUN does.
// Each Show writes its text as a line to `out`; input boxes take the answers in order ("" once
// they run out). When the run fails, a last line names the error's number, description and
// line. Returns the engine's error number, 0 when the run succeeded.
int runScript(const QString& code, const QStringList& answers, QTextStream& out);

// Runs the script file's Main, writing to standard output; Success, BadFile or ScriptFailed.
int runScriptFile(const QString& path, const QStringList& answers);

// Prints the script conversion of the teaching-language program in the file; Success or
// BadFile.
int convertProgramFile(const QString& path);

} // namespace probe
