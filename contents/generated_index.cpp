// The shipped index texts: each position's caption, sub-topics prefixed with their topic.
#include "contents/generated_index.h"

#include "contents/contents_tree.h"
#include "contents/index_file.h"
#include "contents/topic_index.h"

namespace contents {
namespace {

// The topic node above a sub-topic: the nearest topic node before it in creation order.
const ContentsNode* topicNodeBefore(int position) {
    for (int p = position - 1; p >= FirstContentsPosition; --p) {
        const ContentsNode* node = contentsNodeAt(p);
        if (node->kind == NodeKind::Topic)
            return node;
    }
    return nullptr;
}

} // namespace

QString generatedIndexText(int position) {
    if (position < FirstIndexPosition || position > LastIndexPosition)
        return QString();
    const ContentsNode* node = contentsNodeAt(position);
    if (!node)
        return QString(); // the end marker
    const QString caption = node->caption.toString();
    if (node->kind != NodeKind::SubTopic)
        return caption;
    const ContentsNode* topic = topicNodeBefore(position);
    if (!topic || caption.startsWith(topic->caption))
        return caption;
    return topic->caption.toString() + QStringLiteral(": ") + caption;
}

QStringList generatedIndexFields() {
    QStringList fields;
    fields.reserve(IndexFieldCount);
    for (int position = FirstIndexPosition; position <= LastIndexPosition; ++position)
        fields.append(generatedIndexText(position));
    return fields;
}

std::optional<QByteArray> generatedIndexFile() {
    return writeIndexFields(generatedIndexFields());
}

} // namespace contents
