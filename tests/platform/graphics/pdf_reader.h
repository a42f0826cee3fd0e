// Reads back what a PDF written by the printer holds: its number of pages and its texts.
//
// Qt writes each drawn text as a run of glyph numbers, compressed, with a table (a ToUnicode
// map) from glyph numbers to characters beside each embedded font. The reader inflates the
// streams, reads the maps, and decodes every text run with each map; a text was printed when
// one of the decodings contains it. This needs no PDF tool on the machine.
#pragma once

#include <QString>
#include <QStringList>

struct PdfContents {
    int pageCount = 0;
    QStringList decodedRuns; // every text run, decoded with every font's map

    bool containsText(const QString& text) const;
};

PdfContents readPdf(const QString& path);
