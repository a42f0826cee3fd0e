// The tree the engine runs: compiled once from the syntax tree, with every name resolved to
// a local slot, a by-reference parameter, a global symbol or a built-in, and constants
// folded. Expressions evaluate to values; statements run and say how control goes on.
#pragma once

#include "operators.h"
#include "runtime.h"
#include "script_error.h"
#include "syntax_tree.h"

#include <QVarLengthArray>
#include <memory>
#include <span>
#include <vector>

namespace vb::script {

class Procedure;

// One active call: its local values and the variables its by-reference parameters name.
struct Frame {
    Runtime& runtime;
    ScriptValue* locals;
    ScriptValue* const* references;
    bool resumeNext = false; // On Error Resume Next in force
};

// How a statement hands control on: to the next statement, or out of a loop or procedure.
enum class Flow : quint8 { Next, ExitFor, ExitDo, ExitProcedure };

// An element of an array variable, as passed to a by-reference parameter.
struct ElementReference {
    ScriptValue* array = nullptr;
    QVarLengthArray<qint32, 4> indexes;
};

// A whole number as the whole-number operators make it: its value and whether it is a Long
// (an Integer otherwise). `found` is false when it could not be had without evaluating; then
// the other fields mean nothing. Small enough to come back in two registers.
struct TypedWhole {
    qint64 value = 0;
    bool found = false;
    bool atLeastLong = false;
};

// A variable a statement reads or changes where it is stored, found as its expression finds
// it in place: a procedure's own variable, a by-reference parameter, or a name left undeclared
// while it is no global (then the procedure's own slot holds it).
struct VariableSlot {
    enum class Kind : quint8 { Local, Reference, ImplicitLocal };
    Kind kind = Kind::Local;
    int index = 0;
    const GlobalSymbol* symbol = nullptr; // ImplicitLocal
    // The variable, or null when the undeclared name has become a global's.
    Q_ALWAYS_INLINE ScriptValue* find(Frame& frame) const {
        if (kind == Kind::ImplicitLocal)
            return symbol->kind == GlobalSymbol::Kind::Unused ? &frame.locals[index] : nullptr;
        if (kind == Kind::Local)
            return &frame.locals[index];
        return frame.references[index];
    }
};

// Whole-number arithmetic (+, -, *, Mod, \) or a comparison of a variable with a whole-number
// constant on the right (n Mod 10, n \ 10, n > 0): worked by a statement from the variable's
// slot, without asking the expression. A divisor is never 0.
struct VariableWithConstant {
    VariableSlot variable;
    Operator op = Operator::Add;
    qint64 constant = 0;
    bool constantLong = false; // the constant is a Long (an Integer otherwise)
};

class Expression;

// Whole-number arithmetic (+, -, *, Mod, \) on variables and constants, as a learner writes
// total + (i * 2) Mod 7 - i \ 1000: the tree flattened into steps worked in one pass on 64-bit
// numbers, each step's result held to the Long range and typed as the operators type it. A
// variable holding a Double is taken by +, - and * (a running total grown past the Long range),
// whose results are then Doubles. An assignment's formula may also hold Double constants, /
// and the built-in functions Sqr, Sin, Cos, Tan, Atn and Exp, and is then worked on Doubles
// (x + Sqr(i) * 0.5 - i / 3). Anything else (another type, Mod or \ of a Double, division by
// zero, Sqr of a negative number, a result past the Long range or a Double past its range) is
// left to the tree.
class ArithmeticFormula {
public:
    // The steps of `root`, arithmetic; null when it holds anything else, or is too large to
    // flatten or too small to gain by it.
    static std::unique_ptr<ArithmeticFormula> of(const Expression& root);
    // The steps of `op` on `left` and `right`, as `of` gives them for a node of the three.
    static std::unique_ptr<ArithmeticFormula> of(Operator op, const Expression& left,
                                                 const Expression& right);
    // The value, an Integer, a Long or a Double; false, having changed nothing, when the
    // tree must decide. For a formula not `onDoubles`.
    bool work(Frame& frame, ScriptValue& result) const;
    // `work` on Doubles from the start: for a formula `onDoubles`, or one whose variables hold
    // Doubles.
    bool workWithDoubles(Frame& frame, ScriptValue& result) const;
    // The formula holds a Double constant, / or a function, so its value is a Double.
    bool onDoubles() const { return reals_; }
    // The value when it is a whole number, as `Expression::wholeNumberTyped` gives it.
    TypedWhole workWhole(Frame& frame) const;
    // The last step is +, -, *, / or a function, which makes a Double of a Double.
    bool mayGiveDouble() const { return mayGiveDouble_; }

private:
    enum class Kind : quint8 {
        Variable,     // a variable found in place
        Constant,     // a whole-number constant
        RealConstant, // a Double constant (see `reals_`)
        Stored,       // any other value read in place (an element)
        Whole,        // a whole number had without evaluating (Len of a text)
        // The steps that work an operator or a function, from here on.
        Operate,                 // the operator on the last two values
        OperateConstant,         // the operator on the last value and the step's constant
        OperateVariable,         // the operator on the last value and a variable
        VariableOperateConstant, // the operator on a variable and the step's constant
        Function, // a built-in function of a number (Sqr, Sin) on the last value (see `reals_`)
    };
    struct Step {
        Kind kind = Kind::Constant;
        Operator op = Operator::Add;
        VariableSlot variable;
        bool nonNegative = false; // Function: defined for numbers >= 0 only
        union {
            const Expression* expression = nullptr; // Stored, Whole
            double (*function)(double);             // Function
        };
        union {
            qint64 constant = 0; // Constant and the operators with a constant
            double real;         // RealConstant
        };
    };
    static constexpr int deepest = 8;
    // The whole number into `result`, as an Integer or a Long.
    static void store(ScriptValue& result, qint64 whole, bool atLeastLong);
    template <bool reals>
    bool run(Frame& frame, qint64& whole, double& real, bool& isReal, bool& atLeastLong) const;
    static bool isFormulaOperator(Operator op);
    bool add(const Expression& expression, int depth);
    bool addOperation(Operator op, const Expression& left, const Expression& right, int depth);
    // Whether the steps are worth working as a formula; then notes what they may give.
    bool finished();
    std::vector<Step> steps_;
    // A constant is a Long, which makes every result one.
    bool longConstant_ = false;
    // The formula holds a Double constant, / or a function, so its value is a Double: it is
    // worked on Doubles from the start.
    bool reals_ = false;
    bool mayGiveDouble_ = false;
};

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
    ScriptValue* variableInPlace(Frame& frame) const {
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
    bool elementIndex(Frame& frame, qint64& index) const {
        return elementIndexInPlace(frame, index);
    }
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
    // by-reference parameter names a caller's variable or the copy in its own slot.
    bool maySameVariableAs(const Expression& other) const {
        if (namesSameVariableAs(other))
            return true;
        const auto ownOrParameter = [](Storage storage) {
            return storage == Storage::Local || storage == Storage::Reference;
        };
        return !((storage_ == Storage::Local && ownOrParameter(other.storage_)) ||
                 (other.storage_ == Storage::Local && ownOrParameter(storage_)));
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
        // Most often the procedure's own variable (a For counter): read from its slot without
        // the general look-up.
        const Expression& variable = *indexVariable_;
        const ScriptValue* stored = variable.storage_ == Storage::Local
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

class Statement {
public:
    explicit Statement(SourceLocation location)
        : location(location) {}
    virtual ~Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    virtual Flow execute(Frame& frame) const = 0;

    const SourceLocation location;
};
using StatementPtr = std::unique_ptr<Statement>;

// Statements in order. An error in one of them ends the block, unless On Error Resume Next
// is in force: then the error is noted in Err and the next statement runs.
class StatementBlock {
public:
    // Inlined into the loops and calls that run it: a loop's body is short, and a call per
    // pass would cost as much as the statement itself.
    Q_ALWAYS_INLINE Flow run(Frame& frame) const {
        Runtime& runtime = frame.runtime;
        for (const StatementPtr& statement : statements) {
            try {
                runtime.tick();
                const Flow flow = statement->execute(frame);
                if (flow != Flow::Next)
                    return flow;
            } catch (ScriptError& error) {
                noteError(frame, *statement, error);
            }
        }
        return Flow::Next;
    }
    std::vector<StatementPtr> statements;

private:
    // Gives the error the statement's line; rethrows it unless On Error Resume Next is in
    // force, which notes it in Err instead. Called only inside the handler.
    static void noteError(Frame& frame, const Statement& statement, ScriptError& error);
};

// A compiled Sub or Function. Slot 0 holds a Function's result; the parameters and the
// local variables follow.
class Procedure {
public:
    struct Parameter {
        int slot = 0;
        int referenceIndex = -1; // -1 for ByVal
    };
    // Dim a(5) or Dim a() in the body: made afresh at each call.
    struct LocalArray {
        int slot = 0;
        std::vector<ScriptArray::Dimension> dimensions; // none for Dim a()
        bool fixed = false;
    };

    // A number no other procedure made while the program runs has, so that a call can tell
    // whether the name it calls still stands for the procedure it last prepared for.
    const quint64 serial = nextSerial();
    QString name;
    SourceLocation location;
    bool isFunction = false;
    int slotCount = 1;
    int referenceCount = 0;
    std::vector<Parameter> parameters;
    std::vector<LocalArray> localArrays;
    StatementBlock body;

private:
    static quint64 nextSerial();
};

// Calls a procedure with the caller's arguments; its result, or Empty for a Sub.
ScriptValue callProcedure(Frame& caller, const Procedure& procedure,
                          std::span<const Argument> arguments);
// Calls a procedure with values (the host's Run).
ScriptValue callProcedureWithValues(Runtime& runtime, const Procedure& procedure,
                                    std::span<const ScriptValue> arguments);

// A built-in's argument values, each read where it is stored (a variable, a constant) or where
// it was evaluated for the call: a text passed on is never copied.
class BuiltinArguments {
public:
    BuiltinArguments(const ScriptValue* const* values, size_t count)
        : values_(values)
        , count_(count) {}
    const ScriptValue& operator[](size_t index) const { return *values_[index]; }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

private:
    const ScriptValue* const* values_;
    size_t count_;
};

// A built-in function: at least `minArguments`, at most `maxArguments` values.
using BuiltinFunction = ScriptValue (*)(Runtime& runtime, BuiltinArguments arguments);
// Where a built-in may stand: Randomize has no value to use (Type mismatch, 13, in an
// expression), and a conversion's value may not be thrown away (458, as a statement).
enum class BuiltinUse : quint8 { Anywhere, StatementOnly, ValueOnly };
struct Builtin {
    const char* name;
    int minArguments;
    int maxArguments;
    BuiltinFunction function;
    BuiltinUse use = BuiltinUse::Anywhere;
};

// Makes a fixed-size or dynamic array value from evaluated bounds (each the upper bound of
// a dimension from 0).
ScriptValue makeArray(Runtime& runtime, const std::vector<ScriptArray::Dimension>& dimensions);

// --- Expressions ------------------------------------------------------------------------

class ConstantExpression final : public Expression {
public:
    ConstantExpression(SourceLocation location, ScriptValue value)
        : Expression(location)
        , value_(std::move(value)) {
        storedAt(Storage::Constant, -1, &value_);
    }
    ScriptValue evaluate(Frame&) const override { return value_; }
    const ScriptValue* constantValue() const override { return &value_; }

private:
    const ScriptValue value_;
};

class LocalExpression final : public Expression {
public:
    LocalExpression(SourceLocation location, int slot)
        : Expression(location)
        , slot_(slot) {
        storedAt(Storage::Local, slot);
    }
    int slot() const { return slot_; }
    ScriptValue evaluate(Frame& frame) const override { return frame.locals[slot_]; }
    ScriptValue* reference(Frame& frame) const override { return &frame.locals[slot_]; }
    ScriptValue& variable(Frame& frame) const override { return frame.locals[slot_]; }
    ScriptValue* ownVariable(Frame& frame) const override { return &frame.locals[slot_]; }

private:
    const int slot_;
};

class ReferenceParameterExpression final : public Expression {
public:
    ReferenceParameterExpression(SourceLocation location, int index)
        : Expression(location)
        , index_(index) {
        storedAt(Storage::Reference, index);
    }
    int index() const { return index_; }
    ScriptValue evaluate(Frame& frame) const override { return *frame.references[index_]; }
    ScriptValue* reference(Frame& frame) const override { return frame.references[index_]; }
    ScriptValue& variable(Frame& frame) const override { return *frame.references[index_]; }

private:
    const int index_;
};

// A global name, looked at when it runs: a variable, a constant, an object, a Function
// called without arguments, or an object's method.
class GlobalExpression : public Expression {
public:
    GlobalExpression(SourceLocation location, GlobalSymbol* symbol, bool explicitOnly)
        : Expression(location)
        , symbol_(symbol)
        , explicit_(explicitOnly) {}
    ScriptValue evaluate(Frame& frame) const override;
    ScriptValue* reference(Frame& frame) const override;
    ScriptValue& variable(Frame& frame) const override;
    void assign(Frame& frame, ScriptValue value) const override {
        variable(frame) = std::move(value);
    }

protected:
    // Unused names become global variables when assigned, unless Option Explicit holds.
    void defineIfUnused() const;
    GlobalSymbol* const symbol_;
    const bool explicit_;
};

// A name a procedure uses without declaring it: the global of that name once there is one,
// otherwise the procedure's own variable (slot -1 under Option Explicit: none).
class LateExpression final : public GlobalExpression {
public:
    LateExpression(SourceLocation location, GlobalSymbol* symbol, int slot, bool explicitOnly)
        : GlobalExpression(location, symbol, explicitOnly)
        , slot_(slot) {
        if (slot >= 0)
            storedAt(Storage::ImplicitLocal, slot, nullptr, symbol);
    }
    ScriptValue evaluate(Frame& frame) const override;
    ScriptValue* reference(Frame& frame) const override;
    ScriptValue& variable(Frame& frame) const override;
    void assign(Frame& frame, ScriptValue value) const override {
        variable(frame) = std::move(value);
    }
    ScriptValue* ownVariable(Frame& frame) const override {
        return symbol_->kind == GlobalSymbol::Kind::Unused && slot_ >= 0 ? &frame.locals[slot_]
                                                                         : nullptr;
    }

private:
    const int slot_;
};

// An element of the array a value holds: a(1, 2) for a local a, or f(1)(2).
class IndexExpression final : public Expression {
public:
    // `localSlot` is the slot when the base names a procedure's own variable, -1 otherwise.
    IndexExpression(SourceLocation location, ExpressionPtr base, std::vector<ExpressionPtr> indexes,
                    int localSlot = -1);
    ScriptValue evaluate(Frame& frame) const override;
    void assign(Frame& frame, ScriptValue value) const override;
    bool element(Frame& frame, ElementReference& out) const override;

private:
    // The variable holding the array, and the two indexes, when all three are read without
    // evaluating anything (a table read as t(i, j)); null otherwise, having changed nothing,
    // so that the general path decides.
    ScriptValue* tableInPlace(Frame& frame, qint64& first, qint64& second) const;
    const ExpressionPtr base_;
    const std::vector<ExpressionPtr> indexes_;
};

// An element of a procedure's own one-dimensional array, a(i): the common case of arrays.
class LocalElementExpression final : public Expression {
public:
    LocalElementExpression(SourceLocation location, int slot, ExpressionPtr index)
        : Expression(location)
        , slot_(slot)
        , index_(std::move(index)) {
        const Expression* variable = nullptr;
        qint64 offset = 0;
        if (index_->variablePlusConstant(variable, offset) && offset >= -2147483648LL &&
            offset <= 2147483647LL)
            elementStoredAt(slot, variable, qint32(offset));
    }
    ScriptValue evaluate(Frame& frame) const override;
    void assign(Frame& frame, ScriptValue value) const override;
    bool element(Frame& frame, ElementReference& out) const override;
    // a(i) = x where x is read in place and holds no array and i is a whole number in range:
    // the value is copied straight into the element. False, having changed nothing the
    // general path would not, when that path must decide (and raise its errors).
    bool storeInPlace(Frame& frame, const Expression& value) const;

private:
    qint32 indexOf(Frame& frame) const;
    const int slot_;
    const ExpressionPtr index_;
};

// A global name with arguments, or called as a statement: a Sub or Function, an object's
// method, or an element of a global array; decided when it runs, since code added later
// can define the name.
class NamedCallExpression final : public Expression {
public:
    NamedCallExpression(SourceLocation location, GlobalSymbol* symbol, int slot,
                        std::vector<Argument> arguments, bool asStatement)
        : Expression(location)
        , symbol_(symbol)
        , slot_(slot)
        , arguments_(std::move(arguments))
        , asStatement_(asStatement) {}
    ScriptValue evaluate(Frame& frame) const override;
    void assign(Frame& frame, ScriptValue value) const override;
    bool element(Frame& frame, ElementReference& out) const override;

private:
    // How one argument is bound to its parameter, worked out when the call first meets the
    // procedure its name stands for.
    struct PlannedArgument {
        enum class Kind : quint8 {
            Stored,          // a copy of a variable's or a constant's value, read in place
            Evaluated,       // the value of an expression
            CallerLocal,     // the caller's own variable, for a by-reference parameter
            CallerReference, // the variable a by-reference parameter of the caller names
            Variable,        // a name decided when the call runs: a global or undeclared one
        };
        Kind kind = Kind::Evaluated;
        int slot = 0;            // the parameter's slot in the called procedure's frame
        int referenceIndex = -1; // the parameter's by-reference index; -1 for ByVal
        int callerIndex = -1;    // CallerLocal: the caller's slot; CallerReference: its index
        const Expression* expression = nullptr;
    };
    ScriptValue* arrayVariable(Frame& frame) const;
    // Everything but a call of a procedure, kept out of line so that a call passes through
    // `evaluate` without setting up for the rest.
    Q_NEVER_INLINE ScriptValue evaluateOther(Frame& frame) const;
    // The call of a procedure this call has not met before: plans how its arguments are bound
    // and calls it.
    Q_NEVER_INLINE ScriptValue planAndCall(Frame& frame, const Procedure& procedure) const;
    // The arguments' plan for `procedure`; false when a call must bind them as the general
    // path does (a count that does not match, an array element passed by reference, many
    // by-reference parameters).
    bool plan(const Procedure& procedure) const;
    ScriptValue callPlanned(Frame& caller, const Procedure& procedure) const;
    template <typename Values>
    ScriptValue runPlanned(Frame& caller, const Procedure& procedure, Values& values) const;
    GlobalSymbol* const symbol_;
    const int slot_;
    const std::vector<Argument> arguments_;
    const bool asStatement_;
    // The procedure the plan is for, by serial (0 for none), and one the general path calls.
    // A procedure stands for its name for a whole run at least: code is added between runs.
    mutable quint64 plannedSerial_ = 0;
    mutable quint64 unplannedSerial_ = 0;
    mutable std::vector<PlannedArgument> plan_;
};

class BuiltinCallExpression final : public Expression {
public:
    BuiltinCallExpression(SourceLocation location, const Builtin* builtin,
                          std::vector<ExpressionPtr> arguments);
    ScriptValue evaluate(Frame& frame) const override;
    // x of CStr(x), whose text is what concatenation makes of x (Null aside); null for any
    // other call.
    const Expression* textConversionArgument() const;
    // n of Chr(n); null for any other call.
    const Expression* characterCodeArgument() const;
    // UCase(t) or LCase(t) of an ASCII text read in place, compared with `other` without
    // making the changed text: whether they are the same; false, having changed nothing,
    // when the call must decide.
    bool caseChangedEquals(Frame& frame, const QString& other, bool& same) const;
    // Sqr(x), Sin(x), Cos(x), Tan(x), Atn(x) or Exp(x): the function on a number, its
    // argument, and whether it is defined for numbers >= 0 only; false for any other call.
    bool numberFunction(double (*&function)(double), bool& nonNegative,
                        const Expression*& argument) const;
    // Len(t) of a text read in place is a Long had without making a value, so sums of
    // lengths (total + Len(t) + Len(a)) are worked as whole numbers.
    bool mayBeWholeInPlace() const override { return textLength_; }
    bool isWholeArithmetic() const override { return textLength_; }
    TypedWhole wholeNumberTyped(Frame& frame) const override;
    // Mid, Left, Right, Trim, LTrim or RTrim of a text read in place: the part of it the call
    // keeps, found without making a text.
    bool textInPlace(Frame& frame, QStringView& text) const override;
    bool mayBeTextInPlace() const override {
        return cut_ != TextCut::None && arguments_.front()->mayBeTextInPlace();
    }

private:
    // The part of `whole` the cut keeps, its numbers read without evaluating; false when the
    // call must decide.
    bool cutOf(Frame& frame, QStringView whole, QStringView& part) const;
    // A cut of a text its first argument makes: the part kept in that text's own storage.
    ScriptValue cutOfMadeText(Frame& frame) const;
    // The whole-number argument `index` when it can be had without evaluating and is at
    // least `lowest`, as the call accepts it; false when the call must decide.
    bool countInPlace(Frame& frame, size_t index, qint64 lowest, qint64& count) const;

    const Builtin* const builtin_;
    const std::vector<ExpressionPtr> arguments_;
    // The call cuts a part of a text: Mid, Left, Right, or Trim and its kin.
    enum class TextCut : quint8 { None, Middle, Left, Right, Trim };
    TextCut cut_ = TextCut::None;
    // The last argument of a cut (Mid's, Left's or Right's count) when it is a whole-number
    // constant of at least 0; -1 otherwise.
    qint64 constantCount_ = -1;
    enum class CaseChange : quint8 { None, Upper, Lower };
    CaseChange caseChange_ = CaseChange::None; // UCase(t) or LCase(t)
    bool textLength_ = false;                  // Len(t) of an argument that may be in place
    bool trimLeft_ = false;                    // Trim(t) or LTrim(t)
    bool trimRight_ = false;                   // Trim(t) or RTrim(t)
};

// object.Member or object.Member(arguments), on an object the host added.
class MemberExpression final : public Expression {
public:
    MemberExpression(SourceLocation location, ExpressionPtr object, QString name,
                     std::vector<ExpressionPtr> arguments)
        : Expression(location)
        , object_(std::move(object))
        , name_(std::move(name))
        , arguments_(std::move(arguments)) {}
    ScriptValue evaluate(Frame& frame) const override;
    void assign(Frame& frame, ScriptValue value) const override;

private:
    std::pair<std::shared_ptr<ScriptObject>, int> resolve(Frame& frame) const;
    const ExpressionPtr object_;
    const QString name_;
    const std::vector<ExpressionPtr> arguments_;
};

// The Err object and its members.
class ErrExpression final : public Expression {
public:
    enum class Member : quint8 { Number, Description, Source, Clear, Raise };
    ErrExpression(SourceLocation location, Member member, std::vector<ExpressionPtr> arguments)
        : Expression(location)
        , member_(member)
        , arguments_(std::move(arguments)) {}
    ScriptValue evaluate(Frame& frame) const override;
    void assign(Frame& frame, ScriptValue value) const override;

private:
    const Member member_;
    const std::vector<ExpressionPtr> arguments_;
};

class UnaryExpression final : public Expression {
public:
    UnaryExpression(SourceLocation location, Operator op, ExpressionPtr operand)
        : Expression(location)
        , op_(op)
        , operand_(std::move(operand)) {}
    ScriptValue evaluate(Frame& frame) const override;

private:
    const Operator op_;
    const ExpressionPtr operand_;
};

// The operators with two operands. makeBinaryExpression gives the arithmetic and comparison
// operators a node of their own, which handles whole numbers and Doubles directly.
class BinaryExpression : public Expression {
public:
    BinaryExpression(SourceLocation location, Operator op, ExpressionPtr left, ExpressionPtr right,
                     bool leftLiteral, bool rightLiteral)
        : Expression(location)
        , op_(op)
        , left_(std::move(left))
        , right_(std::move(right))
        , leftLiteral_(leftLiteral)
        , rightLiteral_(rightLiteral) {}
    ScriptValue evaluate(Frame& frame) const override;

    Operator binaryOperator() const { return op_; }
    const Expression& leftOperand() const { return *left_; }
    const Expression& rightOperand() const { return *right_; }

protected:
    // The operator by the language's general rules.
    ScriptValue general(Frame& frame, const ScriptValue& left, const ScriptValue& right) const;
    // Where the left operand is stored, if evaluating the right one cannot change it; null
    // when it must be evaluated and held.
    const ScriptValue* leftInPlace(Frame& frame) const {
        return right_->readsInPlace() ? left_->inPlace(frame) : nullptr;
    }
    // Applies `operation` to the two operands, read where they are stored when both can be
    // (no value is made), evaluated in order otherwise. `leftEvaluated` when the left operand
    // is `alwaysEvaluated`: then nothing is asked of the right one first.
    template <typename Operation>
    auto withOperands(Frame& frame, Operation&& operation, bool leftEvaluated = false) const {
        const ScriptValue* leftStored = leftEvaluated ? nullptr : leftInPlace(frame);
        if (leftStored) {
            if (const ScriptValue* right = right_->inPlace(frame))
                return operation(*leftStored, *right);
        }
        const ScriptValue leftValue = leftStored ? ScriptValue() : left_->evaluate(frame);
        const ScriptValue* rightStored = right_->inPlace(frame);
        const ScriptValue rightValue = rightStored ? ScriptValue() : right_->evaluate(frame);
        return operation(leftStored ? *leftStored : leftValue,
                         rightStored ? *rightStored : rightValue);
    }

    const Operator op_;
    const ExpressionPtr left_;
    const ExpressionPtr right_;
    const bool leftLiteral_;
    const bool rightLiteral_;
};

ExpressionPtr makeBinaryExpression(SourceLocation location, Operator op, ExpressionPtr left,
                                   ExpressionPtr right, bool leftLiteral, bool rightLiteral);

// A binary operator other than Is by the language's general rules; texts built by + and &
// are held to the engine's bounds.
ScriptValue applyOperator(Runtime& runtime, Operator op, const ScriptValue& left,
                          const ScriptValue& right, Literals literals);

// A long run of binary operators (1 + 2 + ... + n), applied left to right in a loop rather
// than through a tree as deep as the run is long.
class ChainExpression final : public Expression {
public:
    using Operand = ExpressionPtr;
    ChainExpression(SourceLocation location, std::vector<ExpressionPtr> operands,
                    std::vector<Operator> operators, std::vector<bool> literals)
        : Expression(location)
        , operands_(std::move(operands))
        , operators_(std::move(operators))
        , literals_(std::move(literals)) {}
    ScriptValue evaluate(Frame& frame) const override;

private:
    const std::vector<ExpressionPtr> operands_;
    const std::vector<Operator> operators_; // operators_[i] stands before operands_[i + 1]
    const std::vector<bool> literals_;      // each operand written as a literal
};

// A statement that names a variable and nothing else (x on its own line).
class NotCallableExpression final : public Expression {
public:
    NotCallableExpression(SourceLocation location, QString name)
        : Expression(location)
        , name_(std::move(name)) {}
    ScriptValue evaluate(Frame& frame) const override;

private:
    const QString name_;
};

// A call of a built-in or of an Err member with too few or too many arguments: like the
// language, the program loads and the call raises error 450 when it runs, so On Error can
// catch it and a call that never runs costs nothing.
class WrongArgumentCountExpression final : public Expression {
public:
    WrongArgumentCountExpression(SourceLocation location, QString name)
        : Expression(location)
        , name_(std::move(name)) {}
    ScriptValue evaluate(Frame& frame) const override;

private:
    const QString name_;
};

// A built-in used where it cannot stand (see BuiltinUse): the error is raised when the call
// runs, so that On Error can catch it. A conversion whose value is thrown away is still
// worked first (thrownAwayCall), so a value it cannot convert is reported as such.
class MisusedBuiltinExpression final : public Expression {
public:
    MisusedBuiltinExpression(SourceLocation location, QString name, ExpressionPtr thrownAwayCall)
        : Expression(location)
        , name_(std::move(name))
        , thrownAwayCall_(std::move(thrownAwayCall)) {}
    ScriptValue evaluate(Frame& frame) const override;

private:
    const QString name_;
    const ExpressionPtr thrownAwayCall_; // null for a statement used as a value
};

// --- Statements -------------------------------------------------------------------------

class AssignStatement final : public Statement {
public:
    AssignStatement(SourceLocation location, ExpressionPtr target, ExpressionPtr value, bool isSet)
        : Statement(location)
        , target_(std::move(target))
        , value_(std::move(value))
        , set_(isSet)
        , wholeArithmetic_(!isSet && value_->isWholeArithmetic()) {}
    Flow execute(Frame& frame) const override;

private:
    const ExpressionPtr target_;
    const ExpressionPtr value_;
    const bool set_;
    // The value is whole-number arithmetic (x = (i * 2) Mod 7 + y): it is worked as a whole
    // number while its last value was one, as the arithmetic's own node does.
    const bool wholeArithmetic_;
    mutable bool tryWhole_ = wholeArithmetic_;
};

// x = a part of a text that can be cut where the text lies (Trim(a), Mid(t, i, 1),
// Left(t, n)), when x is a variable found in place: the part is copied into the text x holds
// where that text is x's alone and has room, and assigned as any other value otherwise. Null,
// leaving `target` and `value` as they are, for any other assignment.
StatementPtr makeTextPartStatement(SourceLocation location, ExpressionPtr& target,
                                   ExpressionPtr& value);

// x = x + e or x = x - e, a learner's running total or count, and x = x * e, x = x Mod e and
// x = x \ e (a number taken apart digit by digit), when x is a variable found in place: the
// operator is worked on the variable itself where x and e are whole numbers or Doubles read
// in place, or e is whole-number arithmetic, and the value is assigned as any other value
// otherwise. Null, leaving `target` and `value` as they are, for any other assignment.
StatementPtr makeRunningTotalStatement(SourceLocation location, ExpressionPtr& target,
                                       ExpressionPtr& value);

// x = y, where x is a variable found in place and y is read in place (a variable, a
// constant, an element): y's value is copied into x where both are found. Null, leaving
// `target` and `value` as they are, for any other assignment.
StatementPtr makeVariableCopyStatement(SourceLocation location, ExpressionPtr& target,
                                       ExpressionPtr& value);

// x = f(a, b), where x is a variable found in place other than the procedure's own and f(a, b)
// a call of a global name (a Sub or Function, a global array's element, an object's method):
// the result is moved into the variable without the general assignment's steps. Null, leaving
// `target` and `value` as they are, for any other assignment.
StatementPtr makeCallResultStatement(SourceLocation location, ExpressionPtr& target,
                                     ExpressionPtr& value);

// x = arithmetic of several operators on variables and constants (total + (i * 2) Mod 7 -
// i \ 1000, x + Sqr(i) * 0.5 - i / 3), when x is a variable found in place: the value is worked
// in one pass by an ArithmeticFormula and written straight into x while it can be, and
// assigned as any other value otherwise. Null, leaving `target` and `value` as they are, for any
// other assignment.
StatementPtr makeFormulaStatement(SourceLocation location, ExpressionPtr& target,
                                  ExpressionPtr& value);

// An assignment to an element of a procedure's own array, a(i) = x, the heart of most loops
// over an array.
class AssignLocalElementStatement final : public Statement {
public:
    AssignLocalElementStatement(SourceLocation location,
                                std::unique_ptr<LocalElementExpression> target, ExpressionPtr value)
        : Statement(location)
        , target_(std::move(target))
        , value_(std::move(value)) {}
    Flow execute(Frame& frame) const override;

private:
    const std::unique_ptr<LocalElementExpression> target_;
    const ExpressionPtr value_;
};

// An assignment to a procedure's own variable, the most common statement of all.
class AssignLocalStatement final : public Statement {
public:
    AssignLocalStatement(SourceLocation location, int slot, ExpressionPtr value)
        : Statement(location)
        , slot_(slot)
        , value_(std::move(value)) {}
    Flow execute(Frame& frame) const override {
        ScriptValue& variable = frame.locals[slot_];
        if (const ScriptValue* stored = value_->inPlace(frame)) {
            if (stored != &variable)
                variable = *stored;
        } else {
            variable = value_->evaluate(frame);
        }
        return Flow::Next;
    }

private:
    const int slot_;
    const ExpressionPtr value_;
};

class CallStatement final : public Statement {
public:
    CallStatement(SourceLocation location, ExpressionPtr call)
        : Statement(location)
        , call_(std::move(call)) {}
    Flow execute(Frame& frame) const override;

private:
    const ExpressionPtr call_;
};

class IfStatement final : public Statement {
public:
    struct Branch {
        ExpressionPtr condition;
        StatementBlock body;
    };
    IfStatement(SourceLocation location, std::vector<Branch> branches, StatementBlock otherwise)
        : Statement(location)
        , branches_(std::move(branches))
        , otherwise_(std::move(otherwise)) {}
    Flow execute(Frame& frame) const override;

private:
    const std::vector<Branch> branches_;
    const StatementBlock otherwise_;
};

class ForStatement final : public Statement {
public:
    ForStatement(SourceLocation location, ExpressionPtr counter, ExpressionPtr from,
                 ExpressionPtr to, ExpressionPtr step, StatementBlock body)
        : Statement(location)
        , counter_(std::move(counter))
        , from_(std::move(from))
        , to_(std::move(to))
        , step_(std::move(step))
        , body_(std::move(body)) {}
    Flow execute(Frame& frame) const override;

private:
    const ExpressionPtr counter_;
    const ExpressionPtr from_;
    const ExpressionPtr to_;
    const ExpressionPtr step_; // null for Step 1
    const StatementBlock body_;
};

class ForEachStatement final : public Statement {
public:
    ForEachStatement(SourceLocation location, ExpressionPtr element, ExpressionPtr collection,
                     StatementBlock body)
        : Statement(location)
        , element_(std::move(element))
        , collection_(std::move(collection))
        , body_(std::move(body)) {}
    Flow execute(Frame& frame) const override;

private:
    const ExpressionPtr element_;
    const ExpressionPtr collection_;
    const StatementBlock body_;
};

class DoStatement final : public Statement {
public:
    DoStatement(SourceLocation location, LoopTest test, ExpressionPtr condition,
                StatementBlock body);
    Flow execute(Frame& frame) const override;

private:
    template <LoopTest test>
    Flow loop(Frame& frame) const;
    // The truth of the condition: a whole number in the variable of a condition such as
    // n > 0 is tested against the span of numbers that meet it, anything else by the
    // condition itself.
    Q_ALWAYS_INLINE bool holds(Frame& frame) const {
        if (wholeTest_) {
            if (const ScriptValue* value = testedVariable_.find(frame)) {
                const ScriptType type = value->type();
                qint64 whole = 0;
                if (type == ScriptType::Long)
                    whole = value->longValue();
                else if (type == ScriptType::Integer)
                    whole = value->integerValue();
                else
                    return condition_->truth(frame);
                return (whole >= lowest_ && whole <= highest_) != outsideMeets_;
            }
        }
        return condition_->truth(frame);
    }
    const LoopTest test_;
    const ExpressionPtr condition_;
    const StatementBlock body_;
    // The condition compares a variable with a whole-number constant: the numbers from
    // `lowest_` to `highest_` meet it, or, with `outsideMeets_` (n <> 5), all others do.
    bool wholeTest_ = false;
    VariableSlot testedVariable_;
    qint64 lowest_ = 0;
    qint64 highest_ = 0;
    bool outsideMeets_ = false;
};

class SelectStatement final : public Statement {
public:
    struct Test {
        CaseItemKind kind = CaseItemKind::Value;
        Operator op = Operator::Equal;
        ExpressionPtr first;
        ExpressionPtr last;
        bool firstLiteral = false;
        bool lastLiteral = false;
        // The test's values when all are whole-number constants (Case 3, Case 1 To 9,
        // Case Is > 5): a whole-number subject is then tested against them directly.
        bool wholeConstants = false;
        qint64 firstWhole = 0;
        qint64 lastWhole = 0;
    };
    struct Case {
        std::vector<Test> tests;
        StatementBlock body;
    };
    SelectStatement(SourceLocation location, ExpressionPtr subject, bool subjectLiteral,
                    std::vector<Case> cases, StatementBlock otherwise);
    Flow execute(Frame& frame) const override;

private:
    // The whole numbers from `low` to `high` that a test of the Case `option` matches. A
    // Select whose every test is on whole-number constants keeps its tests as such spans, in
    // the order they are written (Case Is <> 5 is two of them).
    struct WholeSpan {
        qint64 low = 0;
        qint64 high = 0;
        int option = 0;
    };
    bool matches(const Test& test, const ScriptValue& subject, Frame& frame) const;
    static bool matchesWhole(const Test& test, qint64 subject);
    // Runs the Case a whole-number subject selects, through the spans.
    Flow runWholeCase(Frame& frame, qint64 subject) const;
    const ExpressionPtr subject_;
    const bool subjectLiteral_;
    const std::vector<Case> cases_;
    const StatementBlock otherwise_;
    std::vector<WholeSpan> wholeSpans_;
    bool allTestsWhole_ = false;
    // Every test is on text constants and the subject may be a text read in place.
    bool allTestsText_ = false;
};

class ExitStatement final : public Statement {
public:
    ExitStatement(SourceLocation location, Flow flow)
        : Statement(location)
        , flow_(flow) {}
    Flow execute(Frame&) const override { return flow_; }

private:
    const Flow flow_;
};

class OnErrorStatement final : public Statement {
public:
    OnErrorStatement(SourceLocation location, bool resumeNext)
        : Statement(location)
        , resumeNext_(resumeNext) {}
    Flow execute(Frame& frame) const override;

private:
    const bool resumeNext_;
};

class ReDimStatement final : public Statement {
public:
    struct Target {
        ExpressionPtr variable;
        std::vector<ExpressionPtr> bounds;
    };
    ReDimStatement(SourceLocation location, std::vector<Target> targets, bool preserve)
        : Statement(location)
        , targets_(std::move(targets))
        , preserve_(preserve) {}
    Flow execute(Frame& frame) const override;

private:
    const std::vector<Target> targets_;
    const bool preserve_;
};

class EraseStatement final : public Statement {
public:
    EraseStatement(SourceLocation location, std::vector<ExpressionPtr> targets)
        : Statement(location)
        , targets_(std::move(targets)) {}
    Flow execute(Frame& frame) const override;

private:
    const std::vector<ExpressionPtr> targets_;
};

} // namespace vb::script
