// Windows-1252 decoding and encoding: Latin-1 with printable characters in 0x80 to 0x9F.
#include "platform/values/windows1252.h"

#include <array>

namespace vb {
namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> HighControlRange = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

// The reverse of windows1252ToUnicode. Code points 0x80 to 0x9F are not taken as bytes directly
// but looked up in the table: U+0081 is found there and gives 0x81, U+0080 is not and gives no
// value.
std::optional<char> windows1252Byte(char16_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        // The position in the table is the distance from 0x80: U+2026 stands at index 5 and gives
        // byte 0x85.
        if (HighControlRange[i] == character)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

QChar windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(HighControlRange[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

QString decodeWindows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(windows1252ToUnicode(static_cast<unsigned char>(byte)));
    return text;
}

// All or nothing: one character without a byte discards what was gathered so far. An empty text
// gives an empty array, which differs from no value.
std::optional<QByteArray> encodeWindows1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const std::optional<char> byte = windows1252Byte(character.unicode());
        if (!byte)
            return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

// Uses the same test as encodeWindows1252, so it finds the character that made the encoding fail.
// The text is walked in UTF-16 units, so for a character above U+FFFF the first half of its
// surrogate pair is returned.
std::optional<QChar> firstCharacterOutsideWindows1252(QStringView text) {
    for (const QChar character : text) {
        if (!windows1252Byte(character.unicode()))
            return character;
    }
    return std::nullopt;
}

} // namespace vb
