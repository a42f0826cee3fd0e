// Calls of the built-in functions, with the parts of texts Mid, Left, Right and Trim cut
// where the text lies.
#include "builtins.h"
#include "conversions.h"
#include "evaluation_support.h"
#include "evaluator.h"
#include "operators.h"
#include "script_error.h"
#include "script_object.h"
#include "vector_state.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>

namespace vb::script {

QStringView BuiltinArguments::otherText(size_t index, QString& converted) const {
    if (const ScriptValue* value = values_[index])
        return textIn(*value, converted);
    return texts_[index];
}

const ScriptValue& BuiltinArguments::madeText(size_t index) const {
    ScriptValue& made = made_[index];
    if (!made.isString())
        made = ScriptValue::textPart(texts_[index]);
    return made;
}

const Expression* BuiltinCallExpression::textConversionArgument() const {
    return arguments_.size() == 1 && isTextConversion(*builtin_) ? arguments_.front().get()
                                                                 : nullptr;
}

const Expression* BuiltinCallExpression::characterCodeArgument() const {
    return arguments_.size() == 1 && isCharacterOfCode(*builtin_) ? arguments_.front().get()
                                                                  : nullptr;
}

const Expression* BuiltinCallExpression::caseChangeArgument(bool& upper) const {
    if (caseChange_ == CaseChange::None)
        return nullptr;
    upper = caseChange_ == CaseChange::Upper;
    return arguments_.front().get();
}

BuiltinCallExpression::BuiltinCallExpression(SourceLocation location, const Builtin* builtin,
                                             std::vector<ExpressionPtr> arguments)
    : Expression(location)
    , builtin_(builtin)
    , arguments_(std::move(arguments)) {
    if (arguments_.size() == 1 && isCaseChange(*builtin_, true))
        caseChange_ = CaseChange::Upper;
    if (arguments_.size() == 1 && isCaseChange(*builtin_, false))
        caseChange_ = CaseChange::Lower;
    if (arguments_.size() == 1) {
        textLength_ = isTextLength(*builtin_) && arguments_.front()->mayBeTextInPlace();
        if (isSpaceTrim(*builtin_, trimLeft_, trimRight_))
            cut_ = TextCut::Trim;
        wholeDigits_ = isTextConversion(*builtin_) && arguments_.front()->mayBeWholeInPlace();
    }
    // Arguments that may be a part of a text cut where it lies, handed over as that part.
    for (size_t i = 0; i < arguments_.size() && i < MostTextParts; ++i) {
        const Expression& argument = *arguments_[i];
        if (argument.alwaysEvaluated() && argument.mayBeTextInPlace())
            textParts_ |= 1u << i;
    }
    if (!arguments_.empty() && arguments_.size() <= 3) {
        if (isCharacterScan(*builtin_))
            cut_ = TextCut::Middle;
        else if (arguments_.size() == 2 && isTextCut(*builtin_, true))
            cut_ = TextCut::Left;
        else if (arguments_.size() == 2 && isTextCut(*builtin_, false))
            cut_ = TextCut::Right;
    }
    // The arguments of a cut that name variables, found from their slots: the text, and each
    // number written as a variable or a variable plus or minus a whole-number constant (Mid(t,
    // i), Left(t, p - 1)).
    if (cut_ != TextCut::None) {
        if (arguments_.front()->variableSlot(cutSlots_[0]))
            cutVariables_ = 1u;
        for (size_t i = 1; i < arguments_.size() && i < std::size(cutSlots_); ++i) {
            const Expression* variable = nullptr;
            qint64 offset = 0;
            if (arguments_[i]->variablePlusConstant(variable, offset) &&
                variable->variableSlot(cutSlots_[i]) && offset >= -2147483648LL &&
                offset <= 2147483647LL) {
                cutOffsets_[i] = qint32(offset);
                cutVariables_ |= quint8(1u << i);
            }
        }
    }
    argumentsStored_ =
        arguments_.size() > 1 && arguments_.size() <= MostStored &&
        std::all_of(arguments_.begin(), arguments_.end(),
                    [](const ExpressionPtr& argument) { return !argument->alwaysEvaluated(); });
    // The count a cut takes, when written as a whole-number constant (Mid(t, i, 1)).
    if (cut_ == TextCut::Middle || cut_ == TextCut::Left || cut_ == TextCut::Right) {
        const ScriptValue* count = arguments_.back()->constantValue();
        if (arguments_.size() >= 2 && count && isWholeType(count->type()) &&
            wholeValue(*count) >= 0)
            constantCount_ = wholeValue(*count);
    }
}

bool BuiltinCallExpression::caseChangedEquals(Frame& frame, const QString& other,
                                              bool& same) const {
    if (caseChange_ == CaseChange::None)
        return false;
    const ScriptValue* value = arguments_.front()->inPlace(frame);
    if (!value || !value->isString())
        return false;
    const QString& text = value->stringValue();
    const qsizetype size = text.size();
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    // Any character past ASCII goes through the full case mapping, in the call: it may change
    // the text's length. Where all before it are ASCII, a character changed otherwise than
    // `other` has it settles the answer, whatever follows.
    if (size != other.size()) {
        for (qsizetype i = 0; i < size; ++i) {
            if (units[i] >= 128)
                return false;
        }
        same = false;
        return true;
    }
    const char16_t firstChanged = caseChange_ == CaseChange::Upper ? u'a' : u'A';
    const auto* wanted = reinterpret_cast<const char16_t*>(other.constData());
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit >= 128)
            return false;
        if ((unsigned(unit - firstChanged) < 26u ? char16_t(unit ^ 0x20) : unit) != wanted[i]) {
            same = false;
            return true;
        }
    }
    same = true;
    return true;
}

TypedWhole BuiltinCallExpression::wholeNumberTyped(Frame& frame) const {
    if (!textLength_)
        return {};
    QStringView text;
    if (!arguments_.front()->textInPlace(frame, text))
        return {};
    return {text.size(), true, true};
}

// Inlined, as the cut that reads it is.
Q_ALWAYS_INLINE bool BuiltinCallExpression::countInPlace(Frame& frame, size_t index, qint64 lowest,
                                                         qint64& count) const {
    if (index + 1 == arguments_.size() && index > 0 && constantCount_ >= 0) {
        count = constantCount_;
        return count >= lowest;
    }
    TypedWhole whole;
    if ((cutVariables_ >> index & 1u) != 0) {
        // A variable's whole number plus the constant, as the argument's own node works it
        // (Integer or Long, the sum within the Long range).
        const ScriptValue* stored = cutSlots_[index].find(frame);
        if (stored &&
            (stored->type() == ScriptType::Integer || stored->type() == ScriptType::Long)) {
            const qint64 sum = wholeValue(*stored) + cutOffsets_[index];
            if (sum >= -2147483648LL && sum <= 2147483647LL)
                whole = {sum, true, true};
        }
    } else {
        whole = arguments_[index]->wholeNumberTyped(frame);
    }
    if (!whole.found || whole.value < lowest)
        return false;
    count = whole.value;
    return true;
}

// Inlined: it is the whole of a cut read in place, as a scan takes one character after another.
Q_ALWAYS_INLINE bool BuiltinCallExpression::cutOf(Frame& frame, QStringView whole,
                                                  QStringView& part) const {
    qint64 count = 0;
    switch (cut_) {
    case TextCut::Trim:
        part = withoutSpaces(whole, trimLeft_, trimRight_);
        return true;
    case TextCut::Left:
        if (!countInPlace(frame, 1, 0, count))
            return false;
        part = whole.first(std::min<qint64>(count, whole.size()));
        return true;
    case TextCut::Right:
        if (!countInPlace(frame, 1, 0, count))
            return false;
        part = whole.last(std::min<qint64>(count, whole.size()));
        return true;
    case TextCut::Middle: {
        qint64 start = 0;
        count = std::numeric_limits<qint64>::max();
        if (!countInPlace(frame, 1, 1, start) ||
            (arguments_.size() > 2 && !countInPlace(frame, 2, 0, count)))
            return false;
        if (start > whole.size()) {
            part = QStringView();
            return true;
        }
        part = whole.sliced(start - 1, std::min<qint64>(count, whole.size() - (start - 1)));
        return true;
    }
    case TextCut::None:
        break;
    }
    return false;
}

// Kept out of textInPlace, so that the cuts, read in place far more often, pay nothing for it.
Q_NEVER_INLINE bool BuiltinCallExpression::uncutTextInPlace(Frame& frame, QStringView& text) const {
    if (!wholeDigits_)
        return Expression::textInPlace(frame, text);
    // An Integer or a Long, whose text is its decimal digits, as CStr makes it.
    const TypedWhole whole = arguments_.front()->wholeNumberTyped(frame);
    if (!whole.found)
        return false;
    char16_t* const end = digits_ + std::size(digits_);
    char16_t* first = end;
    quint64 magnitude = whole.value < 0 ? 0 - quint64(whole.value) : quint64(whole.value);
    do {
        *--first = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (whole.value < 0)
        *--first = u'-';
    text = QStringView(first, end);
    return true;
}

bool BuiltinCallExpression::textInPlace(Frame& frame, QStringView& text) const {
    if (cut_ == TextCut::None)
        return uncutTextInPlace(frame, text);
    // Reading the numbers changes nothing, so the text found first is still the one to cut.
    QStringView whole;
    if ((cutVariables_ & 1u) != 0) {
        const ScriptValue* stored = cutSlots_[0].find(frame);
        if (!stored || !stored->isString())
            return false;
        whole = stored->stringValue();
    } else if (!arguments_.front()->textInPlace(frame, whole)) {
        return false;
    }
    return cutOf(frame, whole, text);
}

ScriptValue BuiltinCallExpression::cutOfMadeText(Frame& frame) const {
    ScriptValue text = arguments_.front()->evaluate(frame);
    QStringView part;
    if (!text.isString() || !cutOf(frame, text.stringValue(), part)) {
        // The call decides, given the text made first and the other arguments after it.
        ScriptValue others[2];
        const ScriptValue* values[3] = {&text, nullptr, nullptr};
        for (size_t i = 1; i < arguments_.size(); ++i) {
            others[i - 1] = arguments_[i]->value(frame);
            values[i] = &others[i - 1];
        }
        return builtin_->function(frame.runtime, BuiltinArguments(values, arguments_.size()));
    }
    if (part.size() == 1 || !text.stringValue().isDetached())
        return ScriptValue::textPart(part);
    // The text was made for this call alone: the part is cut where it lies.
    QString& own = text.mutableString();
    const qsizetype from = part.data() - own.constData();
    const qsizetype size = part.size();
    own.truncate(from + size);
    own.remove(0, from);
    return text;
}

bool BuiltinCallExpression::numberFunction(NumberFunction& described,
                                           const Expression*& argument) const {
    // The functions as the built-ins work them: of the number of their argument, a Double,
    // Overflow (6) past the Double range; Sqr of a negative number is error 5. Int and Fix
    // hand a whole number back as it is, of its own type, and cut a Double to a Double.
    static const struct {
        const char* name;
        NumberFunction described;
    } functions[] = {
        {"Sqr", {[](double x) { return std::sqrt(x); }, true, false}},
        {"Sin", {[](double x) { return std::sin(x); }, false, false}},
        {"Cos", {[](double x) { return std::cos(x); }, false, false}},
        {"Tan", {[](double x) { return std::tan(x); }, false, false}},
        {"Atn", {[](double x) { return std::atan(x); }, false, false}},
        {"Exp", {[](double x) { return std::exp(x); }, false, false}},
        {"Int", {[](double x) { return std::floor(x); }, false, true}},
        {"Fix", {[](double x) { return std::trunc(x); }, false, true}},
    };
    if (arguments_.size() != 1)
        return false;
    for (const auto& candidate : functions) {
        if (std::strcmp(builtin_->name, candidate.name) == 0) {
            described = candidate.described;
            argument = arguments_.front().get();
            return true;
        }
    }
    return false;
}

ScriptValue BuiltinCallExpression::evaluate(Frame& frame) const {
    // A part of a text (Mid(t, i, 1) in a scan) is made from where it lies, without the
    // general call; a single character is made without allocating.
    if (cut_ != TextCut::None) {
        if (QStringView part; textInPlace(frame, part))
            return ScriptValue::textPart(part);
        // Right("000" & n, 3): the text made for the call is cut where it was made.
        if (arguments_.front()->alwaysEvaluated())
            return cutOfMadeText(frame);
    }
    // Most calls in a loop have one argument (Len(s), UCase(t), Chr(n)): read where it is
    // stored, or evaluated here, with nothing to set up for more.
    if (arguments_.size() == 1) {
        const Expression& argument = *arguments_.front();
        if (const ScriptValue* stored = argument.inPlace(frame))
            return builtin_->function(frame.runtime, BuiltinArguments(&stored, 1));
        // LCase(Mid(t, 2)): the part handed over where it lies, not made first.
        if (QStringView part; textParts_ != 0 && argument.textInPlace(frame, part)) {
            const ScriptValue* none = nullptr;
            ScriptValue made;
            return builtin_->function(frame.runtime, BuiltinArguments(&none, &part, &made, 1));
        }
        const ScriptValue value = argument.evaluate(frame);
        const ScriptValue* evaluated = &value;
        return builtin_->function(frame.runtime, BuiltinArguments(&evaluated, 1));
    }
    // InStr(t, ","), InStrRev(s, " "): arguments that are all variables and constants are
    // handed over where they are stored, with nothing set up for values made or parts cut.
    const size_t count = arguments_.size();
    if (argumentsStored_) {
        const ScriptValue* stored[MostStored];
        size_t found = 0;
        while (found < count && (stored[found] = arguments_[found]->inPlace(frame)) != nullptr)
            ++found;
        if (found == count)
            return builtin_->function(frame.runtime, BuiltinArguments(stored, count));
    }
    // Each argument is read where it is stored (Len(s), Mid(t, i, 1)) unless a later argument
    // has to be evaluated: that could assign to the variable, so an earlier one is copied
    // first, as the language passes it.
    size_t firstInPlace = 0;
    for (size_t i = count; i > 0; --i) {
        if (!arguments_[i - 1]->readsInPlace()) {
            firstInPlace = i - 1;
            break;
        }
    }
    // So is the part of a text a cut keeps (InStr(Mid(t, i), ",")), which is no value.
    const auto call = [&](ScriptValue* evaluated, const ScriptValue** values, QStringView* texts) {
        for (size_t i = 0; i < count; ++i) {
            const Expression& argument = *arguments_[i];
            const ScriptValue* stored = argument.inPlace(frame);
            if (stored && i >= firstInPlace) {
                values[i] = stored;
                continue;
            }
            if (i >= firstInPlace && i < MostTextParts && (textParts_ >> i & 1u) != 0 &&
                argument.textInPlace(frame, texts[i])) {
                values[i] = nullptr;
                continue;
            }
            evaluated[i] = stored ? *stored : argument.evaluate(frame);
            values[i] = &evaluated[i];
        }
        return builtin_->function(frame.runtime, BuiltinArguments(values, texts, evaluated, count));
    };
    // A few arguments (Mid, InStr) are held on the stack as they are.
    constexpr size_t Few = 4;
    if (count <= Few) {
        ScriptValue evaluated[Few];
        const ScriptValue* values[Few];
        QStringView texts[Few];
        return call(evaluated, values, texts);
    }
    QVarLengthArray<ScriptValue, Few> evaluated(static_cast<qsizetype>(count));
    QVarLengthArray<const ScriptValue*, Few> values(static_cast<qsizetype>(count));
    QVarLengthArray<QStringView, Few> texts(static_cast<qsizetype>(count));
    return call(evaluated.data(), values.data(), texts.data());
}

} // namespace vb::script
