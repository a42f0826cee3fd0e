// The draw list of a picture.
#include "platform/graphics/draw_list.h"

#include <algorithm>

namespace vb {

void DrawList::add(Shape shape, const LogicalScale& scale, DrawMode mode) {
    entries_.push_back(DrawEntry{std::move(shape), scale, mode});
}

bool DrawList::usesRasterOperations() const {
    return std::any_of(entries_.cbegin(), entries_.cend(),
                       [](const DrawEntry& entry) { return entry.mode != DrawMode::CopyPen; });
}

QStringList DrawList::printedTexts() const {
    QStringList result;
    for (const TextShape& text : texts())
        result << text.text;
    return result;
}

} // namespace vb
