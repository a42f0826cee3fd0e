// What RUN tells the user about a program: that it has nothing to run, and where an error
// lies, in the rows of the programming pane a student counts.
#pragma once

#include "platform/script/script_error.h"

#include <QString>
#include <optional>

// The message for a pane that holds no main program (no START line, or no Sub Main in a
// program written in the script language itself), or nothing when there is one to run.
// `scriptCode` is the pane's text as converted for the engine.
std::optional<QString> NothingToRunMessage(const QString& paneText, const QString& scriptCode);

// The row of the pane an engine error names, from 1: the engine's row kept within the pane's
// rows (the converted code ends with one more, empty line); 0 when the error names no row.
int ErrorRow(const QString& paneText, const vb::ScriptErrorInfo& error);

// The text of the "Error in program" box: the error's description, then "In Row " and the
// row, and ", column " and the column when the pane's text holds "()". A missing FINISH is
// named as such, at the pane's last row. No row is named for an error without one.
QString ErrorReport(const QString& paneText, const vb::ScriptErrorInfo& error);

// The column an error names: for an error about a name its description quotes ("Sub or
// Function not defined: 'Foo'"), where that name stands in the error's row of the pane, from 1;
// the engine's column for any other error.
int ErrorColumn(const QString& paneText, const vb::ScriptErrorInfo& error);

// Where a row of the pane (from 1) begins and how long it is, in characters of the CR LF text;
// the last row for a row past the end.
struct PaneRow {
    int start = 0;
    int length = 0;
};
PaneRow RowOfPane(const QString& paneText, int row);
