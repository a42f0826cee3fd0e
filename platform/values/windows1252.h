// Windows-1252 text: the code page of the topic-index file and of the workbench's program files.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace vb {

// The character of one Windows-1252 byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number, as
// Windows itself converts them.
QChar windows1252ToUnicode(unsigned char byte);

QString decodeWindows1252(QByteArrayView bytes);

// The Windows-1252 bytes of a text, or nothing when a character has no byte in the code page.
std::optional<QByteArray> encodeWindows1252(QStringView text);

// The first character of a text that has no byte in the code page, or nothing when every
// character has one.
std::optional<QChar> firstCharacterOutsideWindows1252(QStringView text);

} // namespace vb
