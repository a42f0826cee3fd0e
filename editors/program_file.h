// The workbench's program files (.QBK): the program's text between double quotes, followed by
// CR LF. A text every character of which Windows-1252 holds is written in Windows-1252, as the
// workbench has always written it, unless those bytes would also read as UTF-8; any other text
// in UTF-8 behind the UTF-8 byte order mark, which tells the reader so. A double quote inside
// the text is written as it is.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The text as a file holds it (before encoding).
QString QuoteProgram(const QString& text);

// The program text of a file's text: the blanks around it are dropped, and when the rest both
// starts and ends with a double quote (a closing CR LF aside) those two quotes and the CR LF
// go too, so that a saved program reads back as it was saved. A file without both quotes is
// read as it stands.
QString UnquoteProgram(const QString& fileText);

// Writes the program to the file as a whole: the old file stays as it was until the new one
// is complete. Only a new name or an existing regular file is written, no text the reader
// would refuse (control characters, an unpaired half of a surrogate pair) and no program
// larger than a program file may be. The reason it failed, naming the file, or nothing when
// it was written.
std::optional<QString> WriteProgramFile(const QString& path, const QString& text);

// The program a file holds, or nothing with the reason in `failure`, which names the file:
// it is missing or unreadable, no regular file, larger than a program file may be, or no
// program text at all.
std::optional<QString> ReadProgramFile(const QString& path, QString& failure);

// The text of a program file's bytes with its line ends made CR LF (files from other editors
// may use LF or CR alone). UTF-8 behind its byte order mark; any other file as UTF-8 where its
// bytes are valid UTF-8 and hold some beyond ASCII, else as Windows-1252, the workbench's own
// code page for a program without the mark. Nothing when the bytes are no text (control
// characters other than tabs and line ends).
std::optional<QString> ProgramFileText(const QByteArray& bytes);
