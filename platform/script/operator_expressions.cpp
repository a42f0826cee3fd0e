// The operators: unary ones, the general binary node, and the quick nodes that work whole
// numbers, Doubles and texts without the general rules where they can.
#include "builtins.h"
#include "conversions.h"
#include "evaluation_support.h"
#include "evaluator.h"
#include "operators.h"
#include "script_error.h"
#include "script_object.h"
#include "text_pieces.h"
#include "vector_state.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

namespace vb::script {

// --- Operators ----------------------------------------------------------------------------

ScriptValue UnaryExpression::evaluate(Frame& frame) const {
    // -x of a number where it is stored, as a sign is flipped in a loop: no copy of x, and no
    // call for the general rules unless the number's type is not kept (-(-32768) is a Long).
    if (op_ == Operator::Negate) {
        if (const ScriptValue* stored = operand_->inPlace(frame)) {
            switch (stored->type()) {
            case ScriptType::Integer:
                if (stored->integerValue() != std::numeric_limits<qint16>::min())
                    return ScriptValue::integer(qint16(-stored->integerValue()));
                break;
            case ScriptType::Long:
                if (stored->longValue() != std::numeric_limits<qint32>::min())
                    return ScriptValue::longInteger(-stored->longValue());
                break;
            case ScriptType::Double:
                return ScriptValue::real(-stored->doubleValue());
            default:
                break;
            }
            return negate(*stored);
        }
    }
    const ScriptValue operand = operand_->value(frame);
    return op_ == Operator::Negate ? negate(operand) : logicalNot(operand);
}

TypedWhole UnaryExpression::wholeNumberTyped(Frame& frame) const {
    if (!wholeInPlace_)
        return {};
    const TypedWhole operand = operandArithmetic_ ? operand_->wholeNumberTyped(frame)
                                                  : operand_->storedWholeNumberTyped(frame);
    // -(-2147483648) is past the Long range: a Double, the general rules' to make.
    if (!operand.found || operand.value == -2147483648LL)
        return {};
    const qint64 value = -operand.value;
    return {value, true, operand.atLeastLong || value > 32767};
}

bool UnaryExpression::numberInPlace(Frame& frame, double& result) const {
    if (op_ != Operator::Negate || !operand_->numberInPlace(frame, result))
        return false;
    result = -result;
    return true;
}

ScriptValue BinaryExpression::evaluate(Frame& frame) const {
    return withOperands(frame, [&](const ScriptValue& left, const ScriptValue& right) {
        return general(frame, left, right);
    });
}

// A comparison raises an error only for an array or an object (Type mismatch): any other pair
// of values, a text against a number too, compares. Its operands are read where they are
// stored, which changes nothing; an element out of its array's bounds is not found in place,
// and would raise when evaluated.
bool BinaryExpression::harmlessGivenReads(std::vector<const Expression*>& reads) const {
    if (!isComparison(op_))
        return false;
    for (const Expression* operand : {left_.get(), right_.get()}) {
        if (!operand->readsInPlace())
            return false;
        if (const ScriptValue* constant = operand->constantValue();
            !constant || constant->isArray() || constant->isObject())
            reads.push_back(operand);
    }
    return true;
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
// values are always read where they are stored; the left one is always evaluated (a call, or
// another operator), so that the right one need not be asked whether evaluating it could
// change the left one; both are always evaluated (two calls, as in Fib(n - 1) + Fib(n - 2), or
// a call and another operator), so that neither is asked where it is stored; either may be read
// in place; or, for a comparison, both are elements of one procedure's own array, read in place
// as either.
enum class Operands : quint8 {
    BothStored,
    LeftEvaluated,
    BothEvaluated,
    Either,
    SameArrayElements
};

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
        // Both operands may be whole numbers had without evaluating: read where they are
        // stored, or worked from such (whole-number arithmetic, the length of a text). A
        // variable beside a whole-number constant is compared by the step before.
        const bool wholeOperands = isComparison(op) && left_->mayBeWholeInPlace() &&
                                   right_->mayBeWholeInPlace() &&
                                   !(rightWhole_ && !leftArithmetic_);
        bothStored_ = wholeOperands && !leftArithmetic_ && !rightArithmetic_;
        Q_ASSERT(operands != Operands::SameArrayElements || bothStored_);
        wholeWorked_ = wholeOperands && !bothStored_;
        numbers_ = isComparison(op) && left_->mayBeNumberInPlace() && right_->mayBeNumberInPlace();
        tryNumbers_ = numbers_;
        static_assert(!flattened || (wholeArithmetic && nested));
        Q_ASSERT(flattened == bool(formula_));
    }
    static bool nestsWholeArithmetic(const Expression& left, const Expression& right) {
        return wholeArithmetic && left.mayBeWholeInPlace() && right.mayBeWholeInPlace() &&
               (left.isWholeArithmetic() || right.isWholeArithmetic());
    }
    bool mayBeWholeInPlace() const override { return wholeInPlace_; }
    bool isWholeArithmetic() const override { return wholeInPlace_; }
    // +, - and * of numbers had without evaluating: the number the operator makes of them,
    // which a whole number past the Long range or a Double has as well.
    bool numberInPlace(Frame& frame, double& result) const override {
        if constexpr (op == Operator::Add || op == Operator::Subtract || op == Operator::Multiply) {
            double a = 0;
            double b = 0;
            if (!operandNumber(*left_, frame, a) || !operandNumber(*right_, frame, b))
                return false;
            result = op == Operator::Add ? a + b : op == Operator::Subtract ? a - b : a * b;
            return std::isfinite(result);
        } else {
            return Expression::numberInPlace(frame, result);
        }
    }
    bool mayBeNumberInPlace() const override {
        if constexpr (op == Operator::Add || op == Operator::Subtract || op == Operator::Multiply)
            return left_->mayBeNumberInPlace() && right_->mayBeNumberInPlace();
        else
            return false;
    }
    bool yieldsTruthValue() const override { return isComparison(op); }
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
        if constexpr (operands == Operands::BothEvaluated) {
            // Nothing to try first: the two values are made and the operator worked on them
            // here, without a further call.
            // (Neither operand is arithmetic read in place, so no whole-number path is kept.)
            const ScriptValue left = left_->evaluate(frame);
            const ScriptValue right = right_->evaluate(frame);
            if (ScriptValue result; quickOperation<op>(left, right, result))
                return result;
            return general(frame, left, right);
        } else {
            if (rightWhole_) {
                ScriptValue result;
                if (const ScriptValue* left = leftBesideConstant(frame);
                    left && withWholeConstant(*left, result))
                    return result;
            }
            return evaluateOperands(frame);
        }
    }
    // A comparison as a condition: true or false without making a Boolean value.
    bool truth(Frame& frame) const override {
        if constexpr (isComparison(op)) {
            if (rightWhole_) {
                const ScriptValue* left = leftBesideConstant(frame);
                if (left && isWholeType(left->type()))
                    return compared<op>(wholeValue(*left), rightValue_);
            }
            // Two whole numbers read where they are stored, which reading cannot change.
            if (bothStored_ && tryCompared_) {
                // a(j) > a(j + 1), a(i) = a(n - i), as sorts, searches and checks compare two
                // elements of one array: the array found once and both read where they lie.
                if constexpr (operands == Operands::SameArrayElements) {
                    qint64 left = 0;
                    qint64 right = 0;
                    if (wholeElements(frame, left, right))
                        return compared<op>(left, right);
                }
                if (const TypedWhole left = left_->storedWholeNumberTyped(frame); left.found) {
                    if (const TypedWhole right = right_->storedWholeNumberTyped(frame); right.found)
                        return compared<op>(left.value, right.value);
                }
                // An operand holds something else (c = Int(Sqr(x)) is a Double): the general
                // comparison says when to try again.
                tryCompared_ = false;
            }
            // Len(w) > longest, c * c = square: two whole numbers as above, one of them worked
            // from such numbers.
            if (wholeWorked_ && tryCompared_) {
                if (bool result = false; workedWholeTruth(frame, result))
                    return result;
            }
            // c <= limit, c * c = square with c a Double: two numbers had without evaluating,
            // compared as the general comparison compares numbers.
            if (tryNumbers_) {
                double left = 0;
                double right = 0;
                if (operandNumber(*left_, frame, left) && operandNumber(*right_, frame, right))
                    return compared<op>(left, right);
                tryNumbers_ = false; // until both operands are numbers again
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
    // The comparison of operands that are whole numbers had without evaluating, one of them
    // worked (arithmetic, a length); false, having changed nothing that matters, when one is
    // not.
    Q_NEVER_INLINE bool workedWholeTruth(Frame& frame, bool& result) const {
        if (const TypedWhole left = operandWhole(*left_, leftArithmetic_, frame); left.found) {
            if (const TypedWhole right = operandWhole(*right_, rightArithmetic_, frame);
                right.found) {
                result = compared<op>(left.value, right.value);
                return true;
            }
        }
        // An operand is something else (a product past the Long range, a Double): the
        // general comparison says when to try again.
        tryCompared_ = false;
        return false;
    }
    Q_NEVER_INLINE bool truthOfOperands(Frame& frame) const {
        const auto operation = [&](const ScriptValue& left, const ScriptValue& right) {
            if (bothStored_ || wholeWorked_)
                tryCompared_ = isStoredWhole(left) && isStoredWhole(right);
            if (numbers_)
                tryNumbers_ = isNumber(left) && isNumber(right);
            bool result = false;
            if (quickComparison<op>(left, right, result))
                return result;
            return truthOf(general(frame, left, right));
        };
        if constexpr (operands == Operands::BothStored)
            return operation(left_->storedValue(frame), right_->storedValue(frame));
        else if constexpr (operands == Operands::BothEvaluated) {
            const ScriptValue left = left_->evaluate(frame); // the left one first
            return operation(left, right_->evaluate(frame));
        } else
            return withOperands(frame, operation, operands == Operands::LeftEvaluated);
    }
    // The whole numbers of the two elements of one array (`SameArrayElements`); false, having
    // changed nothing, when either is not found in place or holds anything else.
    Q_ALWAYS_INLINE bool wholeElements(Frame& frame, qint64& left, qint64& right) const {
        const ScriptValue& array = frame.locals[left_->elementArraySlot()];
        qint64 first = 0;
        qint64 second = 0;
        if (!array.isArray() || !left_->elementIndex(frame, first) ||
            !right_->elementIndex(frame, second))
            return false;
        const ScriptArray& elements = *array.arrayValue();
        return elements.wholeNumberAt(first, left) && elements.wholeNumberAt(second, right);
    }
    // Where the left operand is stored, beside a right operand that is a constant; null when
    // it must be evaluated.
    Q_ALWAYS_INLINE const ScriptValue* leftBesideConstant(Frame& frame) const {
        if constexpr (operands == Operands::BothStored)
            return &left_->storedValue(frame);
        else if constexpr (operands == Operands::LeftEvaluated ||
                           operands == Operands::BothEvaluated)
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
    // An operand's number: a variable or a constant read here, arithmetic by its own node.
    static Q_ALWAYS_INLINE bool operandNumber(const Expression& operand, Frame& frame,
                                              double& result) {
        return operand.alwaysEvaluated() ? operand.numberInPlace(frame, result)
                                         : storedNumber(operand.inPlace(frame), result);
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
    // A comparison of two operands that may both be whole numbers had without evaluating:
    // both read in place, or one worked from such; and whether they were when last compared.
    bool bothStored_ = false;
    bool wholeWorked_ = false;
    mutable bool tryCompared_ = true;
    static bool isStoredWhole(const ScriptValue& value) {
        return value.type() == ScriptType::Integer || value.type() == ScriptType::Long;
    }
    static bool isNumber(const ScriptValue& value) {
        return isStoredWhole(value) || value.type() == ScriptType::Double;
    }
    // A comparison of two operands that may both be numbers had without evaluating, and
    // whether they were when last compared.
    bool numbers_ = false;
    mutable bool tryNumbers_ = false;
    mutable bool tryWhole_ = nested;
};

// A comparison of an operand with a text constant on either side (c = "a", Mid(t, i, 1) <> " ",
// words(j) <= "m", UCase(answer) = "OHM"), as scans, tests and typed answers are written. A text
// the operand has where it lies (a variable, an element, a part a cut keeps) is compared with the
// constant's code units in place, its length first for = and <>, so that no value is made; a
// one-character constant is one code unit. Any other operand (a number, Null, Empty, one that must
// be evaluated) is compared by the general rules.
template <Operator op>
class TextConstantComparison final : public BinaryExpression {
    static_assert(isComparison(op));

public:
    TextConstantComparison(SourceLocation location, ExpressionPtr left, ExpressionPtr right,
                           bool leftLiteral, bool rightLiteral, bool constantOnLeft)
        : BinaryExpression(location, op, std::move(left), std::move(right), leftLiteral,
                           rightLiteral)
        , operand_(constantOnLeft ? right_.get() : left_.get())
        , constant_((constantOnLeft ? left_ : right_)->constantValue()->stringValue())
        , constantOnLeft_(constantOnLeft)
        , constantUnits_(reinterpret_cast<const char16_t*>(constant_.constData()))
        , constantSize_(constant_.size())
        , firstUnit_(constant_.isEmpty() ? 0 : constant_.front().unicode()) {
        bool upper = false;
        call_ = dynamic_cast<const BuiltinCallExpression*>(operand_);
        if (operand_->variableSlot(variableSlot_))
            reading_ = Reading::Variable;
        else if (!operand_->alwaysEvaluated())
            reading_ = Reading::Stored;
        else if (operand_->mayBeTextInPlace())
            reading_ = Reading::Cut;
        else if ((op == Operator::Equal || op == Operator::NotEqual) && call_ &&
                 call_->caseChangeArgument(upper))
            reading_ = Reading::CaseChanged;
    }
    bool yieldsTruthValue() const override { return true; }
    bool truth(Frame& frame) const override {
        bool result = false;
        if (decidedInPlace(frame, result))
            return result;
        return truthOfOperands(frame);
    }
    ScriptValue evaluate(Frame& frame) const override {
        bool result = false;
        if (decidedInPlace(frame, result))
            return ScriptValue::boolean(result);
        return valueOfOperands(frame);
    }

private:
    // How the operand is read without evaluating it, chosen when compiled.
    enum class Reading : quint8 {
        Variable,    // a variable, found from its slot
        Stored,      // read where it is stored (an element)
        Cut,         // a part of a text a cut keeps where it lies
        CaseChanged, // UCase(t) or LCase(t), compared letter by letter
        Evaluated,   // evaluated, by the general rules
    };
    // The comparison decided without making a value; false, having changed nothing, when the
    // operand holds no text where it lies or must be evaluated.
    Q_ALWAYS_INLINE bool decidedInPlace(Frame& frame, bool& result) const {
        // A variable first: the most common operand is tested for before any other.
        const ScriptValue* value = nullptr;
        if (reading_ == Reading::Variable) {
            value = variableSlot_.find(frame);
        } else if (reading_ == Reading::Stored) {
            value = operand_->inPlace(frame);
        } else if (reading_ == Reading::Cut) {
            QStringView text;
            if (!operand_->textInPlace(frame, text))
                return false;
            result = decided(text);
            return true;
        } else if (reading_ == Reading::CaseChanged) {
            // UCase(t) = "OHM", as a typed answer is checked: without making the changed text.
            bool same = false;
            if (!call_->caseChangedEquals(frame, constant_, same))
                return false;
            result = (op == Operator::Equal) == same;
            return true;
        }
        if (!value || !value->isString())
            return false;
        result = decided(value->stringValue());
        return true;
    }
    Q_ALWAYS_INLINE bool decided(QStringView text) const {
        if constexpr (op == Operator::Equal || op == Operator::NotEqual) {
            return (op == Operator::Equal) == sameAsConstant(text);
        } else {
            const int order =
                constantOnLeft_ ? textOrder(constant_, text) : textOrder(text, constant_);
            return compared<op>(qint64(order), qint64(0));
        }
    }
    Q_ALWAYS_INLINE bool sameAsConstant(QStringView text) const {
        const qsizetype size = constantSize_;
        if (text.size() != size)
            return false;
        const auto* units = reinterpret_cast<const char16_t*>(text.data());
        if (size == 1)
            return units[0] == firstUnit_;
        for (qsizetype i = 0; i < size; ++i) {
            if (units[i] != constantUnits_[i])
                return false;
        }
        return true;
    }
    Q_NEVER_INLINE bool truthOfOperands(Frame& frame) const {
        return withOperands(frame, [&](const ScriptValue& left, const ScriptValue& right) {
            bool result = false;
            if (quickComparison<op>(left, right, result))
                return result;
            return truthOf(general(frame, left, right));
        });
    }
    Q_NEVER_INLINE ScriptValue valueOfOperands(Frame& frame) const {
        return withOperands(frame, [&](const ScriptValue& left, const ScriptValue& right) {
            bool result = false;
            if (quickComparison<op>(left, right, result))
                return ScriptValue::boolean(result);
            return general(frame, left, right);
        });
    }

    const Expression* const operand_;
    const QString& constant_;
    const bool constantOnLeft_;
    // The constant's code units, held here so that comparing reads them at once.
    const char16_t* const constantUnits_;
    const qsizetype constantSize_;
    const char16_t firstUnit_;
    Reading reading_ = Reading::Evaluated;
    VariableSlot variableSlot_;                   // Reading::Variable
    const BuiltinCallExpression* call_ = nullptr; // Reading::CaseChanged
};

template <Operator op>
ExpressionPtr textConstantComparison(SourceLocation location, ExpressionPtr left,
                                     ExpressionPtr right, bool leftLiteral, bool rightLiteral,
                                     bool constantOnLeft) {
    return std::make_unique<TextConstantComparison<op>>(location, std::move(left), std::move(right),
                                                        leftLiteral, rightLiteral, constantOnLeft);
}

// The comparison `op` of two operands, one of them a text constant, as its own node; null when
// neither is one, or for any other operator.
ExpressionPtr comparisonWithText(SourceLocation location, Operator op, ExpressionPtr& left,
                                 ExpressionPtr& right, bool leftLiteral, bool rightLiteral) {
    const auto isText = [](const Expression& operand) {
        const ScriptValue* constant = operand.constantValue();
        return constant && constant->isString();
    };
    const bool constantOnLeft = !isText(*right) && isText(*left);
    if (!constantOnLeft && !isText(*right))
        return nullptr;
    auto make = [&]<Operator which>() {
        return textConstantComparison<which>(location, std::move(left), std::move(right),
                                             leftLiteral, rightLiteral, constantOnLeft);
    };
    switch (op) {
    case Operator::Equal:
        return make.template operator()<Operator::Equal>();
    case Operator::NotEqual:
        return make.template operator()<Operator::NotEqual>();
    case Operator::Less:
        return make.template operator()<Operator::Less>();
    case Operator::Greater:
        return make.template operator()<Operator::Greater>();
    case Operator::LessEqual:
        return make.template operator()<Operator::LessEqual>();
    case Operator::GreaterEqual:
        return make.template operator()<Operator::GreaterEqual>();
    default:
        return nullptr;
    }
}

// And or Or of operands that are always True, False or Null (comparisons, or And and Or of
// them), a run of the same operator gathered into one node. The language works out every
// operand, since one may raise an error or call a procedure; but once an operand has decided
// the run (True for Or, False for And), an operand that can neither raise nor change anything
// would only be worked out to be thrown away, and is left out. Which operands are of that kind
// is known when compiled, with the values each reads; whether those values allow it is checked
// when the run is decided, operand by operand in order, so that each is checked against what
// it would have met when evaluated.
class TruthChainExpression final : public Expression {
public:
    TruthChainExpression(SourceLocation location, Operator op, std::vector<ExpressionPtr> operands)
        : Expression(location)
        , op_(op)
        , operands_(std::move(operands)) {
        for (const ExpressionPtr& operand : operands_) {
            const size_t first = reads_.size();
            const bool harmless = operand->harmlessGivenReads(reads_);
            if (!harmless)
                reads_.resize(first);
            leaving_.push_back({quint32(first), quint32(reads_.size()), harmless});
        }
        gatherTailReads();
    }
    bool yieldsTruthValue() const override { return true; }
    bool harmlessGivenReads(std::vector<const Expression*>& reads) const override {
        for (const Leaving& leaving : leaving_) {
            if (!leaving.harmless)
                return false;
        }
        reads.insert(reads.end(), reads_.begin(), reads_.end());
        return true;
    }
    ScriptValue evaluate(Frame& frame) const override {
        ScriptValue result = operands_.front()->value(frame);
        for (size_t i = 1; i < operands_.size(); ++i) {
            // True Or anything is True and False And anything is False, Null included; a Null
            // decides nothing here.
            if (result.type() == ScriptType::Boolean &&
                result.booleanValue() == (op_ == Operator::Or)) {
                finishFrom(frame, i, Evaluation::Value);
                return result;
            }
            result = applyOperator(frame.runtime, op_, result, operands_[i]->value(frame), {});
        }
        return result;
    }
    bool truth(Frame& frame) const override {
        // As a condition Null is false: a run of Or holds when an operand is True, a run of And
        // fails when an operand is False or Null, whatever the others give.
        // The operands after the deciding one that none may be left out of are worked out
        // here, as the undecided ones are.
        const bool deciding = op_ == Operator::Or;
        const ExpressionPtr* const first = operands_.data();
        const ExpressionPtr* const end = first + operands_.size();
        for (const ExpressionPtr* operand = first; operand != end; ++operand) {
            if ((*operand)->truth(frame) != deciding)
                continue;
            const size_t next = size_t(operand - first) + 1;
            if (next <= lastHarmless_)
                finishFrom(frame, next, Evaluation::Truth);
            else
                while (++operand != end)
                    (*operand)->truth(frame);
            return deciding;
        }
        return !deciding;
    }
    Operator chainOperator() const { return op_; }
    // The operands, given up to a run that takes this one as its first operand.
    std::vector<ExpressionPtr> takeOperands() { return std::move(operands_); }

private:
    enum class Evaluation : quint8 { Value, Truth };
    // Whether an operand may be left out, and the values it reads, reads_[first, end).
    struct Leaving {
        quint32 first = 0;
        quint32 end = 0;
        bool harmless = false;
    };
    // The operands from `first` on, once the run is decided: each is worked out, for its
    // errors and effects, unless it can have neither now. When all of them are of the kind that
    // may be left out, the values they read are checked once each, however many read them
    // (c = "a" Or c = "e" Or c = "i"), since leaving one out changes nothing the next reads.
    // Kept out of line, so that the loop that looks for the deciding operand stays small.
    Q_NEVER_INLINE void finishFrom(Frame& frame, size_t first, Evaluation evaluation) const {
        if (first >= harmlessFrom_ &&
            readsAllow(frame, {lastReadsFrom_[first], lastReadsFrom_.back(), true}, lastReads_))
            return;
        for (size_t i = first; i < operands_.size(); ++i) {
            if (harmlessNow(frame, leaving_[i]))
                continue;
            if (evaluation == Evaluation::Truth)
                operands_[i]->truth(frame);
            else
                operands_[i]->value(frame);
        }
    }
    // Every value the operand reads is found where it is stored and is neither an array nor an
    // object.
    bool harmlessNow(Frame& frame, const Leaving& leaving) const {
        return leaving.harmless && readsAllow(frame, leaving, reads_);
    }
    static bool readsAllow(Frame& frame, const Leaving& leaving,
                           const std::vector<const Expression*>& reads) {
        for (quint32 k = leaving.first; k < leaving.end; ++k) {
            const ScriptValue* value = reads[k]->inPlace(frame);
            if (!value || value->isArray() || value->isObject())
                return false;
        }
        return true;
    }
    // The reads of the operands from each on, each variable once, for a run decided where
    // every later operand may be left out: an operand keeps the reads that no operand soon
    // after it reads again, so that the reads from any operand on are one stretch of
    // lastReads_. Later reads are looked through only so far, to keep a long run's
    // compilation linear.
    void gatherTailReads() {
        constexpr size_t lookAhead = 16;
        for (size_t i = 0; i < leaving_.size(); ++i) {
            if (leaving_[i].harmless)
                lastHarmless_ = i;
        }
        harmlessFrom_ = operands_.size();
        while (harmlessFrom_ > 0 && leaving_[harmlessFrom_ - 1].harmless)
            --harmlessFrom_;
        for (const Leaving& leaving : leaving_) {
            lastReadsFrom_.push_back(quint32(lastReads_.size()));
            for (quint32 k = leaving.first; k < leaving.end; ++k) {
                const size_t end = std::min(reads_.size(), k + 1 + lookAhead);
                bool readAgain = false;
                for (size_t later = k + 1; later < end && !readAgain; ++later)
                    readAgain = sameVariable(*reads_[k], *reads_[later]);
                if (!readAgain)
                    lastReads_.push_back(reads_[k]);
            }
        }
        lastReadsFrom_.push_back(quint32(lastReads_.size()));
    }
    static bool sameVariable(const Expression& one, const Expression& other) {
        VariableSlot a;
        VariableSlot b;
        return one.variableSlot(a) && other.variableSlot(b) && a.kind == b.kind &&
               a.index == b.index && a.symbol == b.symbol;
    }

    const Operator op_;
    std::vector<ExpressionPtr> operands_;
    std::vector<Leaving> leaving_;
    std::vector<const Expression*> reads_;
    // The first operand from which every operand may be left out, and the reads from each
    // operand on (the operand count included) in lastReads_.
    size_t harmlessFrom_ = 0;
    // The last operand that may be left out; 0 when none after the first may be.
    size_t lastHarmless_ = 0;
    std::vector<quint32> lastReadsFrom_;
    std::vector<const Expression*> lastReads_;
};

// left And right, or left Or right, of operands that are always True, False or Null: one run
// with the operands of a run of the same operator on the left.
ExpressionPtr truthChainOf(SourceLocation location, Operator op, ExpressionPtr left,
                           ExpressionPtr right) {
    std::vector<ExpressionPtr> operands;
    if (auto* run = dynamic_cast<TruthChainExpression*>(left.get());
        run && run->chainOperator() == op)
        operands = run->takeOperands();
    else
        operands.push_back(std::move(left));
    operands.push_back(std::move(right));
    return std::make_unique<TruthChainExpression>(location, op, std::move(operands));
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
    if constexpr (isComparison(op)) {
        if (left->elementArraySlot() >= 0 && left->elementArraySlot() == right->elementArraySlot())
            return std::make_unique<QuickBinaryExpression<op, Operands::SameArrayElements>>(
                location, op, std::move(left), std::move(right), leftLiteral, rightLiteral);
    }
    if (left->alwaysEvaluated() && right->alwaysEvaluated())
        return std::make_unique<QuickBinaryExpression<op, Operands::BothEvaluated>>(
            location, op, std::move(left), std::move(right), leftLiteral, rightLiteral);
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
    if (isComparison(op)) {
        if (ExpressionPtr compared =
                comparisonWithText(location, op, l, r, leftLiteral, rightLiteral))
            return compared;
    }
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
    case Operator::Concatenate:
        return makeConcatenation(location, std::move(l), std::move(r));
    case Operator::And:
    case Operator::Or:
        if (l->yieldsTruthValue() && r->yieldsTruthValue())
            return truthChainOf(location, op, std::move(l), std::move(r));
        return std::make_unique<BinaryExpression>(location, op, std::move(l), std::move(r),
                                                  leftLiteral, rightLiteral);
    default:
        return std::make_unique<BinaryExpression>(location, op, std::move(l), std::move(r),
                                                  leftLiteral, rightLiteral);
    }
}

} // namespace vb::script
