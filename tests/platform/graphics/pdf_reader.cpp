// A small reader for the PDF files the printer writes.
#include "pdf_reader.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <vector>
#include <zlib.h>

namespace {

using GlyphMap = QHash<uint, QString>;

// Unpacks zlib data in chunks of up to 16384 bytes. Only a stream that reaches its end marker
// yields a result; damaged or truncated input gives an empty array, which streamsOf takes as a
// sign to keep the raw bytes.
QByteArray inflated(const QByteArray& data) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    QByteArray result;
    char buffer[16384];
    int status = Z_OK;
    // Running out of input makes inflate return something other than Z_OK, so truncated data ends
    // the loop too. Bytes after the end marker, such as the line break before "endstream", are
    // ignored.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        status = inflate(&stream, Z_NO_FLUSH);
        result.append(buffer, static_cast<int>(sizeof(buffer) - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? result : QByteArray();
}

std::vector<QByteArray> streamsOf(const QByteArray& pdf) {
    std::vector<QByteArray> streams;
    qsizetype from = 0;
    while (true) {
        qsizetype start = pdf.indexOf("stream", from);
        if (start < 0)
            break;
        // Without this check the tail of an "endstream" would be taken for the start of a new
        // stream.
        if (start >= 3 && pdf.mid(start - 3, 3) == "end") { // "endstream"
            from = start + 6;
            continue;
        }
        start += 6;
        // The line break after the keyword is not part of the data; left in place, it would stand
        // where inflate expects the zlib header.
        if (pdf.mid(start, 2) == "\r\n")
            start += 2;
        else if (pdf.mid(start, 1) == "\n")
            start += 1;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        const QByteArray raw = pdf.mid(start, end - start);
        const QByteArray unpacked = inflated(raw);
        streams.push_back(unpacked.isEmpty() ? raw : unpacked);
        from = end + 9;
    }
    return streams;
}

// Reads four hex digits per UTF-16 unit, so "00410042" gives "AB" and a surrogate pair stays two
// units. Fewer than four leftover digits are dropped.
QString charactersOf(const QByteArray& hex) {
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

GlyphMap readMap(const QString& cmap) {
    GlyphMap map;
    static const QRegularExpression single(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    static const QRegularExpression rangeToArray(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression rangeToStart(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    static const QRegularExpression hexString(QStringLiteral("<([0-9A-Fa-f]+)>"));

    // The piece before the first keyword holds no entries, so mid(1) skips it.
    for (const QString& block : cmap.split(QStringLiteral("beginbfchar")).mid(1)) {
        const QString entries = block.section(QStringLiteral("endbfchar"), 0, 0);
        for (auto match = single.globalMatch(entries); match.hasNext();) {
            const auto m = match.next();
            map.insert(m.captured(1).toUInt(nullptr, 16), charactersOf(m.captured(2).toLatin1()));
        }
    }
    for (const QString& block : cmap.split(QStringLiteral("beginbfrange")).mid(1)) {
        const QString entries = block.section(QStringLiteral("endbfrange"), 0, 0);
        for (auto match = rangeToArray.globalMatch(entries); match.hasNext();) {
            const auto m = match.next();
            uint code = m.captured(1).toUInt(nullptr, 16);
            // The array gives one text per code, counting up from the low end: <0010> <0011>
            // [<0041> <0042>] maps 0x10 to "A" and 0x11 to "B".
            for (auto item = hexString.globalMatch(m.captured(3)); item.hasNext(); ++code)
                map.insert(code, charactersOf(item.next().captured(1).toLatin1()));
        }
        // The hex strings inside the arrays must not be read as ranges of their own.
        QString ranges = entries;
        ranges.remove(rangeToArray);
        for (auto match = rangeToStart.globalMatch(ranges); match.hasNext();) {
            const auto m = match.next();
            const uint low = m.captured(1).toUInt(nullptr, 16);
            const uint high = m.captured(2).toUInt(nullptr, 16);
            const uint first = m.captured(3).toUInt(nullptr, 16);
            // <0003> <0005> <0041> maps 3, 4 and 5 to "A", "B" and "C". The cap of 65536 entries
            // also ends the loop when high is the largest uint, where code <= high would always
            // hold.
            for (uint code = low; code <= high && code - low < 65536; ++code)
                map.insert(code, QString(QChar(static_cast<char16_t>(first + code - low))));
        }
    }
    return map;
}

// The glyph numbers of each text object (BT ... ET) of a content stream.
QList<std::vector<uint>> textRuns(const QString& content) {
    QList<std::vector<uint>> runs;
    // The lazy match stops at the first ET, so neighbouring text objects stay separate runs; the
    // dot has to match line breaks because an object can span lines.
    static const QRegularExpression textObject(QStringLiteral("BT(.*?)ET"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression hexString(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto object = textObject.globalMatch(content); object.hasNext();) {
        std::vector<uint> glyphs;
        const QString body = object.next().captured(1);
        for (auto item = hexString.globalMatch(body); item.hasNext();) {
            const QString hex = item.next().captured(1);
            for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                glyphs.push_back(hex.mid(i, 4).toUInt(nullptr, 16));
        }
        runs.append(glyphs);
    }
    return runs;
}

} // namespace

// Searches each decoded run by itself, so text split across two text objects is not found.
bool PdfContents::containsText(const QString& text) const {
    for (const QString& run : decodedRuns) {
        if (run.contains(text))
            return true;
    }
    return false;
}

PdfContents readPdf(const QString& path) {
    PdfContents contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    const QByteArray pdf = file.readAll();
    // The lookahead keeps /Pages, the page tree node, out of the count.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext(); match.next())
        ++contents.pageCount;

    // Maps and runs are collected first and combined afterwards, because a content stream may come
    // before the maps in the file.
    QList<GlyphMap> maps;
    QList<std::vector<uint>> runs;
    for (const QByteArray& stream : streamsOf(pdf)) {
        const QString text = QString::fromLatin1(stream);
        if (text.contains(QStringLiteral("begincmap")))
            maps.append(readMap(text));
        else if (text.contains(QStringLiteral("BT")))
            runs.append(textRuns(text));
    }
    for (const std::vector<uint>& run : runs) {
        // Runs are not tied to a font here, so each is decoded with every map: 3 runs and 2 maps
        // give 6 entries. Glyphs a map lacks become "?", and without any map nothing is decoded.
        for (const GlyphMap& map : maps) {
            QString decoded;
            for (uint glyph : run)
                decoded += map.value(glyph, QStringLiteral("?"));
            decoded.replace(QChar('\t'), QChar(' ')); // the space glyph maps to a tab
            contents.decodedRuns.append(decoded);
        }
    }
    return contents;
}
