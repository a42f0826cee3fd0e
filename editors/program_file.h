// The workbench's program files (.QBK): the program's text between double quotes, followed by
// CR LF, in Windows-1252. A double quote inside the text is written as it is; the reader takes
// the file's last double quote as the closing one.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The text as a file holds it (before encoding).
QString QuoteProgram(const QString& text);

// The program text of a file's text: the blanks around it, the opening double quote and the
// closing one with the CR LF after it are dropped, so that a saved program reads back as it
// was saved. A file without the opening quote keeps its first character.
QString UnquoteProgram(const QString& fileText);

// Writes the program to the file as a whole: the old file stays as it was until the new one
// is complete. Only a new name or an existing regular file is written, and no program larger
// than a program file may be. The reason it failed, naming the file, or nothing when it was
// written.
std::optional<QString> WriteProgramFile(const QString& path, const QString& text);

// The program a file holds, or nothing with the reason in `failure`, which names the file:
// it is missing or unreadable, no regular file, larger than a program file may be, or no
// program text at all.
std::optional<QString> ReadProgramFile(const QString& path, QString& failure);

// The text of a program file's bytes with its line ends made CR LF (files from other editors
// may use LF or CR alone): Windows-1252, or UTF-8 where the bytes are valid UTF-8. Nothing
// when the bytes are no text (control characters other than tabs and line ends).
std::optional<QString> ProgramFileText(const QByteArray& bytes);
