// korvane-index-gen: writes the topic-index file from the contents tree, to a file or stdout.
#include "contents/generated_index.h"

#include <QFile>
#include <cstdio>

// Builds the whole index in memory before it opens the output, so a caption that cannot be written
// leaves an existing file untouched. Wrong usage exits with 2, a failed build or write with 1.
int main(int argc, char* argv[]) {
    if (argc > 2) {
        std::fputs("usage: korvane-index-gen [output file]\n", stderr);
        return 2;
    }
    const std::optional<QByteArray> file = contents::generatedIndexFile();
    if (!file) {
        std::fputs("korvane-index-gen: a caption cannot be written as an index field\n", stderr);
        return 1;
    }
    QFile output;
    bool opened = false;
    if (argc == 2) {
        output.setFileName(QString::fromLocal8Bit(argv[1]));
        opened = output.open(QIODevice::WriteOnly | QIODevice::Truncate);
    } else {
        opened = output.open(stdout, QIODevice::WriteOnly);
    }
    // Written bytes may still sit in a buffer, so flush() is what brings out a late failure such
    // as a full disk.
    if (!opened || output.write(*file) != file->size() || !output.flush()) {
        std::fprintf(stderr, "korvane-index-gen: cannot write: %s\n",
                     qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
