// The workbench's programming pane as text: what it starts with, inserting at the caret, and
// when its text is worth the question whether to save it.
#pragma once

#include <QString>
#include <optional>

inline const QString ProgrammingPaneStart = QStringLiteral("Programming Pane.\r\n");
inline const QString RunPaneStart = QStringLiteral("Run Pane.\r\n");

// The text with `inserted` put in at `caret` (a selection there is not replaced: it follows).
QString InsertedAtCaret(const QString& text, int caret, const QString& inserted);

// False for a pane that holds nothing of the user's: an empty pane, the pane as it starts,
// or a sample program (letter case aside).
bool SaveQuestionNeeded(const QString& paneText);

// The longest program text the workbench opens or saves, in characters: far more than the
// script engine runs, and short enough for the pane to show at once.
constexpr int LongestProgramText = 256 * 1024;

// Why a text is too long to open or save as a program, or nothing when it is not.
std::optional<QString> ProgramTooLong(const QString& paneText);
