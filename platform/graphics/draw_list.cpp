// The draw list of a picture.
#include "platform/graphics/draw_list.h"

namespace vb {

void DrawList::add(Shape shape, const LogicalScale& scale) {
    entries_.push_back(DrawEntry{std::move(shape), scale});
}

QStringList DrawList::printedTexts() const {
    QStringList result;
    for (const TextShape& text : texts())
        result << text.text;
    return result;
}

} // namespace vb
