// The topic index: texts by position, read once from the index file, and the search over them.
#include "contents/topic_index.h"

#include "contents/index_file.h"
#include "platform/files/bounded_file.h"
#include "platform/files/shipped_file.h"

#include <QDir>
#include <algorithm>

namespace contents {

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
    const QStringList fields =
        text ? parseIndexFields(*bytes, IndexFieldCount, &truncated) : QStringList();
    if (failure) {
        const QString file = QDir::toNativeSeparators(path);
        if (!text)
            *failure = QStringLiteral("\"%1\" is not a text file.").arg(file);
        else if (truncated)
            *failure = QStringLiteral("\"%1\" is damaged: a search text is longer than %2 "
                                      "characters.")
                           .arg(file)
                           .arg(MaxIndexFieldLength);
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
