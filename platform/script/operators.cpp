// Arithmetic, comparison, concatenation and logic on script values.
#include "operators.h"

#include "builtin_support.h"
#include "conversions.h"
#include "script_error.h"
#include "script_object.h"

#include <cmath>
#include <limits>

namespace vb::script {

namespace {

// Evaluates script operators by choosing the result's type from the types of the two operands.
// Add, subtract and multiply share one path: arithmetic tries the cheap type pairs first, then
// lets Null through, converts both sides to numeric values and works down from Date through
// Currency and Byte to the plain number ranks. Division, powers and logic have type rules of their
// own, and the comparison operators turn the three-way order found by compare into a truth value.
// No state is kept between calls, and failures leave as a thrown ScriptError. binaryOperation maps
// an Operator to the function that carries it out.
enum class Arithmetic { Add, Subtract, Multiply };

bool isWhole(ScriptType type) {
    return type == ScriptType::Integer || type == ScriptType::Long;
}

qint64 wholeOf(const ScriptValue& value) {
    return wholeValue(value);
}

// Computes in T itself, so the caller picks range and precision by the type it passes: qint64 has
// room for the product of two 32-bit operands, while float rounds to a Single's precision. Nothing
// is checked for overflow here; the callers test or narrow the result.
template <typename T>
T apply(Arithmetic op, T left, T right) {
    switch (op) {
    case Arithmetic::Add:
        return left + right;
    case Arithmetic::Subtract:
        return left - right;
    case Arithmetic::Multiply:
        return left * right;
    }
    return T();
}

// Integer < Long < Single < Double, the order in which results widen (a Byte widens as an
// Integer does).
int rankOf(ScriptType type) {
    switch (type) {
    case ScriptType::Integer:
    case ScriptType::Byte:
        return 0;
    case ScriptType::Long:
        return 1;
    case ScriptType::Single:
        return 2;
    // Types not named above take the top rank, so arithmetic on them is done in Double.
    default:
        return 3;
    }
}

// Currency with any number stays Currency: sums and products of ten-thousandths, exact,
// with Overflow (6) past its range.
ScriptValue currencyArithmetic(Arithmetic op, qint64 left, qint64 right) {
    // The 128-bit intermediate can hold the product of two 64-bit operands, at most 2^126 in size,
    // so nothing wraps before the range test at the end.
    __int128 result = 0;
    switch (op) {
    case Arithmetic::Add:
        result = __int128(left) + right;
        break;
    case Arithmetic::Subtract:
        result = __int128(left) - right;
        break;
    case Arithmetic::Multiply: {
        // The product has eight decimals; round it to four, halves to even.
        const __int128 product = __int128(left) * right;
        // Division truncates toward zero and the remainder has the product's sign. For 0.0003 *
        // 0.5, held as 3 and 5000, the product is 15000: quotient 1, remainder 5000, twice 10000,
        // so the odd quotient moves to 2. With 1 and 5000 the quotient is 0, which is even and
        // stays.
        __int128 quotient = product / 10000;
        const __int128 remainder = product % 10000;
        const __int128 twice = remainder < 0 ? -2 * remainder : 2 * remainder;
        if (twice > 10000 || (twice == 10000 && quotient % 2 != 0))
            quotient += product < 0 ? -1 : 1;
        result = quotient;
        break;
    }
    }
    // The range is tested before the cast, because narrowing to qint64 would drop the high bits
    // and return a wrong amount without an error.
    if (result > std::numeric_limits<qint64>::max() || result < std::numeric_limits<qint64>::min())
        throw ScriptError(ScriptErrorNumber::Overflow);
    return ScriptValue::currency(qint64(result));
}

ScriptValue arithmetic(Arithmetic op, const ScriptValue& left, const ScriptValue& right) {
    // The common cases first: whole numbers and Doubles as they are.
    if (isWhole(left.type()) && isWhole(right.type())) {
        // With two Integers the result may still be an Integer, and 30000 + 10000 widens only
        // because 40000 does not fit. One Long operand is enough to make even 1 + 1 a Long.
        const bool atLeastLong =
            left.type() == ScriptType::Long || right.type() == ScriptType::Long;
        return wholeNumber(apply(op, wholeOf(left), wholeOf(right)), atLeastLong);
    }
    if (left.type() == ScriptType::Double && right.type() == ScriptType::Double)
        return checkedReal(apply(op, left.doubleValue(), right.doubleValue()));
    // Null is tested before the conversions below. The two fast paths above need no such test,
    // since their type checks already rule it out.
    if (left.isNull() || right.isNull())
        return ScriptValue::null();

    // The tests below look at the converted x and y, not at left and right, so a text takes the
    // rank of the number it is read as.
    const ScriptValue x = numericOf(left);
    const ScriptValue y = numericOf(right);
    const bool leftDate = x.type() == ScriptType::Date;
    const bool rightDate = y.type() == ScriptType::Date;
    if (leftDate || rightDate) {
        const double result = apply(op, numberOf(x), numberOf(y));
        if (!std::isfinite(result))
            throw ScriptError(ScriptErrorNumber::Overflow);
        // A Date plus or minus a number is still a Date, but the difference of two Dates is a
        // count of days: 45000 - 44990 gives the Double 10. A product is a plain Double as well.
        const bool stillDate =
            op == Arithmetic::Add || (op == Arithmetic::Subtract && !(leftDate && rightDate));
        return stillDate ? ScriptValue::date(result) : ScriptValue::real(result);
    }
    // This has to come before the ranks: rankOf would put Currency at the top and the amount would
    // be computed in Double.
    if (x.type() == ScriptType::Currency || y.type() == ScriptType::Currency)
        return currencyArithmetic(op, currencyOf(x), currencyOf(y));
    // Two Bytes stay a Byte only within 0 to 255: 200 + 50 is the Byte 250, while 200 + 100
    // becomes the Integer 300 and 3 - 5 the Integer -2.
    if (x.type() == ScriptType::Byte && y.type() == ScriptType::Byte) {
        const qint64 result = apply(op, wholeOf(x), wholeOf(y));
        if (result >= 0 && result <= 255)
            return ScriptValue::byte(quint8(result));
        return wholeNumber(result, false);
    }
    const int rank = std::max(rankOf(x.type()), rankOf(y.type()));
    if (rank <= 1)
        return wholeNumber(apply(op, wholeOf(x), wholeOf(y)), rank == 1);
    // A Long beside a Single goes on to Double, because a float's 24 bits of precision cannot hold
    // every 32-bit whole number. A Single result that overflows also falls through and is computed
    // again in Double.
    if (rank == 2 && x.type() != ScriptType::Long && y.type() != ScriptType::Long) {
        const float result = apply(op, float(numberOf(x)), float(numberOf(y)));
        if (std::isfinite(result))
            return ScriptValue::single(result);
    }
    return checkedReal(apply(op, numberOf(x), numberOf(y)));
}

int compareNumbers(double left, double right) {
    return left < right ? -1 : (left > right ? 1 : 0);
}

// QString::compare promises only the sign of its result, so it is cut down to -1, 0 or 1 here.
int compareTexts(const QString& left, const QString& right) {
    const int result = QString::compare(left, right, Qt::CaseSensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// Null in a logical operation: the result where the other side decides it, else Null.
ScriptValue logicalWithNull(Operator op, const ScriptValue& left, const ScriptValue& right) {
    const bool leftNull = left.isNull();
    // With Null on both sides, other is Null too; both tests below then answer false and the
    // result is Null.
    const ScriptValue& other = leftNull ? right : left;
    auto isFalse = [&] { return !other.isNull() && numberOf(other) == 0; };
    // As a number True is -1, which has all its bits set, and only that makes an Or certain. 5 Or
    // Null stays Null, because the unknown side could still add bits.
    auto isTrue = [&] {
        return other.type() == ScriptType::Boolean ? other.booleanValue()
                                                   : (!other.isNull() && numberOf(other) == -1);
    };
    switch (op) {
    case Operator::And:
        // Zero And anything is zero, so the unknown side does not matter. The zero keeps the kind
        // of the known operand: Null And False is the Boolean False, Null And 0 a numeric zero.
        if (isFalse())
            return other.type() == ScriptType::Boolean ? ScriptValue::boolean(false)
                                                       : numericOf(other);
        break;
    case Operator::Or:
        if (isTrue())
            return other;
        break;
    case Operator::Imp:
        // False Imp anything is True; anything Imp True is True.
        if (!leftNull && isFalse())
            return ScriptValue::boolean(true);
        if (leftNull && isTrue())
            return ScriptValue::boolean(true);
        break;
    default:
        break;
    }
    return ScriptValue::null();
}

} // namespace

// Joins two texts but adds everything else: "1" + "2" is "12", while "1" + 2 goes through
// arithmetic and gives 3. Null with a text takes none of the shortcuts and comes out of arithmetic
// as Null.
ScriptValue add(const ScriptValue& left, const ScriptValue& right) {
    if (left.isString() || right.isString()) {
        if (left.isString() && right.isString())
            return ScriptValue::text(left.stringValue() + right.stringValue());
        // Empty + "text" is the text; a text with a number adds them as numbers.
        if (left.isEmpty())
            return right;
        if (right.isEmpty())
            return left;
    }
    return arithmetic(Arithmetic::Add, left, right);
}

ScriptValue subtract(const ScriptValue& left, const ScriptValue& right) {
    return arithmetic(Arithmetic::Subtract, left, right);
}

ScriptValue multiply(const ScriptValue& left, const ScriptValue& right) {
    return arithmetic(Arithmetic::Multiply, left, right);
}

ScriptValue divide(const ScriptValue& left, const ScriptValue& right) {
    if (left.isNull() || right.isNull())
        return ScriptValue::null();
    const double dividend = numberOf(left);
    const double divisor = numberOf(right);
    // Zero over zero is reported as Overflow, any other dividend over zero as DivisionByZero.
    // Testing first keeps the division from yielding NaN or infinity.
    if (divisor == 0)
        throw ScriptError(dividend == 0 ? ScriptErrorNumber::Overflow
                                        : ScriptErrorNumber::DivisionByZero);
    return checkedReal(dividend / divisor);
}

namespace {

ScriptValue wholeDivision(bool remainder, const ScriptValue& left, const ScriptValue& right) {
    if (left.isNull() || right.isNull())
        return ScriptValue::null();
    const ScriptValue x = numericOf(left);
    const ScriptValue y = numericOf(right);
    auto narrow = [](ScriptType type) {
        return type == ScriptType::Integer || type == ScriptType::Byte;
    };
    const bool integerResult = narrow(x.type()) && narrow(y.type());
    const bool byteResult = x.type() == ScriptType::Byte && y.type() == ScriptType::Byte;
    const qint64 dividend = longOf(x);
    const qint64 divisor = longOf(y);
    if (divisor == 0)
        throw ScriptError(ScriptErrorNumber::DivisionByZero);
    const qint64 result = remainder ? dividend % divisor : dividend / divisor;
    if (result > std::numeric_limits<qint32>::max())
        throw ScriptError(ScriptErrorNumber::Overflow);
    if (byteResult)
        return ScriptValue::byte(quint8(result));
    return wholeNumber(result, !integerResult);
}

} // namespace

ScriptValue integerDivide(const ScriptValue& left, const ScriptValue& right) {
    return wholeDivision(false, left, right);
}

ScriptValue modulo(const ScriptValue& left, const ScriptValue& right) {
    return wholeDivision(true, left, right);
}

ScriptValue power(const ScriptValue& left, const ScriptValue& right) {
    if (left.isNull() || right.isNull())
        return ScriptValue::null();
    const double base = numberOf(left);
    const double exponent = numberOf(right);
    // Zero to a negative power would divide by zero, and a negative base with a fractional
    // exponent has no real result, so both are refused before std::pow can return infinity or NaN.
    // (-2) ^ 3 passes, as its exponent is whole.
    if (base == 0 && exponent < 0)
        throw ScriptError(ScriptErrorNumber::DivisionByZero);
    if (base < 0 && exponent != std::trunc(exponent))
        throw ScriptError(ScriptErrorNumber::InvalidProcedureCall);
    return checkedReal(std::pow(base, exponent));
}

ScriptValue concatenate(const ScriptValue& left, const ScriptValue& right) {
    // Joining gives Null only when both sides are Null, unlike +, where one Null is enough.
    if (left.isNull() && right.isNull())
        return ScriptValue::null();
    return ScriptValue::text(textOf(left) + textOf(right));
}

ScriptValue negate(const ScriptValue& operand) {
    switch (operand.type()) {
    case ScriptType::Null:
        return operand;
    case ScriptType::Empty:
        return ScriptValue::integer(0);
    case ScriptType::Boolean:
        // True counts as -1 in arithmetic, so its negation is 1.
        return ScriptValue::integer(operand.booleanValue() ? 1 : 0);
    case ScriptType::Integer:
        // The lowest value of a signed type has no positive twin, so the negation is done in 64
        // bits: -(-32768) is 32768 and widens to Long. Long below works the same way; Currency has
        // no wider type to go to and reports Overflow.
        return wholeNumber(-qint64(operand.integerValue()), false);
    case ScriptType::Long:
        return wholeNumber(-qint64(operand.longValue()), true);
    case ScriptType::Single:
        return ScriptValue::single(-operand.singleValue());
    case ScriptType::Double:
        return ScriptValue::real(-operand.doubleValue());
    case ScriptType::Date:
        return ScriptValue::date(-operand.doubleValue());
    case ScriptType::Currency:
        if (operand.currencyValue() == std::numeric_limits<qint64>::min())
            throw ScriptError(ScriptErrorNumber::Overflow);
        return ScriptValue::currency(-operand.currencyValue());
    case ScriptType::Byte:
        // A Byte cannot be negative, so the result is an Integer, which holds even -255.
        return ScriptValue::integer(qint16(-int(operand.byteValue())));
    case ScriptType::String:
        return ScriptValue::real(-numberOf(operand));
    default:
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    }
}

ScriptValue logicalNot(const ScriptValue& operand) {
    switch (operand.type()) {
    case ScriptType::Null:
        return operand;
    case ScriptType::Boolean:
        return ScriptValue::boolean(!operand.booleanValue());
    case ScriptType::String:
        // A text may name a truth value ("#FALSE#") rather than a number.
        if (const auto truth = truthOfText(operand.stringValue()))
            return ScriptValue::boolean(!*truth);
        break;
    default:
        break;
    }
    const ScriptValue number = numericOf(operand);
    // The bits are flipped in the operand's own width: Not 5 is -6 for an Integer and 250 for a
    // Byte. What is neither goes through longOf, so Not on a Double gives a Long.
    if (number.type() == ScriptType::Integer)
        return ScriptValue::integer(qint16(~number.integerValue()));
    if (number.type() == ScriptType::Byte)
        return ScriptValue::byte(quint8(~number.byteValue()));
    return ScriptValue::longInteger(~longOf(number));
}

ScriptValue logical(Operator op, const ScriptValue& left, const ScriptValue& right) {
    if (left.type() == ScriptType::Boolean && right.type() == ScriptType::Boolean) {
        const bool a = left.booleanValue();
        const bool b = right.booleanValue();
        switch (op) {
        case Operator::And:
            return ScriptValue::boolean(a && b);
        case Operator::Or:
            return ScriptValue::boolean(a || b);
        case Operator::Xor:
            return ScriptValue::boolean(a != b);
        case Operator::Eqv:
            return ScriptValue::boolean(a == b);
        // Imp is the operator left over, and it is False only for True Imp False. The bitwise
        // switch below leaves it to its default in the same way.
        default:
            return ScriptValue::boolean(!a || b);
        }
    }
    if (left.isNull() || right.isNull())
        return logicalWithNull(op, left, right);
    const ScriptValue x = numericOf(left);
    const ScriptValue y = numericOf(right);
    const qint32 a = longOf(x);
    const qint32 b = longOf(y);
    qint32 result = 0;
    switch (op) {
    case Operator::And:
        result = a & b;
        break;
    case Operator::Or:
        result = a | b;
        break;
    case Operator::Xor:
        result = a ^ b;
        break;
    case Operator::Eqv:
        result = ~(a ^ b);
        break;
    default:
        result = ~a | b;
        break;
    }
    // Eqv and Imp set the high bits of the 32-bit result, and the cast keeps the low eight: for
    // the Bytes 5 Eqv 3, 5 ^ 3 is 6, ~6 is -7, and its low byte is 249.
    if (x.type() == ScriptType::Byte && y.type() == ScriptType::Byte)
        return ScriptValue::byte(quint8(result));
    auto narrow = [](ScriptType type) {
        return type == ScriptType::Integer || type == ScriptType::Byte;
    };
    // Both operands fit in 16 bits here, so the upper half of the result only repeats its sign and
    // the cast to qint16 loses nothing.
    if (narrow(x.type()) && narrow(y.type()))
        return ScriptValue::integer(qint16(result));
    return ScriptValue::longInteger(result);
}

std::optional<int> compare(const ScriptValue& left, const ScriptValue& right, Literals literals) {
    // Two whole numbers, by far the commonest case (a counter against a bound or a Case),
    // need none of the conversions below.
    if (isWhole(left.type()) && isWhole(right.type())) {
        const qint64 a = wholeOf(left);
        const qint64 b = wholeOf(right);
        return int(a > b) - int(a < b);
    }
    // Two texts, the next commonest (a character against a letter in a scan), by code units.
    if (left.isString() && right.isString()) {
        const QString& a = left.stringValue();
        const QString& b = right.stringValue();
        if (a.size() == 1 && b.size() == 1)
            return int(a[0] > b[0]) - int(a[0] < b[0]);
        return compareTexts(a, b);
    }
    // Null is tested ahead of the type mismatch, so Null against an array gives no order instead
    // of an error.
    if (left.isNull() || right.isNull())
        return std::nullopt;
    if (left.isArray() || left.isObject() || right.isArray() || right.isObject())
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    const bool leftText = left.isString();
    const bool rightText = right.isString();
    // A Single against a Double compares at the Single's precision, so CSng(0.1) = 0.1.
    if ((left.type() == ScriptType::Single && right.type() == ScriptType::Double) ||
        (left.type() == ScriptType::Double && right.type() == ScriptType::Single))
        return compareNumbers(double(float(numberOf(left))), double(float(numberOf(right))));
    if (!leftText && !rightText)
        return compareNumbers(numberOf(left), numberOf(right));
    if (leftText && rightText)
        return compareTexts(left.stringValue(), right.stringValue());
    // Empty facing a text compares as a text without characters. This has to be settled before the
    // last rule, which would rank it below the text as if it were a number.
    if (leftText && right.isEmpty())
        return compareTexts(left.stringValue(), QString());
    if (rightText && left.isEmpty())
        return compareTexts(QString(), right.stringValue());

    const ScriptValue& text = leftText ? left : right;
    const ScriptValue& number = leftText ? right : left;
    const bool numberIsLiteral = leftText ? literals.right : literals.left;
    const bool textIsLiteral = leftText ? literals.left : literals.right;
    const int orientation = leftText ? -1 : 1; // compares number against text, then turns
    // For "10" < 9 with the 9 written as a literal, compareNumbers(9, 10) is -1 and the
    // orientation -1 turns it to 1, so the text counts as greater and the result is False. A text
    // that cannot be read as a number falls through to the rules below.
    if (numberIsLiteral) {
        if (const auto parsed = parseNumber(text.stringValue()))
            return orientation * compareNumbers(numberOf(number), *parsed);
    }
    if (textIsLiteral)
        return orientation * compareTexts(textOf(number), text.stringValue());
    // Otherwise a number is less than any text.
    return orientation * -1;
}

ScriptValue comparison(Operator op, const ScriptValue& left, const ScriptValue& right,
                       Literals literals) {
    const std::optional<int> order = compare(left, right, literals);
    if (!order)
        return ScriptValue::null();
    switch (op) {
    case Operator::Equal:
        return ScriptValue::boolean(*order == 0);
    case Operator::NotEqual:
        return ScriptValue::boolean(*order != 0);
    case Operator::Less:
        return ScriptValue::boolean(*order < 0);
    case Operator::Greater:
        return ScriptValue::boolean(*order > 0);
    case Operator::LessEqual:
        return ScriptValue::boolean(*order <= 0);
    default:
        return ScriptValue::boolean(*order >= 0);
    }
}

ScriptValue sameObject(const ScriptValue& left, const ScriptValue& right) {
    if (!left.isObject() || !right.isObject())
        throw ScriptError(ScriptErrorNumber::ObjectRequired);
    return ScriptValue::boolean(left.objectValue() == right.objectValue());
}

// The comparison operators reach the default with no literal flags, so "3" = 3 comes out False
// here. A caller that knows which operands were literals has to call comparison itself.
ScriptValue binaryOperation(Operator op, const ScriptValue& left, const ScriptValue& right) {
    switch (op) {
    case Operator::Add:
        return add(left, right);
    case Operator::Subtract:
        return subtract(left, right);
    case Operator::Multiply:
        return multiply(left, right);
    case Operator::Divide:
        return divide(left, right);
    case Operator::IntegerDivide:
        return integerDivide(left, right);
    case Operator::Modulo:
        return modulo(left, right);
    case Operator::Power:
        return power(left, right);
    case Operator::Concatenate:
        return concatenate(left, right);
    case Operator::Is:
        return sameObject(left, right);
    case Operator::And:
    case Operator::Or:
    case Operator::Xor:
    case Operator::Eqv:
    case Operator::Imp:
        return logical(op, left, right);
    default:
        return comparison(op, left, right, {});
    }
}

} // namespace vb::script
