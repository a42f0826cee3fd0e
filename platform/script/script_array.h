// An array of script values: one or more dimensions, each with a lower and an upper bound.
// The elements are stored with the first index running fastest, so that ReDim Preserve of
// the last dimension keeps every element in place.
#pragma once

#include "element_storage.h"
#include "script_value.h"

#include <memory>
#include <span>
#include <vector>

namespace vb {

class ScriptArray {
public:
    struct Dimension {
        qint32 lower = 0;
        qint32 upper = -1;
        qint64 length() const { return qint64(upper) - lower + 1; }
    };

    // The elements of all the arrays one engine holds, and how many it may hold in all.
    // Creating elements past the limit is Out of memory (7).
    struct Gauge {
        qint64 elements = 0;
        qint64 limit = 0;
    };

    // Arrays may hold arrays, this many levels deep at most (Out of stack space, 28, past it),
    // so that releasing them never recurses deeply.
    static constexpr int MaxNesting = 32;
    // No array holds more elements than this, whatever its gauge allows (Out of memory, 7).
    static constexpr qint64 MaxElements = qint64(1) << 24;

    // An array with the given bounds, every element Empty; no dimensions gives the unsized
    // array of Dim a(). Raises Subscript out of range (9) for an upper bound below -1 relative
    // to its lower bound, and Out of memory (7) past the gauge's limit.
    explicit ScriptArray(std::vector<Dimension> dimensions, std::shared_ptr<Gauge> gauge = {});
    ScriptArray(const ScriptArray& other);
    ScriptArray& operator=(const ScriptArray&) = delete;
    ~ScriptArray();

    int dimensionCount() const { return int(dimensions_.size()); }
    const Dimension& dimension(int index) const { return dimensions_[size_t(index)]; }
    qint64 size() const { return qint64(items_.size()); }

    // The element at the indexes, one per dimension; Subscript out of range (9) otherwise.
    const ScriptValue& at(std::span<const qint32> indexes) const;
    // The same for an array of one dimension, the common case.
    const ScriptValue& at(qint32 index) const { return items_[size_t(offsetOf(index))]; }
    // The element of an array of one dimension, or null when the index is out of range or
    // the array has other dimensions; for reading without raising an error. The index may lie
    // past the Long range by a Long offset (i + 1 at the end of it): it is then not found.
    const ScriptValue* find(qint64 index) const {
        const quint64 offset = quint64(index - firstLower_);
        return offset < quint64(singleLength_) ? &items_[size_t(offset)] : nullptr;
    }
    ScriptValue* find(qint64 index) {
        const quint64 offset = quint64(index - firstLower_);
        return offset < quint64(singleLength_) ? &items_[size_t(offset)] : nullptr;
    }
    // The element of an array of two dimensions, or null when an index is out of range or
    // the array has other dimensions; for reading and writing without raising an error.
    const ScriptValue* find(qint64 first, qint64 second) const {
        const qint64 offset = gridOffset(first, second);
        return offset < 0 ? nullptr : &items_[size_t(offset)];
    }
    ScriptValue* find(qint64 first, qint64 second) {
        const qint64 offset = gridOffset(first, second);
        return offset < 0 ? nullptr : &items_[size_t(offset)];
    }
    void store(qint32 index, ScriptValue value) { storeItem(offsetOf(index), std::move(value)); }
    void store(std::span<const qint32> indexes, ScriptValue value);
    // Elements in storage order, for For Each and for copying.
    const ScriptValue& item(qint64 offset) const { return items_[size_t(offset)]; }
    void storeItem(qint64 offset, ScriptValue value) {
        if (value.isArray())
            noteNesting(value);
        items_[size_t(offset)] = std::move(value);
    }

    // ReDim Preserve: the dimensions may change only in the last upper bound (9 otherwise).
    void preserveResize(const std::vector<Dimension>& dimensions);
    // Erase of a fixed-size array: every element back to Empty.
    void clearItems();

    int nestingDepth() const { return nestingDepth_; }
    const std::shared_ptr<Gauge>& gauge() const { return gauge_; }

private:
    qint64 offsetOf(std::span<const qint32> indexes) const;
    // The offset of an element of an array of two dimensions; -1 when there is none.
    qint64 gridOffset(qint64 first, qint64 second) const {
        if (dimensions_.size() != 2)
            return -1;
        const Dimension& rows = dimensions_[0];
        const Dimension& columns = dimensions_[1];
        if (first < rows.lower || first > rows.upper || second < columns.lower ||
            second > columns.upper)
            return -1;
        return (first - rows.lower) + (second - columns.lower) * rows.length();
    }
    qint64 offsetOf(qint32 index) const {
        const quint64 offset = quint64(qint64(index) - firstLower_);
        if (offset >= quint64(singleLength_))
            outOfRange();
        return qint64(offset);
    }
    // Keeps the bounds of an array of one dimension where indexing reads them in one step.
    void noteShape();
    [[noreturn]] static void outOfRange();
    void noteNesting(const ScriptValue& value);
    void reserveElements(qint64 count);

    std::vector<Dimension> dimensions_;
    std::vector<ScriptValue, ElementAllocator<ScriptValue>> items_;
    qint64 firstLower_ = 0;   // the lower bound, for one dimension
    qint64 singleLength_ = 0; // the elements of one dimension; 0 for other shapes
    std::shared_ptr<Gauge> gauge_;
    int nestingDepth_ = 1;
};

} // namespace vb
