// The workbench's program files (.QBK): the program's text between double quotes, followed by
// CR LF, in Windows-1252. A double quote inside the text is written as it is; the reader takes
// the file's last double quote as the closing one.
#pragma once

#include <QString>
#include <optional>

// The text as a file holds it (before encoding).
QString QuoteProgram(const QString& text);

// The program text of a file's text: the blanks around it, the opening double quote and the
// closing one with the CR LF after it are dropped, so that a saved program reads back as it
// was saved. A file without the opening quote keeps its first character.
QString UnquoteProgram(const QString& fileText);

// Writes the program to the file as a whole: the old file stays as it was until the new one
// is complete. The reason it failed, or nothing when it was written.
std::optional<QString> WriteProgramFile(const QString& path, const QString& text);

// The program a file holds, or nothing with the reason in `failure`.
std::optional<QString> ReadProgramFile(const QString& path, QString& failure);
