// What the evaluator's files share: reading indexes and elements, calling an object's member,
// and the quick comparisons and arithmetic on whole numbers, Doubles and texts.
#pragma once

#include "evaluator.h"
#include "operators.h"
#include "script_error.h"
#include "script_object.h"
#include "vector_state.h"

namespace vb::script {

using Indexes = QVarLengthArray<qint32, 4>;

// An index, rounded to a whole number.
inline qint32 indexValue(const ScriptValue& value) {
    return isWholeType(value.type()) ? qint32(wholeValue(value)) : longOf(value);
}

inline Indexes indexesOf(Frame& frame, const std::vector<ExpressionPtr>& expressions) {
    Indexes indexes;
    for (const ExpressionPtr& expression : expressions)
        indexes.append(indexValue(expression->evaluate(frame)));
    return indexes;
}

inline Indexes indexesOf(Frame& frame, const std::vector<Argument>& arguments) {
    Indexes indexes;
    for (const Argument& argument : arguments)
        indexes.append(indexValue(argument.expression->evaluate(frame)));
    return indexes;
}

inline ScriptValue elementOf(const ScriptValue& array, const Indexes& indexes) {
    if (!array.isArray())
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    return array.arrayValue()->at(indexes);
}

inline void storeElement(ScriptValue& array, const Indexes& indexes, ScriptValue value) {
    if (!array.isArray())
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    array.mutableArray().store(indexes, std::move(value));
}

// Calls an object's member; errors the host raises become the script's own errors.
inline ScriptValue invokeObject(ScriptObject& object, int member,
                                std::span<const ScriptValue> arguments) {
    try {
        ScriptValue result = object.invoke(member, arguments);
        clearUpperVectorState(); // the host's code may have left them in use
        return result;
    } catch (const ScriptError&) {
        throw;
    } catch (const Error& error) {
        throw ScriptError(error.number(), error.description());
    }
}

inline ScriptValue invokeWithArguments(Frame& frame, ScriptObject& object, int member,
                                       const std::vector<Argument>& arguments) {
    QVarLengthArray<ScriptValue, 4> values;
    for (const Argument& argument : arguments)
        values.append(argument.expression->evaluate(frame));
    return invokeObject(object, member, std::span<const ScriptValue>(values.data(), values.size()));
}

inline ScriptValue callCurrentDefinition(Frame& frame, const GlobalSymbol& symbol) {
    switch (symbol.kind) {
    case GlobalSymbol::Kind::Procedure:
        return callProcedure(frame, *symbol.procedure, {});
    case GlobalSymbol::Kind::ObjectMember:
        return invokeObject(*symbol.object, symbol.member, {});
    default:
        return symbol.value;
    }
}

constexpr bool isComparison(Operator op) {
    return op == Operator::Equal || op == Operator::NotEqual || op == Operator::Less ||
           op == Operator::Greater || op == Operator::LessEqual || op == Operator::GreaterEqual;
}

template <Operator op, typename Number>
inline bool compared(Number a, Number b) {
    switch (op) {
    case Operator::Equal:
        return a == b;
    case Operator::NotEqual:
        return a != b;
    case Operator::Less:
        return a < b;
    case Operator::Greater:
        return a > b;
    case Operator::LessEqual:
        return a <= b;
    default:
        return a >= b;
    }
}

// Both operands as doubles, when both are numbers (whole or double); false otherwise. Inlined:
// as a call it costs the arithmetic on Doubles a sixth of its time.
Q_ALWAYS_INLINE bool numberPair(const ScriptValue& left, const ScriptValue& right, double& a,
                                double& b) {
    const ScriptType leftType = left.type();
    const ScriptType rightType = right.type();
    const bool leftNumber = isWholeType(leftType) || leftType == ScriptType::Double;
    const bool rightNumber = isWholeType(rightType) || rightType == ScriptType::Double;
    if (!leftNumber || !rightNumber)
        return false;
    a = leftType == ScriptType::Double ? left.doubleValue() : double(wholeValue(left));
    b = rightType == ScriptType::Double ? right.doubleValue() : double(wholeValue(right));
    return true;
}

// Two texts are the same, code unit by code unit. Texts of other lengths differ, and one
// character is its code unit: Qt's comparison is a call for every character a scan looks at.
Q_ALWAYS_INLINE bool sameText(QStringView a, QStringView b) {
    const qsizetype size = a.size();
    return size == b.size() && (size == 1 ? a.front() == b.front() : QStringView(a) == b);
}

// The order of two texts, code unit by code unit, the shorter first where one begins the
// other: negative, zero or positive. Words differ within their first few characters, which
// are looked at here; Qt's comparison, a call with its own set-up, takes longer common starts.
Q_ALWAYS_INLINE int textOrder(QStringView a, QStringView b) {
    constexpr qsizetype LookedAtHere = 8;
    const qsizetype common = std::min(a.size(), b.size());
    const qsizetype here = std::min(common, LookedAtHere);
    for (qsizetype i = 0; i < here; ++i) {
        if (a[i] != b[i])
            return int(a[i].unicode()) - int(b[i].unicode());
    }
    if (common > LookedAtHere)
        return a.sliced(here).compare(b.sliced(here), Qt::CaseSensitive);
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Two texts compared by the operator, code unit by code unit, as the general comparison
// orders them.
template <Operator op>
Q_ALWAYS_INLINE bool comparedTexts(QStringView a, QStringView b) {
    if constexpr (op == Operator::Equal)
        return sameText(a, b);
    else if constexpr (op == Operator::NotEqual)
        return !sameText(a, b);
    else
        return compared<op>(qint64(textOrder(a, b)), qint64(0));
}

// A comparison of whole numbers or Doubles without the general rules; false when they must
// decide (other types).
template <Operator op>
Q_ALWAYS_INLINE bool quickComparison(const ScriptValue& left, const ScriptValue& right,
                                     bool& result) {
    static_assert(isComparison(op));
    const ScriptType leftType = left.type();
    const ScriptType rightType = right.type();
    if (isWholeType(leftType) && isWholeType(rightType)) {
        result = compared<op>(wholeValue(left), wholeValue(right));
        return true;
    }
    // Two texts, as a scan compares a character with a letter: by their code units.
    if (leftType == ScriptType::String && rightType == ScriptType::String) {
        result = comparedTexts<op>(left.stringValue(), right.stringValue());
        return true;
    }
    double a = 0;
    double b = 0;
    if (!numberPair(left, right, a, b))
        return false;
    result = compared<op>(a, b);
    return true;
}

// An operator other than / on two whole numbers of the Long range, in 64 bits; false when
// the general rules must decide (division by zero, a quotient past the Long range, another
// operator). Mod and \ divide in 32 bits, which the operands fit and which is quicker; the
// one quotient past the Long range, of the least Long by -1, is left to the general rules.
template <Operator op>
Q_ALWAYS_INLINE bool wholeOperation(qint64 a, qint64 b, qint64& result) {
    Q_ASSERT(a >= -2147483648LL && a <= 2147483647LL && b >= -2147483648LL && b <= 2147483647LL);
    switch (op) {
    case Operator::Add:
        result = a + b;
        return true;
    case Operator::Subtract:
        result = a - b;
        return true;
    case Operator::Multiply:
        result = a * b;
        return true;
    case Operator::Modulo:
        if (b == 0)
            return false;
        result = b == -1 ? 0 : qint32(a) % qint32(b);
        return true;
    case Operator::IntegerDivide:
        if (b == 0 || (b == -1 && a == -2147483648LL))
            return false;
        result = qint32(a) / qint32(b);
        return true;
    default:
        return false;
    }
}

// `wholeOperation` of an operator known only when it runs, as a formula's step holds it.
Q_ALWAYS_INLINE bool wholeOperationOf(Operator op, qint64 a, qint64 b, qint64& result) {
    switch (op) {
    case Operator::Add:
        return wholeOperation<Operator::Add>(a, b, result);
    case Operator::Subtract:
        return wholeOperation<Operator::Subtract>(a, b, result);
    case Operator::Multiply:
        return wholeOperation<Operator::Multiply>(a, b, result);
    case Operator::Modulo:
        return wholeOperation<Operator::Modulo>(a, b, result);
    case Operator::IntegerDivide:
        return wholeOperation<Operator::IntegerDivide>(a, b, result);
    default:
        return false;
    }
}

// An arithmetic operator on two whole numbers of the Long range, the result an Integer, a Long
// (at least, when `atLeastLong`) or a Double as it needs; false, having changed nothing, where
// the general rules must decide.
template <Operator op>
Q_ALWAYS_INLINE bool wholeResult(qint64 a, qint64 b, bool atLeastLong, ScriptValue& result) {
    if constexpr (op == Operator::Divide) {
        if (b == 0)
            return false;
        result = ScriptValue::real(double(a) / double(b));
        return true;
    } else {
        qint64 whole = 0;
        if (!wholeOperation<op>(a, b, whole))
            return false;
        result = wholeNumber(whole, atLeastLong);
        return true;
    }
}

// Whole numbers and Doubles, the common case, without the general rules; false when the
// general rules must decide (other types, division by zero, overflow).
template <Operator op>
Q_ALWAYS_INLINE bool quickOperation(const ScriptValue& left, const ScriptValue& right,
                                    ScriptValue& result) {
    if constexpr (isComparison(op)) {
        bool truth = false;
        if (!quickComparison<op>(left, right, truth))
            return false;
        result = ScriptValue::boolean(truth);
        return true;
    }
    const ScriptType leftType = left.type();
    const ScriptType rightType = right.type();
    if (isWholeType(leftType) && isWholeType(rightType))
        return wholeResult<op>(wholeValue(left), wholeValue(right),
                               leftType == ScriptType::Long || rightType == ScriptType::Long,
                               result);
    double a = 0;
    double b = 0;
    if (!numberPair(left, right, a, b))
        return false;
    double value = 0;
    switch (op) {
    case Operator::Add:
        value = a + b;
        break;
    case Operator::Subtract:
        value = a - b;
        break;
    case Operator::Multiply:
        value = a * b;
        break;
    case Operator::Divide:
        if (b == 0)
            return false;
        value = a / b;
        break;
    default:
        return false;
    }
    if (!std::isfinite(value))
        return false;
    result = ScriptValue::real(value);
    return true;
}

// The truth of a condition: Booleans as they are, anything else by the language's rules.
inline bool truthOf(const ScriptValue& value) {
    return value.type() == ScriptType::Boolean ? value.booleanValue() : booleanOf(value);
}

} // namespace vb::script
