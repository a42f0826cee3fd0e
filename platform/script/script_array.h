// An array of script values: one or more dimensions, each with a lower and an upper bound.
// The elements are stored with the first index running fastest, so that ReDim Preserve of
// the last dimension keeps every element in place.
#pragma once

#include "element_storage.h"
#include "script_value.h"

#include <cstring>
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
    qint64 size() const { return count_; }

    // The element at the indexes, one per dimension; Subscript out of range (9) otherwise.
    ScriptValue at(std::span<const qint32> indexes) const { return item(offsetOf(indexes)); }
    // The same for an array of one dimension, the common case.
    ScriptValue at(qint32 index) const { return item(offsetOf(index)); }
    // The element of an array of one dimension, or null when the index is out of range or
    // the array has other dimensions; for reading without raising an error. An element held
    // as a raw number is made in `scratch`, which the answer then points to. The index may lie
    // past the Long range by a Long offset (i + 1 at the end of it): it is then not found.
    const ScriptValue* find(qint64 index, ScriptValue& scratch) const {
        const quint64 offset = quint64(index - firstLower_);
        return offset < quint64(singleLength_) ? itemIn(qint64(offset), scratch) : nullptr;
    }
    // The same for an array of two dimensions.
    const ScriptValue* find(qint64 first, qint64 second, ScriptValue& scratch) const {
        const qint64 offset = gridOffset(first, second);
        return offset < 0 ? nullptr : itemIn(offset, scratch);
    }
    // The whole number an element of an array of one dimension holds (an Integer's or a
    // Long's), read where it lies without making its value; false when the index is out of
    // range, the array has other dimensions or the element holds anything else.
    // Always inlined: it is the whole of a comparison of two elements but for the reads.
    Q_ALWAYS_INLINE bool wholeNumberAt(qint64 index, qint64& value) const {
        const quint64 offset = quint64(index - firstLower_);
        if (offset >= quint64(singleLength_))
            return false;
        if (!values_.empty()) {
            const ScriptValue& element = values_[size_t(offset)];
            if (element.type() == ScriptType::Long)
                value = element.longValue();
            else if (element.type() == ScriptType::Integer)
                value = element.integerValue();
            else
                return false;
            return true;
        }
        if ((numberType_ != ScriptType::Integer && numberType_ != ScriptType::Long) ||
            !holds(qint64(offset)))
            return false;
        const quint64 bits = numberWordAt(qint64(offset)) & numberMask_;
        value = numberType_ == ScriptType::Long ? qint64(qint32(quint32(bits)))
                                                : qint64(qint16(quint16(bits)));
        return true;
    }
    // Stores the value in the element of an array of one dimension, or of two; false, having
    // changed nothing, when an index is out of range or the array has other dimensions.
    bool storeIfFound(qint64 index, const ScriptValue& value) {
        const quint64 offset = quint64(index - firstLower_);
        if (offset >= quint64(singleLength_))
            return false;
        storeFound(qint64(offset), value);
        return true;
    }
    bool storeIfFound(qint64 first, qint64 second, const ScriptValue& value) {
        const qint64 offset = gridOffset(first, second);
        if (offset < 0)
            return false;
        storeFound(offset, value);
        return true;
    }
    // Copies an element of an array of one dimension into another where both lie: a raw
    // number as its bits, an Empty one as Empty, a value as a value. False, having changed
    // nothing, when an index is out of range, the array has other dimensions or the element
    // holds an array (whose store counts its nesting).
    bool copyIfFound(qint64 from, qint64 to) {
        const quint64 source = quint64(from - firstLower_);
        const quint64 target = quint64(to - firstLower_);
        if (source >= quint64(singleLength_) || target >= quint64(singleLength_))
            return false;
        if (!values_.empty()) {
            const ScriptValue& value = values_[size_t(source)];
            if (value.isArray())
                return false;
            if (source != target)
                values_[size_t(target)] = value;
            return true;
        }
        if (numberType_ == ScriptType::Empty)
            return true; // every element is Empty
        if (holds(qint64(source)))
            writeNumber(qint64(target), numberWordAt(qint64(source)));
        else
            present_[size_t(target >> 6)] &= ~(quint64(1) << (target & 63));
        return true;
    }
    void store(qint32 index, ScriptValue value) { storeItem(offsetOf(index), std::move(value)); }
    void store(std::span<const qint32> indexes, ScriptValue value) {
        storeItem(offsetOf(indexes), std::move(value));
    }
    // Elements in storage order, for For Each and for copying.
    ScriptValue item(qint64 offset) const {
        ScriptValue scratch;
        const ScriptValue* found = itemIn(offset, scratch);
        return found == &scratch ? scratch : *found;
    }
    void storeItem(qint64 offset, ScriptValue value) {
        if (!values_.empty()) {
            // A value over a value where it lies, as most stores into an array of values are;
            // an array stored in it goes out of line, where its nesting is counted.
            if (!value.isArray()) {
                values_[size_t(offset)].moveIn(std::move(value));
                return;
            }
        } else if (storeNumber(offset, value)) {
            return;
        }
        storeValue(offset, std::move(value));
    }

    // ReDim Preserve: the dimensions may change only in the last upper bound (9 otherwise).
    void preserveResize(const std::vector<Dimension>& dimensions);
    // Erase of a fixed-size array: every element back to Empty.
    void clearItems();

    int nestingDepth() const { return nestingDepth_; }
    const std::shared_ptr<Gauge>& gauge() const { return gauge_; }

private:
    using Bytes = std::vector<unsigned char, ElementAllocator<unsigned char>>;
    using Values = std::vector<ScriptValue, ElementAllocator<ScriptValue>>;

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
    // The element at `offset`: where it is held, or made in `scratch` from its raw number.
    const ScriptValue* itemIn(qint64 offset, ScriptValue& scratch) const {
        if (!values_.empty())
            return &values_[size_t(offset)];
        readNumber(offset, scratch);
        return &scratch;
    }
    // The element at `offset` while the elements are raw numbers, into a value that holds
    // nothing shared. Kept out of line: inlined, it makes every element read save registers,
    // also the reads of arrays that hold values.
    Q_NEVER_INLINE void readNumber(qint64 offset, ScriptValue& into) const {
        if (numberType_ == ScriptType::Empty || !holds(offset)) {
            into.reset();
            return;
        }
        into.setPlain(numberType_, numberWordAt(offset) & numberMask_);
    }
    // A raw number is the low bytes of a plain value's bits. Each is read and written as the
    // word of 8 bytes it starts, keeping the bytes past it, so that no width is chosen at run
    // time; `NumberSlack` bytes past the last number keep that word inside the storage.
    static constexpr size_t NumberSlack = 7;
    quint64 numberWordAt(qint64 offset) const {
        quint64 word = 0;
        std::memcpy(&word, numbers_.data() + (size_t(offset) << numberShift_), sizeof word);
        return word;
    }
    void writeNumber(qint64 offset, quint64 bits) {
        unsigned char* at = numbers_.data() + (size_t(offset) << numberShift_);
        quint64 word = 0;
        std::memcpy(&word, at, sizeof word);
        word = (word & ~numberMask_) | (bits & numberMask_);
        std::memcpy(at, &word, sizeof word);
        present_[size_t(offset >> 6)] |= quint64(1) << (offset & 63);
    }
    // Stores the value at an offset known to be in range: a value over a value where it lies,
    // as a sort moves its texts, or a number of the raw numbers' type where it lies, as a
    // sieve marks its flags, without the general store's copy. Kept inline and small, as every
    // element store of one or two dimensions comes here; the rarer stores go out of line.
    Q_ALWAYS_INLINE void storeFound(qint64 offset, const ScriptValue& value) {
        if (!values_.empty()) {
            if (!value.isArray()) {
                values_[size_t(offset)] = value;
                return;
            }
        } else if (storeSameNumber(offset, value)) {
            return;
        }
        storeFoundElsewhere(offset, value);
    }
    // The stores `storeFound` leaves: the first number, another type, an array.
    void storeFoundElsewhere(qint64 offset, const ScriptValue& value);
    // Stores a number of the type the raw numbers already have; false, having changed
    // nothing, for any other value (`storeNumber` then decides).
    Q_ALWAYS_INLINE bool storeSameNumber(qint64 offset, const ScriptValue& value) {
        if (value.type() != numberType_ || numberType_ == ScriptType::Empty)
            return false;
        writeNumber(offset, value.plainBits());
        return true;
    }
    bool holds(qint64 offset) const { return (present_[size_t(offset >> 6)] >> (offset & 63)) & 1; }
    // Stores a value while the elements are raw numbers: Empty, or a number of the type they
    // all have (the first one stored sets it); false, having changed nothing, for anything else.
    bool storeNumber(qint64 offset, const ScriptValue& value);
    // Stores any value, holding the elements as values from now on.
    void storeValue(qint64 offset, ScriptValue value);
    // The elements as values, made from the raw numbers.
    void holdValues();
    // The elements as raw numbers when they are all Empty or numbers of one type that can be.
    void holdNumbersIfPossible();
    // Keeps the bounds of an array of one dimension where indexing reads them in one step.
    void noteShape();
    [[noreturn]] static void outOfRange();
    void noteNesting(const ScriptValue& value);
    void reserveElements(qint64 count);

    std::vector<Dimension> dimensions_;
    qint64 count_ = 0;
    // A large array's elements take the room their values need. While every element is Empty or a
    // Boolean, Integer, Long or Double, all of one type, they are held as that type's raw numbers
    // (`numbers_`, `numberType_`'s size each) with a bit for each telling whether it holds one
    // (`present_`); until the first is stored, nothing at all. Any other value, or a number of
    // another type, makes every element a value of its own (`values_`) from then on. An array
    // smaller than `CompactFrom` holds values from the start: its room matters little, and
    // reading a value where it lies is quicker than making it from a raw number.
    static constexpr qint64 CompactFrom = 4096;
    Values values_;
    Bytes numbers_;
    std::vector<quint64> present_;
    ScriptType numberType_ = ScriptType::Empty;
    quint8 numberShift_ = 0;  // the bytes of one raw number, as a power of two
    quint64 numberMask_ = 0;  // the bits of one raw number in a word
    qint64 firstLower_ = 0;   // the lower bound, for one dimension
    qint64 singleLength_ = 0; // the elements of one dimension; 0 for other shapes
    std::shared_ptr<Gauge> gauge_;
    int nestingDepth_ = 1;
};

} // namespace vb
