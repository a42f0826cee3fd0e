// The topic-index file the program ships, built from the contents tree.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace contents {

// The search text shipped for a position: a topic node's caption; for a sub-topic
// "Topic: sub-topic", or the sub-topic's caption alone when it already begins with the
// topic's; empty for the end marker 596 and outside 5 to 596.
QString generatedIndexText(int position);

// The texts of positions 5 to 596, in order: the 592 fields of the index file.
QStringList generatedIndexFields();

// The bytes of the index file: those fields in the file format, in Windows-1252. Nothing when
// a text cannot be written in that format.
std::optional<QByteArray> generatedIndexFile();

} // namespace contents
