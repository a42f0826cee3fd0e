// What every node of an expression can do: evaluate, be assigned to, and be read where its
// value is stored without evaluating.
#pragma once

#include "frame.h"
#include "script_error.h"
#include "syntax_tree.h"

#include <cmath>
#include <memory>
#include <vector>

namespace vb::script {

class Expression {
public:
    explicit Expression(SourceLocation location)
        : location(location) {}
    virtual ~Expression() = default;
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    virtual ScriptValue evaluate(Frame& frame) const = 0;

    // The variable this expression names, for a by-reference argument; null when it names
    // none (then the argument is passed by value).
    virtual ScriptValue* reference(Frame&) const { return nullptr; }
    // The variable to assign to or to count with; Illegal assignment (501) when there is none.
    virtual ScriptValue& variable(Frame& frame) const;
    // Assignment: to the variable, the array element or the property this expression names.
    virtual void assign(Frame& frame, ScriptValue value) const;
    // An element of an array variable, for a by-reference argument.
    virtual bool element(Frame&, ElementReference&) const { return false; }
    // The value of a constant expression, folded when compiled; null for anything else.
    virtual const ScriptValue* constantValue() const { return nullptr; }
    // The expression is never read in place: `inPlace` always answers null.
    bool alwaysEvaluated() const { return storage_ == Storage::Evaluated; }
    // The running procedure's own variable this expression names, which nothing but its
    // name in this procedure can reach; null for anything else.
    virtual ScriptValue* ownVariable(Frame&) const { return nullptr; }

    // Where the value is stored, when the expression names a local variable, a parameter, a
    // constant or an element of a procedure's own array (of one or two dimensions) at variable
    // indexes; null when it must be evaluated. The value found follows the variable (or the array),
    // so use it before evaluating anything that could assign to it. Always inlined: it is the step
    // every operand read takes.
    Q_ALWAYS_INLINE const ScriptValue* inPlace(Frame& frame) const {
        // An expression to evaluate answers at once, without a jump through a table.
        if (storage_ == Storage::Evaluated)
            return nullptr;
        switch (storage_) {
        case Storage::Local:
            return &frame.locals[storageIndex_];
        case Storage::Reference:
            return frame.references[storageIndex_];
        case Storage::Constant:
            return storedConstant_;
        case Storage::ImplicitLocal:
            return implicitSymbol_->kind == GlobalSymbol::Kind::Unused
                       ? &frame.locals[storageIndex_]
                       : nullptr;
        // One call for both kinds of element keeps this step small where it is inlined.
        case Storage::LocalElement:
        case Storage::LocalTableElement:
            return elementInPlace(frame);
        case Storage::Evaluated:
            break;
        }
        return nullptr;
    }
    // Where `variableInPlace` finds the variable this expression names, for a statement to
    // find it itself; false when the expression names no variable found in place.
    bool variableSlot(VariableSlot& slot) const {
        switch (storage_) {
        case Storage::Local:
            slot = {VariableSlot::Kind::Local, storageIndex_, nullptr};
            return true;
        case Storage::Reference:
            slot = {VariableSlot::Kind::Reference, storageIndex_, nullptr};
            return true;
        case Storage::ImplicitLocal:
            slot = {VariableSlot::Kind::ImplicitLocal, storageIndex_, implicitSymbol_};
            return true;
        case Storage::Constant:
        case Storage::LocalElement:
        case Storage::LocalTableElement:
        case Storage::Evaluated:
            break;
        }
        return false;
    }
    // The expression is whole-number arithmetic or a comparison of a variable found in place
    // with a whole-number constant (n Mod 10, n > 0), as `operation` describes it; false,
    // having changed nothing that matters, for any other expression.
    virtual bool variableWithWholeConstant(VariableWithConstant&) const { return false; }
    // The variable itself, when the expression names a local variable or a parameter; null
    // when `variable` or `reference` must decide.
    Q_ALWAYS_INLINE ScriptValue* variableInPlace(Frame& frame) const {
        switch (storage_) {
        case Storage::Local:
            return &frame.locals[storageIndex_];
        case Storage::Reference:
            return frame.references[storageIndex_];
        case Storage::ImplicitLocal:
            return implicitSymbol_->kind == GlobalSymbol::Kind::Unused
                       ? &frame.locals[storageIndex_]
                       : nullptr;
        case Storage::Constant:
        case Storage::LocalElement:
        case Storage::LocalTableElement:
        case Storage::Evaluated:
            break;
        }
        return nullptr;
    }
    // The index of the element of a procedure's own array this expression names (a(i),
    // a(j + 1)), when it is a whole number read without evaluating; false otherwise.
    Q_ALWAYS_INLINE bool elementIndex(Frame& frame, qint64& index) const {
        return elementIndexInPlace(frame, index);
    }
    // The local slot of the array whose element `elementIndex` finds; -1 for any other
    // expression.
    int elementArraySlot() const { return storage_ == Storage::LocalElement ? storageIndex_ : -1; }
    // The expression names a variable that `variableInPlace` can find (a local variable, a
    // parameter, or a name left undeclared while it is no global).
    bool namesVariableInPlace() const {
        return storage_ == Storage::Local || storage_ == Storage::Reference ||
               storage_ == Storage::ImplicitLocal;
    }
    // Both expressions name the same variable in the same way, so that `variableInPlace`
    // finds the same one for both, or none for both, whenever they run.
    bool namesSameVariableAs(const Expression& other) const {
        return namesVariableInPlace() && storage_ == other.storage_ &&
               storageIndex_ == other.storageIndex_ && implicitSymbol_ == other.implicitSymbol_;
    }
    // Whether `variableInPlace` may find the same variable for both when they run. A local
    // variable is the running call's own, which no other name in the procedure reaches: a
    // by-reference parameter names a caller's variable or the copy in its own slot, and a
    // name left undeclared its own slot or a global.
    bool maySameVariableAs(const Expression& other) const {
        if (namesSameVariableAs(other))
            return true;
        const auto inPlace = [](Storage storage) {
            return storage == Storage::Local || storage == Storage::Reference ||
                   storage == Storage::ImplicitLocal;
        };
        return !((storage_ == Storage::Local && inPlace(other.storage_)) ||
                 (other.storage_ == Storage::Local && inPlace(storage_)));
    }
    // The value, copied from where it is stored without a call where it can be.
    ScriptValue value(Frame& frame) const {
        if (const ScriptValue* stored = inPlace(frame))
            return *stored;
        return evaluate(frame);
    }
    // The value as a whole number of the Long range, when it is one and can be had without
    // evaluating anything (a variable, a constant, sums and products of them); false
    // otherwise, having changed nothing, so that the caller evaluates as usual.
    virtual bool wholeNumberInPlace(Frame& frame, qint64& result) const {
        const TypedWhole whole = storedWholeNumberTyped(frame);
        if (whole.found)
            result = whole.value;
        return whole.found;
    }
    // The value as the whole-number operators make it, an Integer or a Long, when it can be
    // had without evaluating anything (a variable, a constant, whole-number arithmetic on
    // them); not `found` otherwise, having changed nothing.
    virtual TypedWhole wholeNumberTyped(Frame& frame) const {
        return storedWholeNumberTyped(frame);
    }
    // `wholeNumberTyped` of an expression that is no arithmetic, without a call.
    Q_ALWAYS_INLINE TypedWhole storedWholeNumberTyped(Frame& frame) const {
        const ScriptValue* stored = inPlace(frame);
        if (!stored)
            return {};
        switch (stored->type()) {
        case ScriptType::Integer:
            return {stored->integerValue(), true, false};
        case ScriptType::Long:
            return {stored->longValue(), true, true};
        default:
            return {};
        }
    }
    // The value as a number, when it is a whole number or a Double had without evaluating
    // anything (a variable or a constant holding one, or +, - and * of such) and is finite;
    // false otherwise, having changed nothing. Compared as such, the number is what the
    // general comparison makes of the value.
    virtual bool numberInPlace(Frame& frame, double& result) const {
        return storedNumber(inPlace(frame), result);
    }
    // Whether `numberInPlace` can ever succeed: the expression is read in place and is no
    // constant of another type, or is +, - or * of such expressions.
    virtual bool mayBeNumberInPlace() const {
        if (storage_ == Storage::Constant)
            return storedNumber(storedConstant_);
        return storage_ != Storage::Evaluated;
    }
    // A whole number's or a finite Double's value; false for any other value, or none.
    static Q_ALWAYS_INLINE bool storedNumber(const ScriptValue* stored, double& result) {
        if (!stored)
            return false;
        switch (stored->type()) {
        case ScriptType::Integer:
            result = stored->integerValue();
            return true;
        case ScriptType::Long:
            result = stored->longValue();
            return true;
        case ScriptType::Double:
            result = stored->doubleValue();
            return std::isfinite(result);
        default:
            return false;
        }
    }
    static bool storedNumber(const ScriptValue* stored) {
        double ignored = 0;
        return storedNumber(stored, ignored);
    }
    // Whether `wholeNumberTyped` can ever succeed: the expression is read in place and is no
    // constant of another type, or is whole-number arithmetic on such expressions.
    virtual bool mayBeWholeInPlace() const {
        if (storage_ == Storage::Constant)
            return storedConstant_->type() == ScriptType::Integer ||
                   storedConstant_->type() == ScriptType::Long;
        return storage_ != Storage::Evaluated;
    }
    // Whole-number arithmetic (+, -, *, Mod, \) on expressions that may be whole numbers
    // read in place.
    virtual bool isWholeArithmetic() const { return false; }
    // The expression names a local variable, a parameter or a constant: `inPlace` always
    // finds its value.
    bool alwaysStored() const {
        return storage_ == Storage::Local || storage_ == Storage::Reference ||
               storage_ == Storage::Constant;
    }
    // The value of an expression that is `alwaysStored`, found with two compares.
    Q_ALWAYS_INLINE const ScriptValue& storedValue(Frame& frame) const {
        if (storage_ == Storage::Local)
            return frame.locals[storageIndex_];
        if (storage_ == Storage::Reference)
            return *frame.references[storageIndex_];
        return *storedConstant_;
    }
    // Reading the expression evaluates nothing, so it can change no variable.
    bool readsInPlace() const {
        return storage_ == Storage::Local || storage_ == Storage::Reference ||
               storage_ == Storage::Constant ||
               (storage_ == Storage::ImplicitLocal &&
                implicitSymbol_->kind == GlobalSymbol::Kind::Unused) ||
               (storage_ == Storage::LocalElement && indexVariable_->readsInPlace()) ||
               (storage_ == Storage::LocalTableElement && tableIndexesReadInPlace());
    }
    // The truth of the expression as a condition (If, While): its value by the language's
    // rules, worked out without making the value where it can be.
    virtual bool truth(Frame& frame) const;
    // The value is always True, False or Null: a comparison, or And and Or of such.
    virtual bool yieldsTruthValue() const { return false; }
    // Whether evaluating the expression can neither raise an error nor change anything as long
    // as each value it reads where it is stored is found there and holds no array or object: a
    // comparison of variables read in place and constants, or And and Or of such. Adds those
    // reads to `reads`, so that an And or Or already decided can check them and leave the
    // expression out; false, with `reads` to be discarded, for any other expression.
    virtual bool harmlessGivenReads(std::vector<const Expression*>&) const { return false; }
    // The text the expression gives when it can be read without making it: a variable's or a
    // constant's text, or the part of such a text that Mid, Left, Right or Trim cuts, so that
    // comparing, measuring or copying it makes no new text. The view lies in the text it was
    // cut from and follows it, as `inPlace` does. False, having changed nothing, when the
    // expression must be evaluated.
    virtual bool textInPlace(Frame& frame, QStringView& text) const {
        const ScriptValue* stored = inPlace(frame);
        if (!stored || !stored->isString())
            return false;
        text = stored->stringValue();
        return true;
    }
    // Whether `textInPlace` can ever succeed.
    virtual bool mayBeTextInPlace() const { return !alwaysEvaluated(); }
    // An index written as a variable, or a variable plus or minus a whole-number constant
    // (a(i), a(j + 1)): the variable and the constant, so that the element can be found
    // without evaluating the index; false for any other index.
    virtual bool variablePlusConstant(const Expression*& variable, qint64& offset) const {
        if (storage_ != Storage::Local && storage_ != Storage::Reference &&
            storage_ != Storage::ImplicitLocal)
            return false;
        variable = this;
        offset = 0;
        return true;
    }

    const SourceLocation location;

protected:
    enum class Storage : quint8 {
        Evaluated,
        Local,
        Reference,
        Constant,
        ImplicitLocal,
        LocalElement,
        LocalTableElement
    };
    // Where `read` finds the value without evaluating: the slot of a local or of a reference,
    // the constant, or the symbol whose being unused makes the slot the variable.
    void storedAt(Storage storage, int index, const ScriptValue* constant = nullptr,
                  const GlobalSymbol* symbol = nullptr) {
        storage_ = storage;
        storageIndex_ = index;
        storedConstant_ = constant;
        implicitSymbol_ = symbol;
    }
    // An element of the array in a local slot, at a variable's whole-number value plus an
    // offset; read in place while the index is a whole number in range.
    void elementStoredAt(int arraySlot, const Expression* indexVariable, qint32 offset) {
        storage_ = Storage::LocalElement;
        storageIndex_ = arraySlot;
        indexVariable_ = indexVariable;
        indexOffset_ = offset;
    }
    // An element of the two-dimensional array in a local slot, t(i, j), each index a
    // variable's whole-number value plus an offset; read in place while both indexes are
    // whole numbers in range.
    void tableElementStoredAt(int arraySlot, const Expression* firstVariable, qint32 firstOffset,
                              const Expression* secondVariable, qint32 secondOffset) {
        storage_ = Storage::LocalTableElement;
        storageIndex_ = arraySlot;
        indexVariable_ = firstVariable;
        indexOffset_ = firstOffset;
        secondIndexVariable_ = secondVariable;
        secondIndexOffset_ = secondOffset;
    }
    // The element `elementStoredAt` or `tableElementStoredAt` names, or null when it must be
    // evaluated (the slot holds no array of those dimensions, an index is no whole number, or
    // it is out of range).
    const ScriptValue* elementInPlace(Frame& frame) const;
    // The element `tableElementStoredAt` names, or null when it must be evaluated.
    Q_NEVER_INLINE const ScriptValue* tableElementInPlace(Frame& frame) const;
    // Both indexes of a `tableElementStoredAt` element are read without evaluating anything.
    bool tableIndexesReadInPlace() const;
    // The index of the element `elementStoredAt` names, when it is a whole number of the
    // Long range; false otherwise, and for any other expression.
    // The index of the element `elementStoredAt` names, when its variable holds a whole
    // number: within the Long range plus the offset, so no wider than 33 bits.
    Q_ALWAYS_INLINE bool elementIndexInPlace(Frame& frame, qint64& index) const {
        if (storage_ != Storage::LocalElement)
            return false;
        // Most often the procedure's own variable (a For counter), declared or not: read from
        // its slot without the general look-up.
        const Expression& variable = *indexVariable_;
        const ScriptValue* stored =
            variable.storage_ == Storage::Local ||
                    (variable.storage_ == Storage::ImplicitLocal &&
                     variable.implicitSymbol_->kind == GlobalSymbol::Kind::Unused)
                ? &frame.locals[variable.storageIndex_]
                : variable.variableInPlace(frame);
        if (!stored)
            return false;
        if (stored->type() == ScriptType::Long)
            index = qint64(stored->longValue()) + indexOffset_;
        else if (stored->type() == ScriptType::Integer)
            index = qint64(stored->integerValue()) + indexOffset_;
        else
            return false;
        return true;
    }
    // The whole-number value of the variable the expression names, without evaluating.
    bool storedWholeNumber(Frame& frame, qint64& result) const {
        const ScriptValue* stored = variableInPlace(frame);
        if (!stored)
            return false;
        if (stored->type() == ScriptType::Long) {
            result = stored->longValue();
            return true;
        }
        if (stored->type() == ScriptType::Integer) {
            result = stored->integerValue();
            return true;
        }
        return false;
    }

private:
    Storage storage_ = Storage::Evaluated;
    int storageIndex_ = -1;
    const ScriptValue* storedConstant_ = nullptr;
    const GlobalSymbol* implicitSymbol_ = nullptr;
    const Expression* indexVariable_ = nullptr;       // LocalElement, LocalTableElement
    qint32 indexOffset_ = 0;                          // LocalElement, LocalTableElement
    const Expression* secondIndexVariable_ = nullptr; // LocalTableElement
    qint32 secondIndexOffset_ = 0;                    // LocalTableElement
    // LocalElement, LocalTableElement: an element held as a raw number, made to be read in
    // place. It holds no text or array, so keeping it costs nothing.
    mutable ScriptValue elementScratch_;
};
using ExpressionPtr = std::unique_ptr<Expression>;

// An argument of a call to a Sub or Function. `byValue` when it is no variable or was
// written in parentheses.
struct Argument {
    ExpressionPtr expression;
    bool byValue = false;
    // The expression may name an array element (a(i), f(1)(2)), which a by-reference
    // parameter receives by copy-in and copy-out; false lets a call skip that look.
    bool mayNameElement = true;
};

} // namespace vb::script
