// The topic-index file format: free-format text fields, read as Windows-1252 text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

class QIODevice;

namespace contents {

// Reads at most maxFields fields; the rest of the input is not read. A field ends at a comma
// or a line end (LF, CR LF or CR); blanks before a field are skipped and blanks after an
// unquoted field are dropped; a blank line is one empty field. A field that starts with a
// double quote runs to the next double quote and may hold commas; it is stored without its
// quotes, and anything between the closing quote and the next comma or line end is dropped.
// A quote left open ends at the line end. Input that ends early gives fewer fields. A field
// keeps at most MaxIndexFieldLength characters; `truncated`, when given, says whether one was
// cut short.
constexpr int MaxIndexFieldLength = 1000;
QStringList readIndexFields(QIODevice& device, int maxFields, bool* truncated = nullptr);
QStringList parseIndexFields(QByteArrayView bytes, int maxFields, bool* truncated = nullptr);

// The file that reads back as these fields: one field a line with CR LF line ends, quoted
// when it holds a comma or starts or ends with a blank. Nothing when a field cannot be
// written so: it holds a double quote or a line break, or a character outside Windows-1252.
std::optional<QByteArray> writeIndexFields(const QStringList& fields);

} // namespace contents
