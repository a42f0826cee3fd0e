// A small reader for the PDF files the printer writes.
#include "pdf_reader.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <array>
#include <vector>
#include <zlib.h>

namespace {

using GlyphMap = QHash<uint, QString>;

// Unpacks until zlib reports the end of its stream, so bytes after that point, such as the line
// break before "endstream", do no harm. Data that breaks off or is not zlib at all leaves the loop
// with another status and gives an empty array, which streamsOf takes as "not compressed".
QByteArray inflated(const QByteArray& data) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    // zlib declares its input pointer non-const by default but only reads through it, hence the
    // cast.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    QByteArray result;
    char buffer[16384];
    int status = Z_OK;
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
        // The search word also sits inside "endstream"; taking that for an opening would read the
        // bytes between two objects as stream data.
        if (start >= 3 && pdf.mid(start - 3, 3) == "end") { // "endstream"
            from = start + 6;
            continue;
        }
        start += 6;
        if (pdf.mid(start, 2) == "\r\n")
            start += 2;
        else if (pdf.mid(start, 1) == "\n")
            start += 1;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        // The slice ends at the next "endstream"; the dictionary's length entry is not consulted.
        const QByteArray raw = pdf.mid(start, end - start);
        const QByteArray unpacked = inflated(raw);
        streams.push_back(unpacked.isEmpty() ? raw : unpacked);
        from = end + 9;
    }
    return streams;
}

// Each four hex digits are one UTF-16 unit, so "00660069" becomes "fi" and a surrogate pair stays
// two units, as QString keeps it. Fewer than four digits left at the end are dropped.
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

    // The piece before the first keyword is no block, so mid(1) drops it; a map without such
    // blocks adds nothing.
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
            // The array holds one text per glyph, counted up from the low end: <0003> <0005>
            // [<0041> <0042> <0043>] maps 3 to A, 4 to B and 5 to C. The array's length decides
            // where it stops, not the high end.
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
            // Low 0x20, high 0x22 and first 0x41 map 0x20 to A, 0x21 to B and 0x22 to C. The
            // second condition also ends the loop when high is the largest uint, where code <=
            // high alone would hold forever.
            for (uint code = low; code <= high && code - low < 65536; ++code)
                map.insert(code, QString(QChar(static_cast<char16_t>(first + code - low))));
        }
    }
    return map;
}

// The glyph numbers of each text object (BT ... ET) of a content stream.
QList<std::vector<uint>> textRuns(const QString& content) {
    // All hex strings between one BT and its ET join into one run, so a text shown in several
    // pieces can still be found whole. Dots must match line breaks because a text object spans
    // lines.
    QList<std::vector<uint>> runs;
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

// The stream of object `number`, inflated where it is compressed.
QByteArray objectStream(const QByteArray& pdf, int number) {
    // The lookbehind keeps object 2 from being found inside "12 0 obj". Latin-1 turns each byte
    // into one character, so the match's end below is also a byte offset into the file.
    const QRegularExpression header(QStringLiteral("(?<![0-9])%1\\s+0\\s+obj").arg(number));
    const auto match = header.match(QString::fromLatin1(pdf));
    if (!match.hasMatch())
        return {};
    const qsizetype start = pdf.indexOf("stream", match.capturedEnd());
    if (start < 0)
        return {};
    // The slice begins at the keyword itself, which makes the first stream found the wanted one.
    const std::vector<QByteArray> streams = streamsOf(pdf.mid(start));
    return streams.empty() ? QByteArray() : streams.front();
}

// A transform of the plane: (x, y) goes to (a x + c y + e, b x + d y + f).
struct Affine {
    // The defaults are the identity, which placedRunsOf relies on for its starting state and for
    // resetting the line at BT.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // This transform, then `next`.
    Affine then(const Affine& next) const {
        // Order matters: a shift by (10, 20) followed by a doubling gives e = 20 and f = 40, so
        // (1, 1) goes to (22, 42). The other way round the shift would stay (10, 20).
        return {a * next.a + b * next.c,          a * next.b + b * next.d,
                c * next.a + d * next.c,          c * next.b + d * next.d,
                e * next.a + f * next.c + next.e, e * next.b + f * next.d + next.f};
    }
    double mapX(double x, double y) const { return a * x + c * y + e; }
    double mapY(double x, double y) const { return b * x + d * y + f; }
};

// Takes the last six operands, those next to the operator; with fewer the result is the identity.
Affine affineOf(const std::vector<double>& operands) {
    if (operands.size() < 6)
        return {};
    const auto* m = operands.data() + operands.size() - 6;
    return {m[0], m[1], m[2], m[3], m[4], m[5]};
}

// A page's text runs with the start of each, in the page's own units (points, from the
// bottom-left corner), following q/Q, cm, BT/ET, Tm and Td.
struct PageRun {
    std::vector<uint> glyphs;
    double x = 0;
    double y = 0;
};

// Walks the content token by token: numbers pile up in `operands` until an operator uses them,
// `drawing` holds the current transform and `line` the text line's. A run is open only between BT
// and ET, so hex strings elsewhere are ignored.
std::vector<PageRun> placedRunsOf(const QString& content) {
    // Three groups tell a hex string, a number and an operator apart. A name such as /F1 matches
    // without a group, so that its letters and digits are not read as an operator and a number.
    static const QRegularExpression token(QStringLiteral(
        "<([0-9A-Fa-f]*)>|/[^\\s/\\[\\]<>()]+|([-+]?(?:\\d+\\.?\\d*|\\.\\d+))|([A-Za-z'\"*]+)"));
    std::vector<PageRun> runs;
    std::vector<Affine> saved;
    Affine drawing;
    Affine line;
    std::vector<double> operands;
    std::optional<PageRun> run;
    for (auto match = token.globalMatch(content); match.hasNext();) {
        const auto m = match.next();
        if (m.hasCaptured(2)) {
            operands.push_back(m.captured(2).toDouble());
            continue;
        }
        if (m.hasCaptured(1) && run) {
            const QString hex = m.captured(1);
            // Only the first glyphs fix the run's start; later moves within the same text object
            // do not change it.
            if (run->glyphs.empty()) {
                run->x = drawing.mapX(line.e, line.f);
                run->y = drawing.mapY(line.e, line.f);
            }
            for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                run->glyphs.push_back(hex.mid(i, 4).toUInt(nullptr, 16));
        }
        const QString op = m.captured(3);
        if (op == QLatin1String("q")) {
            saved.push_back(drawing);
        } else if (op == QLatin1String("Q") && !saved.empty()) {
            drawing = saved.back();
            saved.pop_back();
        } else if (op == QLatin1String("cm")) {
            // The new matrix applies before the one in force: a shift by 100 under a scale of 0.1
            // moves the drawing by 10.
            drawing = affineOf(operands).then(drawing);
        } else if (op == QLatin1String("BT")) {
            run = PageRun{};
            line = {};
        } else if (op == QLatin1String("Tm")) {
            line = affineOf(operands);
        } else if (op == QLatin1String("Td") && operands.size() >= 2) {
            const double tx = operands[operands.size() - 2];
            const double ty = operands.back();
            // The offset counts in the line's own units: after a Tm of 2 0 0 2 50 60, "5 0 Td"
            // puts the start at (60, 60).
            line = Affine{1, 0, 0, 1, tx, ty}.then(line);
        } else if (op == QLatin1String("ET") && run) {
            if (!run->glyphs.empty())
                runs.push_back(*run);
            run.reset();
        }
        // Operands end with their operator, or a later one given too few would pick up leftovers.
        if (!m.hasCaptured(1))
            operands.clear();
    }
    return runs;
}

// The numbers of the pages' content objects, page by page.
QList<int> pageContentObjects(const QByteArray& pdf) {
    // The lookahead keeps out /Pages, the tree node. Matches come in file order, and readPdf uses
    // the position in this list as the page number.
    static const QRegularExpression page(
        QStringLiteral("/Type\\s*/Page(?![A-Za-z])[^>]*?/Contents\\s+(\\d+)\\s+0\\s+R"));
    QList<int> objects;
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext();)
        objects.append(match.next().captured(1).toInt());
    return objects;
}

// Runs carry no font here, so each is decoded with every map, one result per map in the same
// order. A glyph the map lacks becomes "?", and without maps the list is empty.
QStringList decodings(const std::vector<uint>& glyphs, const QList<GlyphMap>& maps) {
    QStringList decoded;
    for (const GlyphMap& map : maps) {
        QString text;
        for (uint glyph : glyphs)
            text += map.value(glyph, QStringLiteral("?"));
        text.replace(QChar('\t'), QChar(' ')); // the space glyph maps to a tab
        decoded.append(text);
    }
    return decoded;
}

} // namespace

// Only the decoded side is trimmed, so a `text` with spaces at its ends finds nothing.
std::optional<PdfPlacedText> PdfContents::placeOf(const QString& text) const {
    for (const PdfPlacedText& run : placedRuns) {
        for (const QString& decoded : run.decodings) {
            if (decoded.trimmed() == text)
                return run;
        }
    }
    return std::nullopt;
}

// The search stays within one run; a text split over two text objects is not found.
bool PdfContents::containsText(const QString& text) const {
    for (const QString& run : decodedRuns) {
        if (run.contains(text))
            return true;
    }
    return false;
}

// A file that cannot be opened gives the default contents, with no pages and no runs.
PdfContents readPdf(const QString& path) {
    PdfContents contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    const QByteArray pdf = file.readAll();
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext(); match.next())
        ++contents.pageCount;

    // Maps and runs are gathered first and decoded afterwards, since a font's map may stand later
    // in the file than the text that needs it.
    QList<GlyphMap> maps;
    QList<std::vector<uint>> runs;
    for (const QByteArray& stream : streamsOf(pdf)) {
        const QString text = QString::fromLatin1(stream);
        if (text.contains(QStringLiteral("begincmap")))
            maps.append(readMap(text));
        else if (text.contains(QStringLiteral("BT")))
            runs.append(textRuns(text));
    }
    for (const std::vector<uint>& run : runs)
        contents.decodedRuns.append(decodings(run, maps));

    static const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    const auto box = mediaBox.match(QString::fromLatin1(pdf));
    if (box.hasMatch()) {
        // The box gives two corners, so [10 20 605 862] is 595 wide and 842 high.
        contents.pageWidth = box.captured(3).toDouble() - box.captured(1).toDouble();
        contents.pageHeight = box.captured(4).toDouble() - box.captured(2).toDouble();
    }
    const QList<int> pages = pageContentObjects(pdf);
    for (int page = 0; page < pages.size(); ++page) {
        const QString content = QString::fromLatin1(objectStream(pdf, pages[page]));
        for (const PageRun& run : placedRunsOf(content)) {
            // PDF measures y upwards from the bottom: on a page 842 high, a base line at 742 is
            // reported as 100 from the top. The page height must therefore be read before this
            // loop.
            contents.placedRuns.append(
                {page, run.x, contents.pageHeight - run.y, decodings(run.glyphs, maps)});
        }
    }
    return contents;
}
