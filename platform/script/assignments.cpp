// Assignments: the general one and those that change a variable where it is stored (running
// totals, appended texts, parts of texts, copies, call results, formulas, element swaps).
#include "builtins.h"
#include "conversions.h"
#include "evaluation_support.h"
#include "evaluator.h"
#include "operators.h"
#include "script_error.h"
#include "script_object.h"
#include "text_pieces.h"
#include "vector_state.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

namespace vb::script {

// --- Statements ---------------------------------------------------------------------------

namespace {

// Stores `value` in the target: in the variable itself when it is found in place, through the
// target's own assignment otherwise.
void store(const Expression& target, Frame& frame, ScriptValue value) {
    if (ScriptValue* variable = target.variableInPlace(frame))
        *variable = std::move(value);
    else
        target.assign(frame, std::move(value));
}

// Puts `piece` in place of `text`'s characters, in `text`'s own storage: false, having changed
// nothing, when that storage is shared or has no room for it, or the piece is long enough that
// sharing its text costs less than copying it. The piece may lie within `text` itself.
bool replaceInOwnStorage(QString& text, QStringView piece) {
    constexpr qsizetype ShortPiece = 64;
    const qsizetype size = piece.size();
    if (size > ShortPiece || !text.isDetached())
        return false;
    if (size <= text.size()) {
        // An empty piece may have no storage at all: nothing to move then.
        if (size > 0)
            std::memmove(text.data(), piece.data(), size_t(size) * sizeof(QChar));
        text.resize(size); // shorter: the storage stays
        return true;
    }
    // Longer: it fits where the storage has room after the text, so resizing keeps it; the
    // piece cannot lie within the shorter text.
    if (size > text.capacity() - text.data_ptr().freeSpaceAtBegin())
        return false;
    text.resize(size);
    std::memcpy(text.data(), piece.data(), size_t(size) * sizeof(QChar));
    return true;
}

// An assignment of a value to a target, for the statements below that assign in their own way.
class TargetAssignment : public Statement {
public:
    TargetAssignment(SourceLocation location, ExpressionPtr target, ExpressionPtr value)
        : Statement(location)
        , target_(std::move(target))
        , value_(std::move(value)) {}

protected:
    const ExpressionPtr target_;
    const ExpressionPtr value_;
};

// x = a part of a text (Trim(a), Mid(t, i, 1), Left(t, n)), as typed answers are tidied and
// texts taken apart: the part is copied into the text x already holds when x alone holds it and
// it has room, so that doing so in a loop makes and releases no text.
class TextPartStatement final : public TargetAssignment {
public:
    using TargetAssignment::TargetAssignment;
    Flow execute(Frame& frame) const override {
        QStringView kept;
        if (!value_->textInPlace(frame, kept)) {
            ScriptValue value = value_->evaluate(frame);
            store(*target_, frame, std::move(value));
            return Flow::Next;
        }
        ScriptValue* variable = target_->variableInPlace(frame);
        if (!variable) {
            store(*target_, frame, ScriptValue::textPart(kept));
            return Flow::Next;
        }
        // A single character is shared from the engine's table, which costs less than copying:
        // a text variable takes it in place, as a scan takes one character after another.
        if (kept.size() == 1
                ? variable->replaceTextWithCharacter(kept.front())
                : variable->isString() && replaceInOwnStorage(variable->mutableString(), kept))
            return Flow::Next;
        // The part is copied before the variable lets go of the text it may lie in.
        *variable = ScriptValue::textPart(kept);
        return Flow::Next;
    }
};

} // namespace

StatementPtr makeTextPartStatement(SourceLocation location, ExpressionPtr& target,
                                   ExpressionPtr& value) {
    // A value read in place is copied by VariableCopyStatement, sharing its text.
    if (!value->alwaysEvaluated() || !value->mayBeTextInPlace() || !target->namesVariableInPlace())
        return nullptr;
    return std::make_unique<TextPartStatement>(location, std::move(target), std::move(value));
}

namespace {

// A Long total plus or minus a whole-number amount stays a Long while the sum fits: the
// common running total or count, changed where it is stored. False, having changed nothing,
// for a total of another type or a sum past the Long range.
template <Operator op>
Q_ALWAYS_INLINE bool addToLongInPlace(ScriptValue& total, qint64 amount) {
    if (total.type() != ScriptType::Long)
        return false;
    const qint64 sum =
        op == Operator::Add ? total.longValue() + amount : total.longValue() - amount;
    if (sum < -2147483648LL || sum > 2147483647LL)
        return false;
    total.setLong(qint32(sum));
    return true;
}

// A whole-number variable and a whole-number amount worked by the operator (+, -, *, Mod or
// \) into the variable itself, of the type the operator gives (an Integer while both are
// Integers and the result fits one, a Long otherwise). False, having changed nothing, for a
// variable of another type, a division by zero or a result past the Long range.
template <Operator op>
Q_ALWAYS_INLINE bool operateWholeInPlace(ScriptValue& variable, TypedWhole amount) {
    const ScriptType type = variable.type();
    if (!isWholeType(type))
        return false;
    qint64 result = 0;
    const qint64 value =
        type == ScriptType::Long ? qint64(variable.longValue()) : qint64(variable.integerValue());
    if (!wholeOperation<op>(value, amount.value, result) || result < -2147483648LL ||
        result > 2147483647LL)
        return false;
    if (type == ScriptType::Long || amount.atLeastLong || result < -32768 || result > 32767)
        variable.setLong(qint32(result));
    else
        variable.setInteger(qint16(result));
    return true;
}

// n Mod 10, n \ 10 and the like, read from the variable's slot and worked as the arithmetic's
// own node works them (an Integer while both are Integers and the result fits one, a Long
// otherwise); not `found` when the variable holds no whole number or the general rules must
// decide (the result is past the Long range).
Q_ALWAYS_INLINE TypedWhole wholeWithConstant(const VariableWithConstant& operation, Frame& frame) {
    const ScriptValue* stored = operation.variable.find(frame);
    if (!stored)
        return {};
    qint64 value = 0;
    bool isLong = false;
    if (stored->type() == ScriptType::Long) {
        value = stored->longValue();
        isLong = true;
    } else if (stored->type() == ScriptType::Integer) {
        value = stored->integerValue();
    } else {
        return {};
    }
    // Tested in turn rather than through a table: a number taken apart digit by digit (Mod,
    // \) costs one or two compares.
    qint64 whole = 0;
    bool worked = false;
    const Operator op = operation.op;
    if (op == Operator::Modulo)
        worked = wholeOperation<Operator::Modulo>(value, operation.constant, whole);
    else if (op == Operator::IntegerDivide)
        worked = wholeOperation<Operator::IntegerDivide>(value, operation.constant, whole);
    else if (op == Operator::Add)
        worked = wholeOperation<Operator::Add>(value, operation.constant, whole);
    else if (op == Operator::Subtract)
        worked = wholeOperation<Operator::Subtract>(value, operation.constant, whole);
    else if (op == Operator::Multiply)
        worked = wholeOperation<Operator::Multiply>(value, operation.constant, whole);
    if (!worked || whole < -2147483648LL || whole > 2147483647LL)
        return {};
    return {whole, true, isLong || operation.constantLong || whole < -32768 || whole > 32767};
}

// `quickAmount` when the amount is a whole-number constant or a variable worked with one
// (count + 1, n Mod 10): those are worked inline, any other amount out of line.
template <Operator op, bool quickAmount>
class RunningTotalStatement final : public Statement {
public:
    RunningTotalStatement(SourceLocation location, ExpressionPtr target,
                          std::unique_ptr<BinaryExpression> sum)
        : Statement(location)
        , target_(std::move(target))
        , sum_(std::move(sum))
        , sumStartsWithTarget_(sum_->leftOperand().namesSameVariableAs(*target_)) {
        if (const ScriptValue* constant = sum_->rightOperand().constantValue();
            constant && isWholeType(constant->type())) {
            wholeAmount_ = true;
            amount_ = wholeValue(*constant);
            amountLong_ = constant->type() == ScriptType::Long;
        }
        [[maybe_unused]] const bool found = target_->variableSlot(targetSlot_);
        Q_ASSERT(found);
        if constexpr (quickAmount) {
            [[maybe_unused]] const bool withConstant =
                wholeAmount_ || sum_->rightOperand().variableWithWholeConstant(amountOperation_);
            Q_ASSERT(withConstant);
        }
    }

    Flow execute(Frame& frame) const override {
        ScriptValue* variable = targetSlot_.find(frame);
        // The sum's first operand must be the variable itself: inside a Function, its own name
        // on the right is a call, not the result being assigned.
        if (!variable || (!sumStartsWithTarget_ && sum_->leftOperand().inPlace(frame) != variable))
            return assigned(frame);
        if constexpr (quickAmount) {
            // count = count + 1, n = n \ 10, total = total + n Mod 10: worked here, and every
            // other step out of line, so that these save and restore nothing for them.
            if (wholeAmount_) {
                if constexpr (isSum) {
                    if (addToLongInPlace<op>(*variable, amount_))
                        return Flow::Next;
                }
                if (operateWholeInPlace<op>(*variable, TypedWhole{amount_, true, amountLong_}))
                    return Flow::Next;
            } else if (const TypedWhole amount = wholeWithConstant(amountOperation_, frame);
                       amount.found && operateWholeInPlace<op>(*variable, amount)) {
                return Flow::Next;
            }
            return workedOutOfLine(frame, *variable);
        } else {
            return worked(frame, *variable);
        }
    }

private:
    // The operator worked on the variable itself with any amount.
    Q_ALWAYS_INLINE Flow worked(Frame& frame, ScriptValue& variable) const {
        // total = total + (i * 2) Mod 7: the amount worked as a whole number, without making
        // its value or the sum's.
        if (arithmeticAmount_) {
            if (const TypedWhole amount = sum_->rightOperand().wholeNumberTyped(frame);
                amount.found && operateWholeInPlace<op>(variable, amount))
                return Flow::Next;
        }
        if (const ScriptValue* operand = sum_->rightOperand().inPlace(frame)) {
            if constexpr (isSum) {
                if (isWholeType(operand->type()) &&
                    addToLongInPlace<op>(variable, operand->type() == ScriptType::Long
                                                       ? operand->longValue()
                                                       : operand->integerValue()))
                    return Flow::Next;
            }
            ScriptValue result;
            if (quickOperation<op>(variable, *operand, result)) {
                variable = result;
                return Flow::Next;
            }
        }
        return assigned(frame);
    }
    Q_NEVER_INLINE Flow workedOutOfLine(Frame& frame, ScriptValue& variable) const {
        return worked(frame, variable);
    }
    // The sum evaluated and assigned as any other value.
    Q_NEVER_INLINE Flow assigned(Frame& frame) const {
        ScriptValue value = sum_->evaluate(frame);
        store(*target_, frame, std::move(value));
        return Flow::Next;
    }

    const ExpressionPtr target_;
    const std::unique_ptr<BinaryExpression> sum_;
    // Where the target is found (it names a variable found in place).
    VariableSlot targetSlot_;
    // The sum's first operand names the target as the target does (total = total + x), so
    // that finding the target finds it.
    const bool sumStartsWithTarget_;
    static constexpr bool isSum = op == Operator::Add || op == Operator::Subtract;
    // What is added is a whole-number constant (count = count + 1), its value and whether it
    // is a Long.
    bool wholeAmount_ = false;
    qint64 amount_ = 0;
    bool amountLong_ = false;
    // What is added is whole-number arithmetic on variables and constants (n Mod 10).
    const bool arithmeticAmount_ = sum_->rightOperand().isWholeArithmetic();
    // What is added is a variable worked with a whole-number constant (n Mod 10), when it is
    // no constant and `quickAmount`.
    VariableWithConstant amountOperation_;
};

} // namespace

StatementPtr makeRunningTotalStatement(SourceLocation location, ExpressionPtr& target,
                                       ExpressionPtr& value) {
    const auto* sum = dynamic_cast<const BinaryExpression*>(value.get());
    if (!sum || !target->namesVariableInPlace() || !sum->leftOperand().namesVariableInPlace())
        return nullptr;
    // A Function's result worked from its parameters (Add = a + b) is no running total: its
    // first operand can never be the variable assigned, so the statement goes to the plain
    // assignment without looking for it at every call.
    if (!sum->leftOperand().maySameVariableAs(*target))
        return nullptr;
    const Expression& amount = sum->rightOperand();
    const ScriptValue* constant = amount.constantValue();
    VariableWithConstant operation;
    const bool quickAmount =
        (constant && isWholeType(constant->type())) ||
        (amount.isWholeArithmetic() && amount.variableWithWholeConstant(operation) &&
         !isComparison(operation.op));
    // An amount that is neither read in place nor whole-number arithmetic, as Double
    // arithmetic is (s = s + sign / (2 * k + 1), x = x + h * 0.5): the statement could only
    // evaluate it, so the whole sum goes to a formula, which works the total with it in one
    // pass, when it can be one.
    if (!quickAmount && amount.alwaysEvaluated() && !amount.isWholeArithmetic() &&
        ArithmeticFormula::of(*value))
        return nullptr;
    const auto made = [&]<Operator op>() -> StatementPtr {
        std::unique_ptr<BinaryExpression> owned(static_cast<BinaryExpression*>(value.release()));
        if (quickAmount)
            return std::make_unique<RunningTotalStatement<op, true>>(location, std::move(target),
                                                                     std::move(owned));
        return std::make_unique<RunningTotalStatement<op, false>>(location, std::move(target),
                                                                  std::move(owned));
    };
    switch (sum->binaryOperator()) {
    case Operator::Add:
        return made.operator()<Operator::Add>();
    case Operator::Subtract:
        return made.operator()<Operator::Subtract>();
    case Operator::Multiply:
        return made.operator()<Operator::Multiply>();
    case Operator::Modulo:
        return made.operator()<Operator::Modulo>();
    case Operator::IntegerDivide:
        return made.operator()<Operator::IntegerDivide>();
    default:
        return nullptr;
    }
}

namespace {

// n = i, where n is a by-reference parameter or a name left undeclared: a value read in place
// is copied straight into the variable found in place, as a procedure's own variable is
// assigned; through the target's own assignment otherwise.
class VariableCopyStatement final : public TargetAssignment {
public:
    using TargetAssignment::TargetAssignment;
    Flow execute(Frame& frame) const override {
        if (const ScriptValue* stored = value_->inPlace(frame)) {
            if (ScriptValue* variable = target_->variableInPlace(frame)) {
                if (variable != stored)
                    *variable = *stored;
                return Flow::Next;
            }
        }
        // A copy even of a variable's value: assigning to the target may change it.
        ScriptValue value = value_->value(frame);
        store(*target_, frame, std::move(value));
        return Flow::Next;
    }
};

} // namespace

StatementPtr makeVariableCopyStatement(SourceLocation location, ExpressionPtr& target,
                                       ExpressionPtr& value) {
    if (!target->namesVariableInPlace() || value->alwaysEvaluated())
        return nullptr;
    return std::make_unique<VariableCopyStatement>(location, std::move(target), std::move(value));
}

namespace {

// x = -y, where x is a variable found in place and y is read in place: y's Integer, Long or
// Double is negated straight into x where x holds nothing shared. Any other case (a sign
// past the type's range, Empty, Null, a text, an array) is worked and assigned by the
// general rules.
class NegationStatement final : public TargetAssignment {
public:
    NegationStatement(SourceLocation location, ExpressionPtr target, ExpressionPtr value)
        : TargetAssignment(location, std::move(target), std::move(value))
        , operand_(static_cast<const UnaryExpression&>(*value_).operand()) {}
    Flow execute(Frame& frame) const override {
        if (const ScriptValue* stored = operand_.inPlace(frame)) {
            if (ScriptValue* variable = target_->variableInPlace(frame);
                variable && negatedInPlace(*stored, *variable))
                return Flow::Next;
        }
        // A copy even of a variable's value: assigning to the target may change the variable.
        ScriptValue value = value_->value(frame);
        store(*target_, frame, std::move(value));
        return Flow::Next;
    }

private:
    // Writes -operand into `variable` (which may be the operand itself); false, having
    // changed nothing, where the general rules must decide.
    static bool negatedInPlace(const ScriptValue& operand, ScriptValue& variable) {
        if (variable.type() >= ScriptType::String) // it holds a text, an object or an array
            return false;
        switch (operand.type()) {
        case ScriptType::Integer:
            if (operand.integerValue() == -32768) // -(-32768) is a Long
                return false;
            variable.setInteger(qint16(-operand.integerValue()));
            return true;
        case ScriptType::Long:
            if (operand.longValue() == std::numeric_limits<qint32>::min()) // a Double
                return false;
            variable.setLong(-operand.longValue());
            return true;
        case ScriptType::Double:
            variable.setPlain(ScriptType::Double, std::bit_cast<quint64>(-operand.doubleValue()));
            return true;
        default:
            return false;
        }
    }

    const Expression& operand_;
};

} // namespace

StatementPtr makeNegationStatement(SourceLocation location, ExpressionPtr& target,
                                   ExpressionPtr& value) {
    if (!target->namesVariableInPlace())
        return nullptr;
    const auto* negation = dynamic_cast<const UnaryExpression*>(value.get());
    if (!negation || negation->unaryOperator() != Operator::Negate ||
        negation->operand().alwaysEvaluated())
        return nullptr;
    return std::make_unique<NegationStatement>(location, std::move(target), std::move(value));
}

namespace {

// x = f(a, b), where x is a by-reference parameter or a name left undeclared: the call's
// result is moved into the variable found once the call has returned (the call may have
// changed what the name stands for), or given to the target's own assignment.
class CallResultStatement final : public Statement {
public:
    CallResultStatement(SourceLocation location, ExpressionPtr target,
                        std::unique_ptr<NamedCallExpression> call)
        : Statement(location)
        , target_(std::move(target))
        , call_(std::move(call)) {}
    Flow execute(Frame& frame) const override {
        // A direct call: the class is final.
        store(*target_, frame, call_->evaluate(frame));
        return Flow::Next;
    }

private:
    const ExpressionPtr target_;
    const std::unique_ptr<NamedCallExpression> call_;
};

} // namespace

StatementPtr makeCallResultStatement(SourceLocation location, ExpressionPtr& target,
                                     ExpressionPtr& value) {
    if (!target->namesVariableInPlace() || !dynamic_cast<NamedCallExpression*>(value.get()))
        return nullptr;
    std::unique_ptr<NamedCallExpression> call(static_cast<NamedCallExpression*>(value.release()));
    return std::make_unique<CallResultStatement>(location, std::move(target), std::move(call));
}

namespace {

// x = arithmetic of several operators on variables and constants, where x is a variable found
// in place: the formula's value is written straight into the variable while
// the formula can work it; assigned as any other value otherwise.
class FormulaStatement final : public TargetAssignment {
public:
    FormulaStatement(SourceLocation location, ExpressionPtr target, ExpressionPtr value,
                     std::unique_ptr<ArithmeticFormula> formula)
        : TargetAssignment(location, std::move(target), std::move(value))
        , formula_(std::move(formula)) {}
    Flow execute(Frame& frame) const override {
        // Working the formula reads variables and changes none, so the variable is found
        // first.
        if (tryFormula_) {
            if (ScriptValue* variable = target_->variableInPlace(frame);
                variable && (onDoubles_ ? formula_->workWithDoubles(frame, *variable)
                                        : formula_->work(frame, *variable)))
                return Flow::Next;
        }
        // A copy even of a variable's value: assigning to the target may change the variable.
        ScriptValue value = value_->value(frame);
        // Tried again once the value is one the formula could have made.
        tryFormula_ = isWholeType(value.type()) ||
                      (formula_->mayGiveDouble() && value.type() == ScriptType::Double);
        store(*target_, frame, std::move(value));
        return Flow::Next;
    }

private:
    const std::unique_ptr<ArithmeticFormula> formula_;
    const bool onDoubles_ = formula_->onDoubles();
    mutable bool tryFormula_ = true;
};

} // namespace

StatementPtr makeFormulaStatement(SourceLocation location, ExpressionPtr& target,
                                  ExpressionPtr& value) {
    if (!target->namesVariableInPlace() ||
        !(dynamic_cast<const BinaryExpression*>(value.get()) ||
          dynamic_cast<const BuiltinCallExpression*>(value.get()) ||
          dynamic_cast<const UnaryExpression*>(value.get())))
        return nullptr;
    std::unique_ptr<ArithmeticFormula> formula = ArithmeticFormula::of(*value);
    if (!formula)
        return nullptr;
    return std::make_unique<FormulaStatement>(location, std::move(target), std::move(value),
                                              std::move(formula));
}

Flow CopyLocalElementStatement::execute(Frame& frame) const {
    if (target_->copyInPlace(frame, *value_))
        return Flow::Next;
    target_->assign(frame, value_->value(frame));
    return Flow::Next;
}

Flow AssignLocalElementStatement::execute(Frame& frame) const {
    if (target_->storeInPlace(frame, *value_))
        return Flow::Next;
    target_->assign(frame, value_->value(frame)); // a direct call: the target's class is final
    return Flow::Next;
}

Flow AssignStatement::execute(Frame& frame) const {
    // Whole-number arithmetic on values read in place, worked without making its value first,
    // while it gives whole numbers.
    if (tryWhole_) {
        if (const TypedWhole whole = value_->wholeNumberTyped(frame); whole.found) {
            // A variable takes the number in place, as a formula's result is stored.
            if (ScriptValue* variable = target_->variableInPlace(frame)) {
                ArithmeticFormula::store(*variable, whole.value, whole.atLeastLong);
                return Flow::Next;
            }
            target_->assign(frame, whole.atLeastLong ? ScriptValue::longInteger(qint32(whole.value))
                                                     : ScriptValue::integer(qint16(whole.value)));
            return Flow::Next;
        }
    }
    // A copy even of a variable's value: assigning to the target may change the variable.
    ScriptValue value = value_->value(frame);
    if (set_ && !value.isObject())
        throw ScriptError(ScriptErrorNumber::ObjectRequired);
    if (wholeArithmetic_)
        tryWhole_ = isWholeType(value.type());
    store(*target_, frame, std::move(value));
    return Flow::Next;
}

} // namespace vb::script
