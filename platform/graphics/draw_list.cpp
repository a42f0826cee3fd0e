// The draw list of a picture.
#include "platform/graphics/draw_list.h"

#include <algorithm>

namespace vb {

namespace {

// How many scales a list remembers to share: enough for a drawing that interleaves a few.
constexpr std::size_t RecentScaleCount = 4;

} // namespace

EntryScale::EntryScale(const LogicalScale& scale)
    : shared_(new Shared(scale)) {}

const LogicalScale& EntryScale::value() const {
    static const LogicalScale defaultScale;
    return shared_ ? shared_->scale : defaultScale;
}

void DrawList::add(Shape shape, const LogicalScale& scale, DrawMode mode) {
    // A long drawing grows by half again rather than doubling: less room left unused at its end.
    if (entries_.size() == entries_.capacity() && entries_.size() >= 64)
        entries_.reserve(entries_.size() + entries_.size() / 2);
    entries_.push_back(DrawEntry{std::move(shape), sharedScale(scale), mode});
}

void DrawList::clear() {
    entries_.clear();
    recentScales_.clear();
}

EntryScale DrawList::sharedScale(const LogicalScale& scale) {
    const auto found = std::find(recentScales_.begin(), recentScales_.end(), scale);
    if (found != recentScales_.end()) {
        std::rotate(recentScales_.begin(), found, found + 1);
        return recentScales_.front();
    }
    if (recentScales_.size() == RecentScaleCount)
        recentScales_.pop_back();
    recentScales_.insert(recentScales_.begin(), EntryScale(scale));
    return recentScales_.front();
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
