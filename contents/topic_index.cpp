// The topic index: texts by position, read once from the index file, and the search over them.
#include "contents/topic_index.h"

#include "contents/index_file.h"
#include "platform/files/shipped_file.h"

#include <QFile>
#include <algorithm>

namespace contents {

TopicIndex::TopicIndex(const QStringList& fields)
    : texts_(fields.mid(0, IndexFieldCount)) {}

TopicIndex TopicIndex::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TopicIndex();
    return TopicIndex(readIndexFields(file, IndexFieldCount));
}

QString TopicIndex::text(int position) const {
    const qsizetype field = position - FirstIndexPosition;
    if (field < 0 || field >= texts_.size())
        return QString();
    return texts_[field];
}

QList<SearchHit> TopicIndex::search(QStringView searchText) const {
    QList<SearchHit> hits;
    for (qsizetype field = 0; field < texts_.size(); ++field) {
        const QString& text = texts_[field];
        if (!text.isEmpty() && text.contains(searchText, Qt::CaseInsensitive))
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
