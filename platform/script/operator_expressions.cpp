// The operators: unary ones, the general binary node, and the quick nodes that work whole
// numbers, Doubles and texts without the general rules where they can.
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

// --- Operators ----------------------------------------------------------------------------

ScriptValue UnaryExpression::evaluate(Frame& frame) const {
    const ScriptValue operand = operand_->value(frame);
    return op_ == Operator::Negate ? negate(operand) : logicalNot(operand);
}

ScriptValue BinaryExpression::evaluate(Frame& frame) const {
    return withOperands(frame, [&](const ScriptValue& left, const ScriptValue& right) {
        return general(frame, left, right);
    });
}

ScriptValue BinaryExpression::general(Frame& frame, const ScriptValue& left,
                                      const ScriptValue& right) const {
    return applyOperator(frame.runtime, op_, left, right, {leftLiteral_, rightLiteral_});
}

ScriptValue applyOperator(Runtime& runtime, Operator op, const ScriptValue& left,
                          const ScriptValue& right, Literals literals) {
    ScriptValue result;
    switch (op) {
    case Operator::Add:
    case Operator::Concatenate:
        result = op == Operator::Add ? add(left, right) : concatenate(left, right);
        if (result.isString()) {
            runtime.checkTextLength(result.stringValue().size());
            runtime.chargeWork(result.stringValue().size());
        }
        return result;
    case Operator::Subtract:
        return subtract(left, right);
    case Operator::Multiply:
        return multiply(left, right);
    case Operator::Equal:
    case Operator::NotEqual:
    case Operator::Less:
    case Operator::Greater:
    case Operator::LessEqual:
    case Operator::GreaterEqual:
        return comparison(op, left, right, literals);
    default:
        return binaryOperation(op, left, right);
    }
}

ScriptValue ChainExpression::evaluate(Frame& frame) const {
    ScriptValue result = operands_.front()->value(frame);
    for (size_t i = 0; i < operators_.size(); ++i) {
        const Operand& next = operands_[i + 1];
        const ScriptValue* stored = next->inPlace(frame);
        const ScriptValue value = stored ? ScriptValue() : next->evaluate(frame);
        result = applyOperator(frame.runtime, operators_[i], result, stored ? *stored : value,
                               {false, literals_[i + 1]});
    }
    return result;
}

namespace {

// Where a binary operator finds its operands: both are locals, parameters or constants, whose
// values are always read where they are stored; the left one is always evaluated (a call, as
// in Fib(n - 1) + Fib(n - 2), or another operator), so that the right one need not be asked
// whether evaluating it could change the left one; or either may be read in place.
enum class Operands : quint8 { BothStored, LeftEvaluated, Either };

// `nested` when the operator is whole-number arithmetic on operands that may be whole numbers
// read in place, one of them such arithmetic itself: only then is the whole-number path tried.
// `flattened` when such arithmetic is worked by a formula, in one pass, which the node is given.
template <Operator op, Operands operands, bool nested = false, bool flattened = false>
class QuickBinaryExpression final : public BinaryExpression {
    static constexpr bool wholeArithmetic = op == Operator::Add || op == Operator::Subtract ||
                                            op == Operator::Multiply || op == Operator::Modulo ||
                                            op == Operator::IntegerDivide;

public:
    QuickBinaryExpression(SourceLocation location, Operator binaryOperator, ExpressionPtr left,
                          ExpressionPtr right, bool leftLiteral, bool rightLiteral,
                          std::unique_ptr<ArithmeticFormula> formula = nullptr)
        : BinaryExpression(location, binaryOperator, std::move(left), std::move(right), leftLiteral,
                           rightLiteral)
        , formula_(std::move(formula))
        , wholeInPlace_(wholeArithmetic && left_->mayBeWholeInPlace() &&
                        right_->mayBeWholeInPlace())
        , leftArithmetic_(left_->isWholeArithmetic())
        , rightArithmetic_(right_->isWholeArithmetic()) {
        if (const ScriptValue* constant = right_->constantValue();
            constant && isWholeType(constant->type())) {
            rightWhole_ = true;
            rightLong_ = constant->type() == ScriptType::Long;
            rightValue_ = wholeValue(*constant);
        }
        if (const ScriptValue* constant = right_->constantValue();
            constant && constant->isString() && isComparison(op))
            rightText_ = &constant->stringValue();
        leftText_ = rightText_ && left_->mayBeTextInPlace();
        if (rightText_ && (op == Operator::Equal || op == Operator::NotEqual))
            leftCall_ = dynamic_cast<const BuiltinCallExpression*>(left_.get());
        bothStored_ = isComparison(op) && !rightWhole_ && left_->mayBeWholeInPlace() &&
                      !left_->isWholeArithmetic() && right_->mayBeWholeInPlace() &&
                      !right_->isWholeArithmetic();
        static_assert(!flattened || (wholeArithmetic && nested));
        Q_ASSERT(flattened == bool(formula_));
    }
    static bool nestsWholeArithmetic(const Expression& left, const Expression& right) {
        return wholeArithmetic && left.mayBeWholeInPlace() && right.mayBeWholeInPlace() &&
               (left.isWholeArithmetic() || right.isWholeArithmetic());
    }
    bool mayBeWholeInPlace() const override { return wholeInPlace_; }
    bool isWholeArithmetic() const override { return wholeInPlace_; }
    bool yieldsTruthValue() const override { return isComparison(op); }
    bool textChoices(const Expression*& variable,
                     std::vector<const QString*>& texts) const override {
        if (op != Operator::Equal || !rightText_ || !left_->namesVariableInPlace())
            return false;
        variable = left_.get();
        texts.push_back(rightText_);
        return true;
    }
    // Whole-number arithmetic on variables and constants, (i * 2) Mod 7, worked on whole
    // numbers with the types the operators give, without making a value at each step.
    // False, having changed nothing, when the general rules must decide (other types,
    // division by zero, a result past the Long range).
    TypedWhole wholeNumberTyped(Frame& frame) const override {
        if constexpr (wholeArithmetic) {
            if (!wholeInPlace_)
                return {};
            if constexpr (flattened)
                return formula_->workWhole(frame);
            const TypedWhole left = operandWhole(*left_, leftArithmetic_, frame);
            if (!left.found)
                return {};
            const TypedWhole right = rightWhole_ ? TypedWhole{rightValue_, true, rightLong_}
                                                 : operandWhole(*right_, rightArithmetic_, frame);
            if (!right.found)
                return {};
            qint64 whole = 0;
            if (!wholeOperation<op>(left.value, right.value, whole) || whole < -2147483648LL ||
                whole > 2147483647LL)
                return {};
            return {whole, true,
                    left.atLeastLong || right.atLeastLong || whole < -32768 || whole > 32767};
        } else {
            return Expression::wholeNumberTyped(frame);
        }
    }
    // i + 1 and the like, as array indexes are written: worked out without making values.
    bool wholeNumberInPlace(Frame& frame, qint64& result) const override {
        if constexpr (op == Operator::Add || op == Operator::Subtract || op == Operator::Multiply) {
            qint64 a = 0;
            qint64 b = 0;
            if (!left_->wholeNumberInPlace(frame, a))
                return false;
            if (rightWhole_)
                b = rightValue_;
            else if (!right_->wholeNumberInPlace(frame, b))
                return false;
            const qint64 whole = op == Operator::Add        ? a + b
                                 : op == Operator::Subtract ? a - b
                                                            : a * b;
            if (whole < -2147483648LL || whole > 2147483647LL)
                return false;
            result = whole;
            return true;
        } else {
            return Expression::wholeNumberInPlace(frame, result);
        }
    }
    bool variableWithWholeConstant(VariableWithConstant& operation) const override {
        if constexpr (wholeArithmetic || isComparison(op)) {
            if (!rightWhole_ || !left_->variableSlot(operation.variable))
                return false;
            // A division by zero is the general rules' to report.
            if ((op == Operator::Modulo || op == Operator::IntegerDivide) && rightValue_ == 0)
                return false;
            operation.op = op;
            operation.constant = rightValue_;
            operation.constantLong = rightLong_;
            return true;
        } else {
            return false;
        }
    }
    bool variablePlusConstant(const Expression*& variable, qint64& offset) const override {
        if constexpr (op == Operator::Add || op == Operator::Subtract) {
            if (const ScriptValue* constant = right_->constantValue();
                constant && isWholeType(constant->type()) &&
                left_->variablePlusConstant(variable, offset) && offset == 0) {
                offset = op == Operator::Add ? wholeValue(*constant) : -wholeValue(*constant);
                return true;
            }
            if constexpr (op == Operator::Add) {
                if (const ScriptValue* constant = left_->constantValue();
                    constant && isWholeType(constant->type()) &&
                    right_->variablePlusConstant(variable, offset) && offset == 0) {
                    offset = wholeValue(*constant);
                    return true;
                }
            }
        }
        return false;
    }
    ScriptValue evaluate(Frame& frame) const override {
        // A single operation on stored values is as quick by the usual path; the whole-number
        // path pays where it saves making the values of nested operations.
        if constexpr (wholeArithmetic && nested) {
            if (tryWhole_) {
                if constexpr (flattened) {
                    if (ScriptValue result; formula_->work(frame, result))
                        return result;
                } else if (const TypedWhole whole = wholeNumberTyped(frame); whole.found)
                    return whole.atLeastLong ? ScriptValue::longInteger(qint32(whole.value))
                                             : ScriptValue::integer(qint16(whole.value));
            }
        }
        if (rightWhole_) {
            ScriptValue result;
            if (const ScriptValue* left = leftBesideConstant(frame);
                left && withWholeConstant(*left, result))
                return result;
        }
        return evaluateOperands(frame);
    }
    // A comparison as a condition: true or false without making a Boolean value.
    bool truth(Frame& frame) const override {
        if constexpr (isComparison(op)) {
            if (rightWhole_) {
                const ScriptValue* left = leftBesideConstant(frame);
                if (left && isWholeType(left->type()))
                    return compared<op>(wholeValue(*left), rightValue_);
            }
            // a(j) > a(j + 1), as a sort compares two elements: two whole numbers read where
            // they are stored, which reading cannot change.
            if (bothStored_ && tryStored_) {
                if (const TypedWhole left = left_->storedWholeNumberTyped(frame); left.found) {
                    if (const TypedWhole right = right_->storedWholeNumberTyped(frame); right.found)
                        return compared<op>(left.value, right.value);
                }
                // An operand holds something else (c = Int(Sqr(x)) is a Double): the general
                // comparison says when to try again.
                tryStored_ = false;
            }
            // c = "a" or Mid(t, i, 1) = "a", as a scan tests a character: the text compared
            // where it lies.
            if (rightText_) {
                if (QStringView left; leftText_ && left_->textInPlace(frame, left))
                    return comparedTexts<op>(left, *rightText_);
                // UCase(t) = "OHM", as a typed answer is checked: compared letter by letter.
                if (bool same = false;
                    leftCall_ && leftCall_->caseChangedEquals(frame, *rightText_, same))
                    return op == Operator::Equal ? same : !same;
            }
            return truthOfOperands(frame);
        } else {
            return Expression::truth(frame);
        }
    }

private:
    // The operator on its operands as found or evaluated, past the quick paths above: kept
    // out of line so that those paths set up nothing for the values this one makes.
    Q_NEVER_INLINE ScriptValue evaluateOperands(Frame& frame) const {
        const auto operation = [&](const ScriptValue& left, const ScriptValue& right) {
            ScriptValue result;
            if (quickOperation<op>(left, right, result)) {
                // The whole-number path is tried while the results are whole numbers: once
                // a variable holds a Double, its every use would only fail that path first.
                // A Double made by +, - or * may come of a Double variable, which a formula
                // takes.
                if constexpr (flattened)
                    tryWhole_ = isWholeType(result.type()) ||
                                (formula_->mayGiveDouble() && result.type() == ScriptType::Double);
                else if constexpr (wholeArithmetic && nested)
                    tryWhole_ = isWholeType(result.type());
                return result;
            }
            return general(frame, left, right);
        };
        if constexpr (operands == Operands::BothStored)
            return operation(left_->storedValue(frame), right_->storedValue(frame));
        else
            return withOperands(frame, operation, operands == Operands::LeftEvaluated);
    }
    Q_NEVER_INLINE bool truthOfOperands(Frame& frame) const {
        const auto operation = [&](const ScriptValue& left, const ScriptValue& right) {
            if (bothStored_)
                tryStored_ = isStoredWhole(left) && isStoredWhole(right);
            bool result = false;
            if (quickComparison<op>(left, right, result))
                return result;
            return truthOf(general(frame, left, right));
        };
        if constexpr (operands == Operands::BothStored)
            return operation(left_->storedValue(frame), right_->storedValue(frame));
        else
            return withOperands(frame, operation, operands == Operands::LeftEvaluated);
    }
    // Where the left operand is stored, beside a right operand that is a constant; null when
    // it must be evaluated.
    Q_ALWAYS_INLINE const ScriptValue* leftBesideConstant(Frame& frame) const {
        if constexpr (operands == Operands::BothStored)
            return &left_->storedValue(frame);
        else if constexpr (operands == Operands::LeftEvaluated)
            return nullptr;
        else
            return left_->inPlace(frame);
    }
    // The operator on a whole-number left operand and the whole-number constant on the right,
    // as quickOperation works it; false, having changed nothing, for any other left operand
    // and where the general rules must decide.
    Q_ALWAYS_INLINE bool withWholeConstant(const ScriptValue& left, ScriptValue& result) const {
        const ScriptType type = left.type();
        if (!isWholeType(type))
            return false;
        const qint64 a = wholeValue(left);
        if constexpr (isComparison(op)) {
            result = ScriptValue::boolean(compared<op>(a, rightValue_));
            return true;
        } else {
            return wholeResult<op>(a, rightValue_, type == ScriptType::Long || rightLong_, result);
        }
    }
    // An operand's whole-number value: a variable or a constant read here, arithmetic by its
    // own node.
    static Q_ALWAYS_INLINE TypedWhole operandWhole(const Expression& operand, bool arithmetic,
                                                   Frame& frame) {
        return arithmetic ? operand.wholeNumberTyped(frame) : operand.storedWholeNumberTyped(frame);
    }
    // The arithmetic flattened (`flattened`), worked in one pass; null otherwise.
    const std::unique_ptr<ArithmeticFormula> formula_;
    const bool wholeInPlace_;
    const bool leftArithmetic_;
    const bool rightArithmetic_;
    // The right operand is a whole-number constant (n - 1, i Mod 10, n < 2, as most of a
    // learner's arithmetic and tests are written): its value and whether it is a Long, so that
    // a whole-number left operand is worked with it directly.
    bool rightWhole_ = false;
    bool rightLong_ = false;
    qint64 rightValue_ = 0;
    // The right operand of = or <> is a text constant: a text on the left is compared with it
    // directly.
    const QString* rightText_ = nullptr;
    // The left operand, when it is a built-in's call compared with a text constant.
    const BuiltinCallExpression* leftCall_ = nullptr;
    // The right operand is a text constant and the left one may be a text read in place.
    bool leftText_ = false;
    // A comparison of two operands read in place that may both be whole numbers, and whether
    // they were when last compared.
    bool bothStored_ = false;
    mutable bool tryStored_ = true;
    static bool isStoredWhole(const ScriptValue& value) {
        return value.type() == ScriptType::Integer || value.type() == ScriptType::Long;
    }
    mutable bool tryWhole_ = nested;
};

// And or Or of two operands that are always True, False or Null (comparisons, or And and Or
// of them), as a condition: the truth of each operand worked out in order, without making
// their values. Null is false either way: Null And True and Null Or False are Null, and
// Null Or True is True.
class TruthLogicExpression final : public BinaryExpression {
public:
    using BinaryExpression::BinaryExpression;
    bool yieldsTruthValue() const override { return true; }
    bool truth(Frame& frame) const override {
        // Both operands are worked out, as the operators always do, the left one first.
        const bool left = left_->truth(frame);
        const bool right = right_->truth(frame);
        return op_ == Operator::And ? left && right : left || right;
    }
};

// c = "a" Or c = "e" Or ..., as a scan sorts its characters: a text in the variable is
// compared with each text constant in turn, with nothing made for the comparisons or for Or.
// A variable that holds no text, or one that cannot be read in place, is left to the chain
// as written.
class TextChoiceExpression final : public Expression {
public:
    TextChoiceExpression(SourceLocation location, ExpressionPtr chain, const Expression* variable,
                         std::vector<const QString*> texts)
        : Expression(location)
        , chain_(std::move(chain))
        , variable_(variable)
        , texts_(std::move(texts)) {}
    ScriptValue evaluate(Frame& frame) const override { return chain_->evaluate(frame); }
    bool yieldsTruthValue() const override { return true; }
    bool truth(Frame& frame) const override {
        const ScriptValue* value = variable_->inPlace(frame);
        if (!value || !value->isString())
            return chain_->truth(frame);
        const QString& text = value->stringValue();
        for (const QString* choice : texts_) {
            if (sameText(text, *choice))
                return true;
        }
        return false;
    }
    bool textChoices(const Expression*& variable,
                     std::vector<const QString*>& texts) const override {
        variable = variable_;
        texts.insert(texts.end(), texts_.begin(), texts_.end());
        return true;
    }

private:
    const ExpressionPtr chain_;
    const Expression* const variable_; // within the chain
    const std::vector<const QString*> texts_;
};

// Or of two operands that each compare the same variable with text constants, as one test;
// null for any other operands.
ExpressionPtr textChoiceOf(SourceLocation location, ExpressionPtr& left, ExpressionPtr& right,
                           bool leftLiteral, bool rightLiteral) {
    const Expression* leftVariable = nullptr;
    const Expression* rightVariable = nullptr;
    std::vector<const QString*> texts;
    if (!left->textChoices(leftVariable, texts) || !right->textChoices(rightVariable, texts) ||
        !leftVariable->namesSameVariableAs(*rightVariable))
        return nullptr;
    auto chain = std::make_unique<TruthLogicExpression>(
        location, Operator::Or, std::move(left), std::move(right), leftLiteral, rightLiteral);
    return std::make_unique<TextChoiceExpression>(location, std::move(chain), leftVariable,
                                                  std::move(texts));
}

template <Operator op>
ExpressionPtr quick(SourceLocation location, ExpressionPtr left, ExpressionPtr right,
                    bool leftLiteral, bool rightLiteral) {
    if (left->alwaysStored() && right->alwaysStored())
        return std::make_unique<QuickBinaryExpression<op, Operands::BothStored>>(
            location, op, std::move(left), std::move(right), leftLiteral, rightLiteral);
    if (QuickBinaryExpression<op, Operands::Either>::nestsWholeArithmetic(*left, *right)) {
        if constexpr (op == Operator::Add || op == Operator::Subtract || op == Operator::Multiply ||
                      op == Operator::Modulo || op == Operator::IntegerDivide) {
            if (auto formula = ArithmeticFormula::of(op, *left, *right))
                return std::make_unique<QuickBinaryExpression<op, Operands::Either, true, true>>(
                    location, op, std::move(left), std::move(right), leftLiteral, rightLiteral,
                    std::move(formula));
        }
        return std::make_unique<QuickBinaryExpression<op, Operands::Either, true>>(
            location, op, std::move(left), std::move(right), leftLiteral, rightLiteral);
    }
    if (left->alwaysEvaluated())
        return std::make_unique<QuickBinaryExpression<op, Operands::LeftEvaluated>>(
            location, op, std::move(left), std::move(right), leftLiteral, rightLiteral);
    return std::make_unique<QuickBinaryExpression<op, Operands::Either>>(
        location, op, std::move(left), std::move(right), leftLiteral, rightLiteral);
}

} // namespace

ExpressionPtr makeBinaryExpression(SourceLocation location, Operator op, ExpressionPtr left,
                                   ExpressionPtr right, bool leftLiteral, bool rightLiteral) {
    auto l = std::move(left);
    auto r = std::move(right);
    switch (op) {
    case Operator::Add:
        return quick<Operator::Add>(location, std::move(l), std::move(r), leftLiteral,
                                    rightLiteral);
    case Operator::Subtract:
        return quick<Operator::Subtract>(location, std::move(l), std::move(r), leftLiteral,
                                         rightLiteral);
    case Operator::Multiply:
        return quick<Operator::Multiply>(location, std::move(l), std::move(r), leftLiteral,
                                         rightLiteral);
    case Operator::Divide:
        return quick<Operator::Divide>(location, std::move(l), std::move(r), leftLiteral,
                                       rightLiteral);
    case Operator::Modulo:
        return quick<Operator::Modulo>(location, std::move(l), std::move(r), leftLiteral,
                                       rightLiteral);
    case Operator::IntegerDivide:
        return quick<Operator::IntegerDivide>(location, std::move(l), std::move(r), leftLiteral,
                                              rightLiteral);
    case Operator::Equal:
        return quick<Operator::Equal>(location, std::move(l), std::move(r), leftLiteral,
                                      rightLiteral);
    case Operator::NotEqual:
        return quick<Operator::NotEqual>(location, std::move(l), std::move(r), leftLiteral,
                                         rightLiteral);
    case Operator::Less:
        return quick<Operator::Less>(location, std::move(l), std::move(r), leftLiteral,
                                     rightLiteral);
    case Operator::Greater:
        return quick<Operator::Greater>(location, std::move(l), std::move(r), leftLiteral,
                                        rightLiteral);
    case Operator::LessEqual:
        return quick<Operator::LessEqual>(location, std::move(l), std::move(r), leftLiteral,
                                          rightLiteral);
    case Operator::GreaterEqual:
        return quick<Operator::GreaterEqual>(location, std::move(l), std::move(r), leftLiteral,
                                             rightLiteral);
    case Operator::And:
    case Operator::Or:
        if (op == Operator::Or) {
            if (ExpressionPtr choice = textChoiceOf(location, l, r, leftLiteral, rightLiteral))
                return choice;
        }
        if (l->yieldsTruthValue() && r->yieldsTruthValue())
            return std::make_unique<TruthLogicExpression>(location, op, std::move(l), std::move(r),
                                                          leftLiteral, rightLiteral);
        return std::make_unique<BinaryExpression>(location, op, std::move(l), std::move(r),
                                                  leftLiteral, rightLiteral);
    default:
        return std::make_unique<BinaryExpression>(location, op, std::move(l), std::move(r),
                                                  leftLiteral, rightLiteral);
    }
}

} // namespace vb::script
