// The probe's script commands: running a script file through the engine with an "Output"
// object that writes each Show line to a stream, and converting a teaching-language program.
#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace probe {

// Adds the code to a fresh engine and runs its Main, as the programming workbench's RUN does.
// Each Show writes its text as a line to `out`; input boxes take the answers in order ("" once
// they run out). When the run fails, a last line names the error's number, description and
// line. Returns the engine's error number, 0 when the run succeeded.
int runScript(const QString& code, const QStringList& answers, QTextStream& out);

} // namespace probe
