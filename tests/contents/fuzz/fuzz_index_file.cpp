// Fuzz target: any bytes as the topic-index file. The file is read as the contents window
// reads it, then searched; what it read must agree with the field rules' promises: the file
// and an in-memory copy read alike, fields that can be written read back as they were, and
// a search finds the texts that hold each word of the searched text, in the order the list
// shows them.
#include "contents/index_file.h"
#include "contents/topic_index.h"
#include "tests/support/fuzz/fuzz_entry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> folder;

QString indexFilePath() {
    return folder->filePath(QString::fromLatin1(contents::IndexFileName));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Searched texts: none, a letter, and pieces of the fields themselves, so that searches find
// something whatever the file holds.
QStringList searchTexts(const QStringList& fields) {
    QStringList texts{QString(), QStringLiteral("e"), QStringLiteral("Current")};
    if (!fields.isEmpty()) {
        const QString& first = fields.front();
        texts << first << first.mid(first.size() / 3, 3);
        const QString& last = fields.back();
        texts << last.toUpper() << last.right(2);
    }
    return texts;
}

// Whether an entry holds each word of the searched text, in any order; a text of no words
// (empty, or spaces only) is looked for as it stands.
bool holdsEveryWord(const QString& entry, const QString& text) {
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        words = {text};
    return std::all_of(words.cbegin(), words.cend(), [&entry](const QString& word) {
        return entry.contains(word, Qt::CaseInsensitive);
    });
}

void checkSearch(const contents::TopicIndex& index, const QString& text) {
    const QList<contents::SearchHit> hits = index.search(text);
    int nonEmptyTexts = 0;
    for (int position = contents::FirstIndexPosition; position <= contents::LastIndexPosition;
         ++position) {
        const QString entry = index.text(position);
        if (!entry.isEmpty() && holdsEveryWord(entry, text))
            ++nonEmptyTexts;
    }
    fuzzCheck(hits.size() == nonEmptyTexts, "a search finds every text that holds its words");
    for (qsizetype i = 0; i < hits.size(); ++i) {
        const contents::SearchHit& hit = hits[i];
        fuzzCheck(hit.position >= contents::FirstIndexPosition &&
                      hit.position <= contents::LastIndexPosition,
                  "a hit is an index position");
        fuzzCheck(hit.text == index.text(hit.position), "a hit shows its position's text");
        if (i == 0)
            continue;
        const contents::SearchHit& previous = hits[i - 1];
        const int order = QString::compare(previous.text, hit.text, Qt::CaseInsensitive);
        fuzzCheck(order < 0 || (order == 0 && previous.position < hit.position),
                  "hits are sorted by text, equal texts by position");
    }
}

} // namespace

void prepareFuzzTarget() {
    folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        qFatal("no temporary folder for the index file");
}

void runFuzzInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!writeFile(indexFilePath(), bytes))
        qFatal("cannot write the index file");

    const contents::TopicIndex index = contents::TopicIndex::load(indexFilePath());
    const QStringList fields = contents::parseIndexFields(bytes, contents::IndexFieldCount);
    fuzzCheck(fields.size() <= contents::IndexFieldCount, "no more fields than asked for");
    // A file with control characters other than tabs and line ends is no text: nothing is read.
    const bool text = std::none_of(bytes.begin(), bytes.end(), [](char byte) {
        const auto c = static_cast<unsigned char>(byte);
        return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
    for (int position = contents::FirstIndexPosition - 1;
         position <= contents::LastIndexPosition + 1; ++position) {
        const qsizetype field = position - contents::FirstIndexPosition;
        const QString expected =
            text && field >= 0 && field < fields.size() ? fields[field] : QString();
        fuzzCheck(index.text(position) == expected, "the file reads as its bytes in memory do");
    }

    if (const std::optional<QByteArray> written = contents::writeIndexFields(fields)) {
        fuzzCheck(contents::parseIndexFields(*written, contents::IndexFieldCount) == fields,
                  "written fields read back as they were");
    }

    for (const QString& text : searchTexts(fields))
        checkSearch(index, text);
}
