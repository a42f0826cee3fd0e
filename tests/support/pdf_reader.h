// Reads back what a PDF written by the printer holds: its number of pages and its texts.
//
// Qt writes each drawn text as a run of glyph numbers, compressed, with a table (a ToUnicode
// map) from glyph numbers to characters beside each embedded font. The reader inflates the
// streams, reads the maps, and decodes every text run with each map; a text was printed when
// one of the decodings contains it. This needs no PDF tool on the machine.
//
// It also follows each page's drawing transforms, so that a test can tell where a text was put:
// the page it is on and the start of its base line.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A text run as placed on its page: the page (from 0), and the start of its base line in
// points from the page's top-left corner.
struct PdfPlacedText {
    int page = 0;
    double x = 0;
    double y = 0;
    QStringList decodings; // the run decoded with every font's map
};

struct PdfContents {
    int pageCount = 0;
    double pageWidth = 0; // points, from the first page's media box
    double pageHeight = 0;
    QStringList decodedRuns;         // every text run, decoded with every font's map
    QList<PdfPlacedText> placedRuns; // the runs of the pages' own contents, in drawing order

    bool containsText(const QString& text) const;
    // The first run that reads exactly `text` (spaces at either end aside), if any.
    std::optional<PdfPlacedText> placeOf(const QString& text) const;
};

PdfContents readPdf(const QString& path);
