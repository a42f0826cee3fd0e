// Script arrays: bounds checks, element storage and the engine-wide element count.
#include "script_array.h"

#include "script_error.h"

#include <algorithm>

namespace vb {

ScriptArray::ScriptArray(std::vector<Dimension> dimensions, std::shared_ptr<Gauge> gauge)
    : dimensions_(std::move(dimensions))
    , gauge_(std::move(gauge)) {
    qint64 count = dimensions_.empty() ? 0 : 1;
    for (const Dimension& dimension : dimensions_) {
        if (dimension.length() < 0)
            throw ScriptError(ScriptErrorNumber::SubscriptOutOfRange);
        count *= dimension.length();
        if (count > MaxElements)
            throw ScriptError(ScriptErrorNumber::OutOfMemory);
    }
    reserveElements(count);
    items_.resize(size_t(count));
    noteShape();
}

ScriptArray::ScriptArray(const ScriptArray& other)
    : dimensions_(other.dimensions_)
    , gauge_(other.gauge_)
    , nestingDepth_(other.nestingDepth_) {
    reserveElements(other.size());
    items_ = other.items_;
    noteShape();
}

void ScriptArray::noteShape() {
    const bool single = dimensions_.size() == 1;
    firstLower_ = single ? dimensions_[0].lower : 0;
    singleLength_ = single ? qint64(items_.size()) : 0;
}

ScriptArray::~ScriptArray() {
    if (gauge_)
        gauge_->elements -= qint64(items_.size());
}

void ScriptArray::reserveElements(qint64 count) {
    if (!gauge_)
        return;
    if (gauge_->limit > 0 && gauge_->elements + count > gauge_->limit)
        throw ScriptError(ScriptErrorNumber::OutOfMemory);
    gauge_->elements += count;
}

qint64 ScriptArray::offsetOf(std::span<const qint32> indexes) const {
    if (indexes.size() != dimensions_.size())
        throw ScriptError(ScriptErrorNumber::SubscriptOutOfRange);
    qint64 offset = 0;
    qint64 stride = 1;
    for (size_t i = 0; i < dimensions_.size(); ++i) {
        const Dimension& dimension = dimensions_[i];
        if (indexes[i] < dimension.lower || indexes[i] > dimension.upper)
            throw ScriptError(ScriptErrorNumber::SubscriptOutOfRange);
        offset += (qint64(indexes[i]) - dimension.lower) * stride;
        stride *= dimension.length();
    }
    return offset;
}

const ScriptValue& ScriptArray::at(std::span<const qint32> indexes) const {
    return items_[size_t(offsetOf(indexes))];
}

void ScriptArray::store(std::span<const qint32> indexes, ScriptValue value) {
    storeItem(offsetOf(indexes), std::move(value));
}

void ScriptArray::noteNesting(const ScriptValue& value) {
    if (!value.isArray())
        return;
    const int depth = value.arrayValue()->nestingDepth() + 1;
    if (depth > MaxNesting)
        throw ScriptError(ScriptErrorNumber::OutOfStackSpace);
    nestingDepth_ = std::max(nestingDepth_, depth);
}

void ScriptArray::outOfRange() {
    throw ScriptError(ScriptErrorNumber::SubscriptOutOfRange);
}

void ScriptArray::preserveResize(const std::vector<Dimension>& dimensions) {
    if (dimensions.size() != dimensions_.size() || dimensions.empty())
        throw ScriptError(ScriptErrorNumber::SubscriptOutOfRange);
    for (size_t i = 0; i + 1 < dimensions.size(); ++i) {
        if (dimensions[i].lower != dimensions_[i].lower ||
            dimensions[i].upper != dimensions_[i].upper)
            throw ScriptError(ScriptErrorNumber::SubscriptOutOfRange);
    }
    if (dimensions.back().lower != dimensions_.back().lower || dimensions.back().length() < 0)
        throw ScriptError(ScriptErrorNumber::SubscriptOutOfRange);
    qint64 count = 1;
    for (const Dimension& dimension : dimensions) {
        count *= dimension.length();
        if (count > MaxElements)
            throw ScriptError(ScriptErrorNumber::OutOfMemory);
    }
    const qint64 growth = count - size();
    if (growth > 0)
        reserveElements(growth);
    else if (gauge_)
        gauge_->elements += growth;
    items_.resize(size_t(count));
    dimensions_ = dimensions;
    noteShape();
}

void ScriptArray::clearItems() {
    std::fill(items_.begin(), items_.end(), ScriptValue());
    nestingDepth_ = 1;
}

} // namespace vb
