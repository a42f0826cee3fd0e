// The workbench's programming pane as text: what it starts with, inserting at the caret, and
// when its text is worth the question whether to save it.
#pragma once

#include <QString>
#include <optional>

// What the programming pane shows, greyed, while it is empty: no text of the program, so that
// it never becomes part of one; the first keystroke or sample takes its place.
inline const QString ProgrammingPanePlaceholder = QStringLiteral("Programming Pane.");
inline const QString RunPaneStart = QStringLiteral("Run Pane.\r\n");

// The text with `inserted` put in at `caret` (a selection there is not replaced: it follows).
QString InsertedAtCaret(const QString& text, int caret, const QString& inserted);

// A whole statement (a committed line or a template) put into the pane: at the caret when the
// caret's row is blank, otherwise on a row of its own, above the caret's row when the caret
// stands at its start and below it elsewhere, so that it never joins the text of another
// statement. The pane's text afterwards and where the caret then stands (after the statement).
struct PaneInsertion {
    QString text;
    int caret = 0;
};
PaneInsertion StatementInserted(const QString& text, int caret, const QString& statement);

// False for a pane that holds nothing of the user's: an empty pane (the pane as it starts) or a
// sample program exactly as it was loaded.
bool SaveQuestionNeeded(const QString& paneText);

// The longest program text the workbench opens or saves, in characters: far more than the
// script engine runs, and short enough for the pane to show at once.
constexpr int LongestProgramText = 256 * 1024;

// Why a text is too long to open or save as a program, or nothing when it is not.
std::optional<QString> ProgramTooLong(const QString& paneText);
