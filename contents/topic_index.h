// The search texts of the contents positions, read from the topic-index file, and the search.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace contents {

constexpr auto IndexFileName = "KorvaneIndex.txt";
// The index holds one text for each position from 5 (the first sub-topic) to the end
// marker 596, topic nodes included. A file written for the first 556 positions (553 fields)
// still reads: the later positions then have no search text.
constexpr int FirstIndexPosition = 5;
constexpr int LastIndexPosition = 596;
constexpr int IndexFieldCount = LastIndexPosition - FirstIndexPosition + 1; // 592
// The index file is a few tens of kilobytes; anything much larger is not it.
constexpr qint64 MaxIndexFileBytes = 1024 * 1024;

// One entry of the search list.
struct SearchHit {
    int position;
    QString text;

    friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

class TopicIndex {
public:
    // An index in which nothing is found.
    TopicIndex() = default;
    // Field n (from 0) is the text of position n + 5; fields past the 592nd are ignored.
    explicit TopicIndex(const QStringList& fields);

    // Reads the index file: a regular text file of at most MaxIndexFileBytes. A file that
    // cannot be read gives an empty index, a short one leaves the later positions without
    // text; `failure`, when given, then says what is wrong with the file (naming it), and is
    // empty when the index is whole.
    static TopicIndex load(const QString& path, QString* failure = nullptr);

    // The text of a position; empty outside 5 to 596 and for a position the file left out.
    QString text(int position) const;

    // Every position from 5 to 596 whose text holds each word of searchText (words are
    // separated by spaces and found in any order), compared without regard to case, in the
    // order the sorted search list shows them: by text without regard to case, equal texts by
    // position. An empty text never matches; an empty searchText matches every other text.
    QList<SearchHit> search(QStringView searchText) const;

private:
    QStringList texts_; // texts_[n] belongs to position n + 5
};

// The index file's path: beside the program, or in its installed data folder.
QString defaultIndexFilePath();

} // namespace contents
