// Reading names and array elements: locals, parameters, globals, undeclared names, and the
// elements of arrays, found in place where they can be.
#include "builtins.h"
#include "conversions.h"
#include "evaluation_support.h"
#include "evaluator.h"
#include "operators.h"
#include "script_error.h"
#include "script_object.h"
#include "vector_state.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

namespace vb::script {

// --- Names --------------------------------------------------------------------------------

// Kept out of line, so that reading a variable in place stays small where it is inlined.
const ScriptValue* Expression::elementInPlace(Frame& frame) const {
    // Null from here means the element could not be read without running script code, and the
    // caller must evaluate the expression instead, as truth() does.
    if (storage_ == Storage::LocalTableElement)
        return tableElementInPlace(frame);
    const ScriptValue& array = frame.locals[storageIndex_];
    qint64 index = 0;
    if (!array.isArray() || !elementIndexInPlace(frame, index))
        return nullptr;
    // The pointer returned may lead into elementScratch_, which belongs to this node, so use or
    // copy it before the same node is read again.
    return array.arrayValue()->find(index, elementScratch_);
}

// Kept apart, so that a list's element is found with no more work than before.
const ScriptValue* Expression::tableElementInPlace(Frame& frame) const {
    const ScriptValue& table = frame.locals[storageIndex_];
    qint64 first = 0;
    qint64 second = 0;
    if (!table.isArray() || !indexVariable_->storedWholeNumber(frame, first) ||
        !secondIndexVariable_->storedWholeNumber(frame, second))
        return nullptr;
    // The sums are made in 64 bits, so a variable holding 2147483647 plus an offset of 1 looks up
    // 2147483648 and does not wrap. For t(i + 1, j - 1) with i = 4 and j = 3 the element sought is
    // (5, 2).
    return table.arrayValue()->find(first + indexOffset_, second + secondIndexOffset_,
                                    elementScratch_);
}

// Both index variables are dereferenced unchecked, so ask this only of a node that has been set up
// as a table element.
bool Expression::tableIndexesReadInPlace() const {
    return indexVariable_->readsInPlace() && secondIndexVariable_->readsInPlace();
}

bool Expression::truth(Frame& frame) const {
    // Testing the stored value where it lies avoids copying it; only an expression with no such
    // value is evaluated into a temporary.
    if (const ScriptValue* stored = inPlace(frame))
        return truthOf(*stored);
    return truthOf(evaluate(frame));
}

// The default for expressions that name no storage. Since assign() goes through here, assigning to
// such an expression fails too, unless its class overrides one of the two.
ScriptValue& Expression::variable(Frame&) const {
    throw ScriptError(ScriptErrorNumber::IllegalAssignment);
}

void Expression::assign(Frame& frame, ScriptValue value) const {
    variable(frame) = std::move(value);
}

// Turns an unused name into a variable on first use as storage. The change is made on the symbol
// itself, so other nodes holding the same symbol see it as well. With explicit_ set, the name
// stays unused and the error is thrown instead.
void GlobalExpression::defineIfUnused() const {
    if (symbol_->kind != GlobalSymbol::Kind::Unused)
        return;
    if (explicit_)
        throw ScriptError(ScriptErrorNumber::VariableUndefined, symbol_->name);
    symbol_->kind = GlobalSymbol::Kind::Variable;
}

ScriptValue GlobalExpression::evaluate(Frame& frame) const {
    if (symbol_->kind == GlobalSymbol::Kind::Unused) {
        if (explicit_)
            throw ScriptError(ScriptErrorNumber::VariableUndefined, symbol_->name);
        // Reading an undeclared name gives an empty value but leaves the symbol Unused, unlike
        // reference() and variable(), which define it.
        return {};
    }
    return callCurrentDefinition(frame, *symbol_);
}

// Null tells the caller that the name is something other than a variable: IndexExpression then
// evaluates it when reading, and refuses it when assigning. Even a call made just to read an
// element can define the name.
ScriptValue* GlobalExpression::reference(Frame&) const {
    defineIfUnused();
    return symbol_->kind == GlobalSymbol::Kind::Variable ? &symbol_->value : nullptr;
}

ScriptValue& GlobalExpression::variable(Frame&) const {
    defineIfUnused();
    if (symbol_->kind != GlobalSymbol::Kind::Variable)
        throw ScriptError(ScriptErrorNumber::IllegalAssignment, symbol_->name);
    return symbol_->value;
}

// While the global name is unused, the local slot stands in for it; once the symbol has another
// kind, the global wins. The kind is tested again on each use, and reference() and variable() make
// the same test, so reads and writes agree on the storage. A negative slot_ means there is no
// local to fall back on.
ScriptValue LateExpression::evaluate(Frame& frame) const {
    if (symbol_->kind == GlobalSymbol::Kind::Unused && slot_ >= 0)
        return frame.locals[slot_];
    return GlobalExpression::evaluate(frame);
}

ScriptValue* LateExpression::reference(Frame& frame) const {
    if (symbol_->kind == GlobalSymbol::Kind::Unused && slot_ >= 0)
        return &frame.locals[slot_];
    return GlobalExpression::reference(frame);
}

ScriptValue& LateExpression::variable(Frame& frame) const {
    if (symbol_->kind == GlobalSymbol::Kind::Unused && slot_ >= 0)
        return frame.locals[slot_];
    return GlobalExpression::variable(frame);
}

// The error is raised when the expression runs, not when it is built, so a script fails only if it
// reaches this point.
ScriptValue NotCallableExpression::evaluate(Frame&) const {
    throw ScriptError(ScriptErrorNumber::TypeMismatch, name_);
}

ScriptValue WrongArgumentCountExpression::evaluate(Frame&) const {
    // The language names the procedure of a script, not a built-in it brings.
    throw ScriptError(ScriptErrorNumber::WrongNumberOfArguments);
}

ScriptValue MisusedBuiltinExpression::evaluate(Frame& frame) const {
    if (thrownAwayCall_) {
        // The call still runs for its effects, and an error of its own comes out in place of the
        // one below.
        thrownAwayCall_->evaluate(frame);
        throw ScriptError(ScriptErrorNumber::UnsupportedType);
    }
    throw ScriptError(ScriptErrorNumber::TypeMismatch, name_);
}

// --- Elements and calls -------------------------------------------------------------------

namespace {

// An index that is a variable plus a constant of the Long range.
bool variableIndex(const Expression& index, const Expression*& variable, qint32& offset) {
    qint64 whole = 0;
    // The constant is checked while still 64 bits wide, since narrowing it first would hide an
    // overflow. On failure `offset` is untouched, but `variable` may already be set, so look at
    // the result first.
    if (!index.variablePlusConstant(variable, whole) || whole < -2147483648LL ||
        whole > 2147483647LL)
        return false;
    offset = qint32(whole);
    return true;
}

} // namespace

IndexExpression::IndexExpression(SourceLocation location, ExpressionPtr base,
                                 std::vector<ExpressionPtr> indexes, int localSlot)
    : Expression(location)
    , base_(std::move(base))
    , indexes_(std::move(indexes)) {
    const Expression* first = nullptr;
    const Expression* second = nullptr;
    qint32 firstOffset = 0;
    qint32 secondOffset = 0;
    // The parameter `indexes` has been moved from by now, so the member is read. An access such as
    // t(i + 1, j) on a local qualifies, with offsets 1 and 0; any other shape leaves the node on
    // the paths through tableInPlace() and the general lookup.
    if (localSlot >= 0 && indexes_.size() == 2 && variableIndex(*indexes_[0], first, firstOffset) &&
        variableIndex(*indexes_[1], second, secondOffset))
        tableElementStoredAt(localSlot, first, firstOffset, second, secondOffset);
}

// Finds the array variable and both indexes for a two-index access. On null, `first` and `second`
// may be partly filled and must be ignored; the callers then evaluate the indexes afresh.
ScriptValue* IndexExpression::tableInPlace(Frame& frame, qint64& first, qint64& second) const {
    if (indexes_.size() != 2)
        return nullptr;
    // An index is most often a variable, read here; i + 1 and the like by their own nodes.
    const auto index = [&frame](const Expression& expression, qint64& result) {
        if (const TypedWhole stored = expression.storedWholeNumberTyped(frame); stored.found) {
            result = stored.value;
            return true;
        }
        return expression.wholeNumberInPlace(frame, result);
    };
    ScriptValue* variable = base_->variableInPlace(frame);
    if (!variable || !variable->isArray() || !index(*indexes_[0], first) ||
        !index(*indexes_[1], second))
        return nullptr;
    return variable;
}

ScriptValue IndexExpression::evaluate(Frame& frame) const {
    qint64 first = 0;
    qint64 second = 0;
    if (const ScriptValue* table = tableInPlace(frame, first, second)) {
        // The element found may lie in this local, so it is returned by copy.
        ScriptValue scratch;
        if (const ScriptValue* element = table->arrayValue()->find(first, second, scratch))
            return *element;
    }
    if (indexes_.size() == 1) {
        if (const ScriptValue* variable = base_->reference(frame)) {
            // The index is evaluated before the array check, so an error in the index comes out
            // ahead of Type mismatch.
            const qint32 index = indexValue(indexes_[0]->evaluate(frame));
            if (!variable->isArray())
                throw ScriptError(ScriptErrorNumber::TypeMismatch);
            return variable->arrayValue()->at(index);
        }
    }
    if (const ScriptValue* variable = base_->reference(frame)) {
        const Indexes indexes = indexesOf(frame, indexes_);
        return elementOf(*variable, indexes);
    }
    // A base with no storage, such as a call's result, is evaluated once and held here, before the
    // indexes run, until the element has been taken from it.
    const ScriptValue value = base_->evaluate(frame);
    return elementOf(value, indexesOf(frame, indexes_));
}

void IndexExpression::assign(Frame& frame, ScriptValue value) const {
    qint64 first = 0;
    qint64 second = 0;
    // An array being assigned skips the quick store and takes the general path.
    if (ScriptValue* table = value.isArray() ? nullptr : tableInPlace(frame, first, second)) {
        // Unsharing the array first is what the general path's store does too.
        if (table->mutableArray().storeIfFound(first, second, value))
            return;
    }
    ScriptValue* variable = base_->reference(frame);
    // Reading can fall back on a temporary base, but a store into one would be lost, so it is
    // refused.
    if (!variable)
        throw ScriptError(ScriptErrorNumber::IllegalAssignment);
    if (indexes_.size() == 1) {
        const qint32 index = indexValue(indexes_[0]->evaluate(frame));
        if (!variable->isArray())
            throw ScriptError(ScriptErrorNumber::TypeMismatch);
        variable->mutableArray().store(index, std::move(value));
        return;
    }
    storeElement(*variable, indexesOf(frame, indexes_), std::move(value));
}

// False is returned before any index is evaluated, so the caller can take another route without
// running the indexes twice. On success `out` only borrows the array's variable, which must
// outlive it.
bool IndexExpression::element(Frame& frame, ElementReference& out) const {
    ScriptValue* variable = base_->reference(frame);
    if (!variable || !variable->isArray())
        return false;
    out.array = variable;
    out.indexes = indexesOf(frame, indexes_);
    return true;
}

qint32 LocalElementExpression::indexOf(Frame& frame) const {
    // Tries the cheapest source first. With i = 2147483647, an index of i + 1 comes to 2147483648,
    // which does not fit the result and is left to the steps below.
    if (qint64 index = 0;
        elementIndexInPlace(frame, index) && index >= -2147483648LL && index <= 2147483647LL)
        return qint32(index);
    qint64 whole = 0;
    if (index_->wholeNumberInPlace(frame, whole))
        return qint32(whole);
    return indexValue(index_->value(frame));
}

ScriptValue LocalElementExpression::evaluate(Frame& frame) const {
    if (const ScriptValue* element = inPlace(frame))
        return *element;
    const qint32 index = indexOf(frame);
    // The slot is read after the index has run, so the check applies to what the local holds by
    // then.
    const ScriptValue& array = frame.locals[slot_];
    if (!array.isArray())
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    return array.arrayValue()->at(index);
}

void LocalElementExpression::assign(Frame& frame, ScriptValue value) const {
    const qint32 index = indexOf(frame);
    ScriptValue& array = frame.locals[slot_];
    if (!array.isArray())
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    array.mutableArray().store(index, std::move(value));
}

// Stores without evaluating anything; false means the caller has to make the assignment through
// the general path.
bool LocalElementExpression::storeInPlace(Frame& frame, const Expression& value) const {
    const ScriptValue* stored = value.inPlace(frame);
    qint64 index = 0;
    // Nothing has been changed by this point. Array values are refused here, just as
    // IndexExpression::assign() keeps them off its quick store.
    if (!stored || stored->isArray() || !elementIndexInPlace(frame, index))
        return false;
    ScriptValue& array = frame.locals[slot_];
    if (!array.isArray())
        return false;
    // Unsharing first is what the general path does too; should it copy the array, `stored`
    // still points into the copy the other holder keeps.
    return array.mutableArray().storeIfFound(index, *stored);
}

// Both positions are applied to the one array in slot_, so `source` must be an element of that
// same array. For a(i) = a(i + 1) with i = 4, `from` is 5 and `to` is 4.
bool LocalElementExpression::copyInPlace(Frame& frame, const Expression& source) const {
    qint64 from = 0;
    qint64 to = 0;
    if (!source.elementIndex(frame, from) || !elementIndexInPlace(frame, to))
        return false;
    ScriptValue& array = frame.locals[slot_];
    if (!array.isArray())
        return false;
    // Unsharing first is what the general path does too.
    return array.mutableArray().copyIfFound(from, to);
}

bool LocalElementExpression::element(Frame& frame, ElementReference& out) const {
    if (!frame.locals[slot_].isArray())
        return false;
    // The index runs before the array's address is handed out, and an error in it leaves `out` as
    // it was.
    out.indexes = {indexValue(index_->evaluate(frame))};
    out.array = &frame.locals[slot_];
    return true;
}

} // namespace vb::script
