// Script arrays: bounds checks, element storage and the engine-wide element count.
#include "script_array.h"

#include "script_error.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vb {

// No dimensions means no elements. A small array gets its script values at once; one of
// `CompactFrom` elements or more starts without storage, and the first value stored decides its
// form.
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
    // Charged before any storage is made. If this throws, the destructor does not run, so nothing
    // is given back that was not taken.
    reserveElements(count);
    count_ = count;
    if (count_ < CompactFrom)
        holdValues();
    noteShape();
}

// A copy counts against the same gauge as its source and can therefore fail with Out of memory;
// the charge comes before the elements are copied.
ScriptArray::ScriptArray(const ScriptArray& other)
    : dimensions_(other.dimensions_)
    , count_(other.count_)
    , gauge_(other.gauge_)
    , nestingDepth_(other.nestingDepth_) {
    reserveElements(other.size());
    values_ = other.values_;
    numbers_ = other.numbers_;
    present_ = other.present_;
    numberType_ = other.numberType_;
    numberShift_ = other.numberShift_;
    numberMask_ = other.numberMask_;
    noteShape();
}

// Caches the lower bound and length of a one-dimensional array; with more dimensions both are 0.
// It reads `count_` and `dimensions_`, so it has to run again after either changes.
void ScriptArray::noteShape() {
    const bool single = dimensions_.size() == 1;
    firstLower_ = single ? dimensions_[0].lower : 0;
    singleLength_ = single ? count_ : 0;
}

ScriptArray::~ScriptArray() {
    if (gauge_)
        gauge_->elements -= count_;
}

namespace {

// The room a raw number of the type takes.
size_t numberSize(ScriptType type) {
    // A size of 0 marks a type that has no raw form, Empty among them; callers test for it.
    switch (type) {
    case ScriptType::Boolean:
        return 1;
    case ScriptType::Integer:
        return 2;
    case ScriptType::Long:
        return 4;
    case ScriptType::Double:
        return 8;
    default:
        return 0;
    }
}

size_t presenceWords(qint64 count) {
    // One bit for each element, rounded up to whole words: 64 elements take one word, 65 take two.
    return size_t((count + 63) / 64);
}

} // namespace

// Returns false, with nothing changed, when the value has no raw form or differs in type from the
// numbers already held; the array then has to go over to script values.
bool ScriptArray::storeNumber(qint64 offset, const ScriptValue& value) {
    const ScriptType type = value.type();
    if (type == ScriptType::Empty) {
        // Empty is a cleared presence bit: offset 70 is bit 6 of word 1. Before the first number
        // there are no bits to clear.
        if (numberType_ != ScriptType::Empty)
            present_[size_t(offset >> 6)] &= ~(quint64(1) << (offset & 63));
        return true;
    }
    const size_t size = numberSize(type);
    if (size == 0 || (numberType_ != type && numberType_ != ScriptType::Empty))
        return false;
    // The first number fixes the type. For a Long in an array of 1000 that means 4000 bytes plus
    // the slack, a shift of 2 and a mask of 32 ones.
    if (numberType_ == ScriptType::Empty) {
        numbers_.assign(size_t(count_) * size + NumberSlack, 0);
        present_.assign(presenceWords(count_), 0);
        numberType_ = type;
        numberShift_ = quint8(std::countr_zero(size));
        // Eight bytes need a case of their own, since shifting a 64-bit value by 64 is undefined.
        numberMask_ = size == 8 ? ~quint64(0) : (quint64(1) << (8 * size)) - 1;
    }
    writeNumber(offset, value.plainBits());
    return true;
}

void ScriptArray::storeFoundElsewhere(qint64 offset, const ScriptValue& value) {
    storeItem(offset, value);
}

void ScriptArray::holdValues() {
    if (!values_.empty() || count_ == 0)
        return;
    // Built aside, so that a failed allocation leaves the numbers in place.
    Values values(static_cast<size_t>(count_));
    if (numberType_ != ScriptType::Empty) {
        // Only the elements that hold a number are visited, a word of presence bits at a time:
        // the rest stay Empty, as made. An array filled only in part before a value of another
        // type came (an Integer counter's values, then its Longs past 32767) skips the rest.
        // Read here rather than by `readNumber`, which stays out of line for single reads.
        for (size_t word = 0; word < present_.size(); ++word) {
            // Each pass clears the lowest set bit: 1010 in binary visits offsets 1 and 3 of its
            // word. Bits at or past `count_` must be zero, or this would write outside `values`.
            for (quint64 bits = present_[word]; bits != 0; bits &= bits - 1) {
                const qint64 offset = qint64(word * 64) + std::countr_zero(bits);
                Q_ASSERT(offset < count_);
                values[size_t(offset)].setPlain(numberType_, numberWordAt(offset) & numberMask_);
            }
        }
    }
    values_ = std::move(values);
    // Swapping with a temporary frees the memory, which `clear` need not do.
    Bytes().swap(numbers_);
    std::vector<quint64>().swap(present_);
    numberType_ = ScriptType::Empty;
    numberShift_ = 0;
    numberMask_ = 0;
}

// The first pass changes nothing, so an array with mixed types or texts keeps its script values.
// If every element is Empty, the array ends up with no storage at all.
void ScriptArray::holdNumbersIfPossible() {
    ScriptType type = ScriptType::Empty;
    for (const ScriptValue& value : values_) {
        if (value.isEmpty())
            continue;
        if (numberSize(value.type()) == 0 || (type != ScriptType::Empty && value.type() != type))
            return;
        type = value.type();
    }
    // `values_` has to be empty from here on, because a filled one marks the array as holding
    // script values. The results of `storeNumber` can be ignored, as the first pass has checked
    // every type.
    Values values;
    values.swap(values_);
    for (qint64 offset = 0; offset < count_; ++offset)
        storeNumber(offset, values[size_t(offset)]);
}

void ScriptArray::storeValue(qint64 offset, ScriptValue value) {
    // Checked first, so a value nested too deeply is refused before the storage changes form.
    if (value.isArray())
        noteNesting(value);
    holdValues();
    values_[size_t(offset)] = std::move(value);
}

void ScriptArray::reserveElements(qint64 count) {
    if (!gauge_)
        return;
    // A limit of 0 means no bound, and reaching the limit exactly is allowed. The count is raised
    // only after the test.
    if (gauge_->limit > 0 && gauge_->elements + count > gauge_->limit)
        throw ScriptError(ScriptErrorNumber::OutOfMemory);
    gauge_->elements += count;
}

// The first index varies fastest. In an array (0 To 2, 0 To 3) the indexes 1, 2 give 1 + 2 * 3 =
// 7.
qint64 ScriptArray::offsetOf(std::span<const qint32> indexes) const {
    if (indexes.size() != dimensions_.size())
        throw ScriptError(ScriptErrorNumber::SubscriptOutOfRange);
    qint64 offset = 0;
    qint64 stride = 1;
    for (size_t i = 0; i < dimensions_.size(); ++i) {
        const Dimension& dimension = dimensions_[i];
        if (indexes[i] < dimension.lower || indexes[i] > dimension.upper)
            throw ScriptError(ScriptErrorNumber::SubscriptOutOfRange);
        // Widened first, since an index less a negative lower bound can exceed 32 bits.
        offset += (qint64(indexes[i]) - dimension.lower) * stride;
        stride *= dimension.length();
    }
    return offset;
}

void ScriptArray::noteNesting(const ScriptValue& value) {
    if (!value.isArray())
        return;
    // An array holding no arrays has depth 1. The depth only rises here: overwriting an inner
    // array does not lower it, while `clearItems` resets it.
    const int depth = value.arrayValue()->nestingDepth() + 1;
    if (depth > MaxNesting)
        throw ScriptError(ScriptErrorNumber::OutOfStackSpace);
    nestingDepth_ = std::max(nestingDepth_, depth);
}

void ScriptArray::outOfRange() {
    throw ScriptError(ScriptErrorNumber::SubscriptOutOfRange);
}

// Only the upper bound of the last dimension may change. That dimension has the largest stride, so
// every element kept stays at its offset and nothing has to be rearranged.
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
    // Growth is charged before the storage changes, so a refusal leaves the array as it was;
    // shrinking gives elements back.
    const qint64 growth = count - size();
    if (growth > 0)
        reserveElements(growth);
    else if (gauge_)
        gauge_->elements += growth;
    if (!values_.empty()) {
        values_.resize(size_t(count));
        // Set before the call below, because `storeNumber` sizes the raw storage by `count_`.
        count_ = count;
        if (count_ >= CompactFrom)
            holdNumbersIfPossible();
    } else if (numberType_ != ScriptType::Empty) {
        numbers_.resize(size_t(count) * numberSize(numberType_) + NumberSlack, 0);
        // After a cut from 100 elements to 70, two words remain and the mask keeps bits 0 to 5 of
        // the second. `holdValues` relies on this too.
        present_.resize(presenceWords(count), 0);
        // Elements cut off and then given back are Empty.
        if (count % 64 != 0)
            present_.back() &= (quint64(1) << (count % 64)) - 1;
    }
    count_ = count;
    dimensions_ = dimensions;
    noteShape();
}

// The bounds and the element count stay, so the gauge is not touched. The array returns to the
// form it had when made, free to take numbers of another type.
void ScriptArray::clearItems() {
    Values().swap(values_);
    Bytes().swap(numbers_);
    std::vector<quint64>().swap(present_);
    numberType_ = ScriptType::Empty;
    numberShift_ = 0;
    numberMask_ = 0;
    nestingDepth_ = 1;
    if (count_ < CompactFrom)
        holdValues();
}

} // namespace vb
