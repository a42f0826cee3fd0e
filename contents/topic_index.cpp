// The topic index: texts by position, read once from the index file, and the search over them.
#include "contents/topic_index.h"

#include "contents/index_file.h"
#include "platform/files/bounded_file.h"
#include "platform/files/shipped_file.h"

#include <QDir>
#include <QStringDecoder>
#include <algorithm>
#include <limits>

namespace contents {

namespace {

// Text saved as UTF-8 rather than Windows-1252: it starts with the UTF-8 byte-order mark, or it
// holds bytes past ASCII that all read as UTF-8 sequences. Windows-1252 text seldom does: an
// accented letter stands alone there, where UTF-8 needs a lead byte and its continuations.
bool isUtf8Text(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(bytes);
    return !decoded.isEmpty() && !utf8.hasError();
}

} // namespace

TopicIndex::TopicIndex(const QStringList& fields)
    : texts_(fields.mid(0, IndexFieldCount)) {}

TopicIndex TopicIndex::load(const QString& path, QString* failure) {
    QString reason;
    const std::optional<QByteArray> bytes = vb::readBoundedFile(path, MaxIndexFileBytes, reason);
    if (!bytes) {
        if (failure)
            *failure = reason;
        return TopicIndex();
    }
    const bool text = std::none_of(bytes->begin(), bytes->end(), [](char byte) {
        const auto c = static_cast<unsigned char>(byte);
        return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
    bool truncated = false;
    // Read to the end (the file is bounded), so that texts past the last position show.
    QStringList fields = text
                             ? parseIndexFields(*bytes, std::numeric_limits<int>::max(), &truncated)
                             : QStringList();
    const bool overlong =
        std::any_of(fields.cbegin() + std::min<qsizetype>(fields.size(), IndexFieldCount),
                    fields.cend(), [](const QString& field) { return !field.isEmpty(); });
    fields = fields.mid(0, IndexFieldCount);
    if (failure) {
        const QString file = QDir::toNativeSeparators(path);
        if (!text)
            *failure = QStringLiteral("\"%1\" is not a text file.").arg(file);
        else if (truncated)
            *failure = QStringLiteral("\"%1\" is damaged: a search text is longer than %2 "
                                      "characters.")
                           .arg(file)
                           .arg(MaxIndexFieldLength);
        else if (overlong)
            *failure = QStringLiteral("\"%1\" is damaged: it holds more than the %2 search "
                                      "texts of the index.")
                           .arg(file)
                           .arg(IndexFieldCount);
        else if (isUtf8Text(*bytes))
            *failure = QStringLiteral("\"%1\" is saved as UTF-8: the index is read as "
                                      "Windows-1252 text, so its accented letters read wrongly.")
                           .arg(file);
        else if (!fields.isEmpty() &&
                 std::all_of(fields.begin(), fields.end(),
                             [](const QString& field) { return field.isEmpty(); }))
            *failure = QStringLiteral("\"%1\" holds no search texts: all %2 of its fields are "
                                      "empty.")
                           .arg(file)
                           .arg(fields.size());
        else if (fields.size() < IndexFieldCount)
            *failure = QStringLiteral("\"%1\" holds %2 of the %3 search texts.")
                           .arg(file)
                           .arg(fields.size())
                           .arg(IndexFieldCount);
        else
            failure->clear();
    }
    return TopicIndex(fields);
}

QString TopicIndex::text(int position) const {
    const qsizetype field = position - FirstIndexPosition;
    if (field < 0 || field >= texts_.size())
        return QString();
    return texts_[field];
}

QList<SearchHit> TopicIndex::search(QStringView searchText) const {
    // "ohm law" finds "Ohm's Law": each word is looked for on its own, in any order. A text of
    // no words (empty, or spaces only) is looked for as it stands.
    QList<QStringView> words = searchText.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        words = {searchText};
    const auto holdsEveryWord = [&words](const QString& text) {
        return std::all_of(words.cbegin(), words.cend(), [&text](QStringView word) {
            return text.contains(word, Qt::CaseInsensitive);
        });
    };
    QList<SearchHit> hits;
    for (qsizetype field = 0; field < texts_.size(); ++field) {
        const QString& text = texts_[field];
        if (!text.isEmpty() && holdsEveryWord(text))
            hits.append({static_cast<int>(field) + FirstIndexPosition, text});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    return hits;
}

QString defaultIndexFilePath() {
    return vb::shippedFilePath(QString::fromLatin1(IndexFileName));
}

} // namespace contents
