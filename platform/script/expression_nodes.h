// The kinds of expression node the compiler makes: constants, variables, elements, calls,
// members and operators.
#pragma once

#include "builtin_function.h"
#include "statement.h"

#include <memory>
#include <utility>
#include <vector>

namespace vb::script {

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
    // The same for `source`, another element of this array (a(j) = a(j + 1), as a sort or a
    // shift moves them): copied from where it lies, a raw number as its bits, with no value
    // made in between.
    bool copyInPlace(Frame& frame, const Expression& source) const;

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
            Stored,            // a copy of a variable's or a constant's value, read in place
            InPlace,           // a copy of an undeclared variable's value while no global has it
            Evaluated,         // the value of an expression
            WholeLinear,       // a variable +, - or * a whole-number constant (n - 1, 2 * i)
            WholeWithConstant, // a variable Mod or \ a whole-number constant (i \ 3)
            CallerLocal,       // the caller's own variable, for a by-reference parameter
            CallerReference,   // the variable a by-reference parameter of the caller names
            Variable,          // a name decided when the call runs: a global or undeclared one
        };
        Kind kind = Kind::Evaluated;
        int slot = 0;            // the parameter's slot in the called procedure's frame
        int referenceIndex = -1; // the parameter's by-reference index; -1 for ByVal
        int callerIndex = -1;    // CallerLocal: the caller's slot; CallerReference: its index
        // Where a value bound in the parameter's slot is named: the by-reference index, or past
        // the last one for ByVal, so that the binding writes it without a test.
        int valueReference = 0;
        const Expression* expression = nullptr;
        VariableWithConstant operation; // WholeLinear, WholeWithConstant; InPlace: the variable
        // WholeLinear: the value is the variable's times `multiplier` plus `addend`.
        qint64 multiplier = 1;
        qint64 addend = 0;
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
    Q_NEVER_INLINE ScriptValue callPlannedLarge(Frame& caller, const Procedure& procedure) const;
    ScriptValue runPlanned(Frame& caller, Frame& frame, ScriptValue** references,
                           const Procedure& procedure) const;
    void bindPlanned(Frame& caller, ScriptValue* locals, ScriptValue** references) const;
    GlobalSymbol* const symbol_;
    const int slot_;
    const std::vector<Argument> arguments_;
    const bool asStatement_;
    // The procedure the plan is for, by serial (0 for none), and one the general path calls.
    // A procedure stands for its name for a whole run at least: code is added between runs.
    mutable quint64 plannedSerial_ = 0;
    mutable quint64 unplannedSerial_ = 0;
    mutable std::vector<PlannedArgument> plan_;
    // The planned procedure's first slot after its parameters', and whether it makes arrays of
    // its own at each call: read here rather than from the procedure.
    mutable int plannedFirstLocal_ = 1;
    mutable bool plannedLocalArrays_ = false;
    // The planned procedure's only statement, when its body holds one and it makes no arrays
    // of its own (Add = a + b, a Fib's If): run without a block's loop. Null otherwise.
    mutable const Statement* plannedOnlyStatement_ = nullptr;
};

// A built-in function of one number as arithmetic works it on a Double: the function, whether
// it is defined for numbers >= 0 only, and whether it hands a whole number back as it is
// (Int, Fix) rather than making a Double of it.
struct NumberFunction {
    double (*function)(double) = nullptr;
    bool nonNegative = false;
    bool keepsWhole = false;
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
    // t of UCase(t) (`upper`) or LCase(t); null for any other call.
    const Expression* caseChangeArgument(bool& upper) const;
    // UCase(t) or LCase(t) of an ASCII text read in place, compared with `other` without
    // making the changed text: whether they are the same; false, having changed nothing,
    // when the call must decide.
    bool caseChangedEquals(Frame& frame, const QString& other, bool& same) const;
    // Sqr(x), Sin(x), Cos(x), Tan(x), Atn(x), Exp(x), Int(x) or Fix(x): the function on a
    // number, as `NumberFunction` describes it, and its argument; false for any other call.
    bool numberFunction(NumberFunction& described, const Expression*& argument) const;
    // Len(t) of a text read in place is a Long had without making a value, so sums of
    // lengths (total + Len(t) + Len(a)) are worked as whole numbers.
    bool mayBeWholeInPlace() const override { return textLength_; }
    bool isWholeArithmetic() const override { return textLength_; }
    TypedWhole wholeNumberTyped(Frame& frame) const override;
    // Mid, Left, Right, Trim, LTrim or RTrim of a text read in place: the part of it the call
    // keeps, found without making a text.
    // CStr(n) of a whole number read without evaluating (a variable, a constant, whole-number
    // arithmetic): its digits, written in this node and read there until it is read again.
    bool textInPlace(Frame& frame, QStringView& text) const override;
    bool mayBeTextInPlace() const override {
        return wholeDigits_ || (cut_ != TextCut::None && arguments_.front()->mayBeTextInPlace());
    }

private:
    // The part of `whole` the cut keeps, its numbers read without evaluating; false when the
    // call must decide.
    bool cutOf(Frame& frame, QStringView whole, QStringView& part) const;
    // The text in place of a call that cuts nothing: CStr(n)'s digits written in digits_, when
    // n is a whole number read without evaluating; what any expression reads in place else.
    bool uncutTextInPlace(Frame& frame, QStringView& text) const;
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
    // Bit i: argument i may be a part of a text cut where it lies (Mid(t, 2)), for the first
    // `MostTextParts` arguments.
    static constexpr size_t MostTextParts = 32;
    quint32 textParts_ = 0;
    // Bit i: argument i of a cut names a variable, found from cutSlots_[i] without asking the
    // argument, to which a number adds cutOffsets_[i] (Mid(t, i + 1, n)).
    VariableSlot cutSlots_[3];
    qint32 cutOffsets_[3] = {};
    quint8 cutVariables_ = 0;
    // Every argument may be read where it is stored (a variable, a constant, an element), for
    // calls of two to `MostStored` arguments.
    static constexpr size_t MostStored = 4;
    bool argumentsStored_ = false;
    bool trimLeft_ = false;  // Trim(t) or LTrim(t)
    bool trimRight_ = false; // Trim(t) or RTrim(t)
    // CStr(n) of an argument that may be a whole number read in place, and the digits its
    // text in place was last written as (a Long's sign and ten digits at most).
    bool wholeDigits_ = false;
    mutable char16_t digits_[12] = {};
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
        , operand_(std::move(operand))
        , wholeInPlace_(op_ == Operator::Negate && operand_->mayBeWholeInPlace())
        , operandArithmetic_(operand_->isWholeArithmetic()) {}
    ScriptValue evaluate(Frame& frame) const override;
    // -x of a number had without evaluating (a variable, a constant, arithmetic on them), as
    // a sign is flipped: worked as the arithmetic around it works its operands.
    bool mayBeWholeInPlace() const override { return wholeInPlace_; }
    bool isWholeArithmetic() const override { return wholeInPlace_; }
    TypedWhole wholeNumberTyped(Frame& frame) const override;
    bool numberInPlace(Frame& frame, double& result) const override;
    bool mayBeNumberInPlace() const override {
        return op_ == Operator::Negate && operand_->mayBeNumberInPlace();
    }

    Operator unaryOperator() const { return op_; }
    const Expression& operand() const { return *operand_; }

private:
    const Operator op_;
    const ExpressionPtr operand_;
    const bool wholeInPlace_;
    // The operand is arithmetic, worked by its own node; read where it is stored otherwise.
    const bool operandArithmetic_;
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
    bool harmlessGivenReads(std::vector<const Expression*>& reads) const override;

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

} // namespace vb::script
