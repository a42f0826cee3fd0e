// The statements that steer the program: calls, If, the loops, Select Case, On Error, ReDim
// and Erase.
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
#include <limits>
#include <new>

namespace vb::script {

Flow CallStatement::execute(Frame& frame) const {
    call_->evaluate(frame);
    return Flow::Next;
}

namespace {

// `singleStatements`: every branch holds one statement and the Else one or none, so that
// the statement chosen runs without a block's loop; both kinds are picked when compiled, so
// that an If with longer branches tests nothing more.
template <bool wholeTests, bool singleStatements>
class IfStatementOf final : public IfStatement {
public:
    IfStatementOf(SourceLocation location, std::vector<Branch> branches, StatementBlock otherwise)
        : IfStatement(location, std::move(branches), std::move(otherwise)) {}
    Flow execute(Frame& frame) const override {
        for (const Branch& branch : branches_) {
            const bool holds =
                wholeTests ? branch.condition.holds(frame) : branch.condition.truth(frame);
            if (holds) {
                if constexpr (singleStatements)
                    return StatementBlock::runStatement(frame, frame.runtime,
                                                        *branch.body.statements.front());
                else
                    return branch.body.run(frame);
            }
        }
        if constexpr (singleStatements) {
            if (!otherwiseOnly_)
                return Flow::Next;
            return StatementBlock::runStatement(frame, frame.runtime, *otherwiseOnly_);
        } else {
            return otherwise_.run(frame);
        }
    }
};

} // namespace

StatementPtr makeIfStatement(SourceLocation location, std::vector<IfStatement::Branch> branches,
                             StatementBlock otherwise) {
    const bool wholeTests = std::any_of(branches.begin(), branches.end(), [](const auto& branch) {
        return branch.condition.testsWholeNumber();
    });
    const bool singleStatements =
        otherwise.statements.size() <= 1 &&
        std::all_of(branches.begin(), branches.end(),
                    [](const auto& branch) { return branch.body.statements.size() == 1; });
    const auto made = [&]<bool whole, bool single>() -> StatementPtr {
        return std::make_unique<IfStatementOf<whole, single>>(location, std::move(branches),
                                                              std::move(otherwise));
    };
    if (wholeTests)
        return singleStatements ? made.operator()<true, true>() : made.operator()<true, false>();
    return singleStatements ? made.operator()<false, true>() : made.operator()<false, false>();
}

template <bool upwards, ScriptType type>
bool ForStatement::stepWholeInPlace(Frame& frame, ScriptValue& counter, qint64 step, qint64 bound,
                                    Flow& flow) const {
    constexpr bool isLong = type == ScriptType::Long;
    // The bound clamped to the type's range: a next value within it is within both, so one
    // comparison tells whether the pass runs. A step never moves the counter away from the
    // bound's side, so the other end of the range needs no test.
    const qint64 limit = upwards ? std::min<qint64>(bound, isLong ? 2147483647LL : 32767)
                                 : std::max<qint64>(bound, isLong ? -2147483648LL : -32768);
    Runtime& runtime = frame.runtime;
    while (counter.type() == type) {
        const qint64 next =
            (isLong ? qint64(counter.longValue()) : qint64(counter.integerValue())) + step;
        if (upwards ? next > limit : next < limit)
            return false;
        if constexpr (isLong)
            counter.setLong(qint32(next));
        else
            counter.setInteger(qint16(next));
        runtime.tick();
        flow = body_.run(frame);
        if (flow != Flow::Next)
            return true;
    }
    return false;
}

template <bool upwards>
bool ForStatement::stepWholeInPlace(Frame& frame, ScriptValue& counter, qint64 step, qint64 bound,
                                    bool integerStep, Flow& flow) const {
    if (counter.type() == ScriptType::Long)
        return stepWholeInPlace<upwards, ScriptType::Long>(frame, counter, step, bound, flow);
    if (integerStep && counter.type() == ScriptType::Integer)
        return stepWholeInPlace<upwards, ScriptType::Integer>(frame, counter, step, bound, flow);
    return false;
}

Flow ForStatement::execute(Frame& frame) const {
    const ScriptValue from = numericOf(from_->evaluate(frame));
    const ScriptValue to = numericOf(to_->evaluate(frame));
    const ScriptValue step = step_ ? numericOf(step_->evaluate(frame)) : ScriptValue::integer(1);
    if (from.isNull() || to.isNull() || step.isNull())
        throw ScriptError(ScriptErrorNumber::InvalidUseOfNull);
    const double last = numberOf(to);
    const bool upwards = numberOf(step) >= 0;

    ScriptValue& counter = counter_->variable(frame);
    counter = from;
    const bool wholeStep = isWholeType(step.type());
    const qint64 wholeStepValue = wholeStep ? wholeValue(step) : 0;
    const bool integerStep = step.type() == ScriptType::Integer;
    // A whole-number counter passes a bound exactly when it passes the bound's whole part
    // (rounded towards the direction of counting), so the usual loop compares whole numbers.
    const bool wholeBound = std::abs(last) < 1e15;
    const qint64 bound = !wholeBound ? 0
                         : upwards   ? qint64(std::floor(last))
                                     : qint64(std::ceil(last));
    // Set when the counter was just stepped in place and found within the bound, so that
    // the next pass need not look at it again.
    bool withinBound = false;
    while (true) {
        if (withinBound) {
            withinBound = false;
        } else if (wholeBound && isWholeType(counter.type())) {
            const qint64 value = wholeValue(counter);
            if (upwards ? value > bound : value < bound)
                break;
        } else {
            const double value =
                isWholeType(counter.type()) ? double(wholeValue(counter)) : numberOf(counter);
            if (upwards ? value > last : value < last)
                break;
        }
        frame.runtime.tick();
        const Flow flow = body_.run(frame);
        if (flow == Flow::ExitFor)
            break;
        if (flow != Flow::Next)
            return flow;
        // The body may have given the counter another value, even another type. A Long
        // counter, and an Integer counter stepped by an Integer, is stepped in place while its
        // next value stays within the bound and its type's range, as in most loops a learner
        // writes: pass after pass, tested against one limit and the body run with nothing
        // else looked at. Past that limit, the general steps below end the loop or widen the
        // counter as the operator would.
        if (wholeStep && wholeBound) {
            Flow passFlow = Flow::Next;
            const bool stopped = upwards ? stepWholeInPlace<true>(frame, counter, wholeStepValue,
                                                                  bound, integerStep, passFlow)
                                         : stepWholeInPlace<false>(frame, counter, wholeStepValue,
                                                                   bound, integerStep, passFlow);
            if (stopped)
                return passFlow == Flow::ExitFor ? Flow::Next : passFlow;
            // The counter is stepped below from what the body left in it.
        } else if (wholeStep && counter.type() == ScriptType::Long) {
            const qint64 next = qint64(counter.longValue()) + wholeStepValue;
            if (next >= -2147483648LL && next <= 2147483647LL) {
                counter.setLong(qint32(next));
                continue;
            }
        }
        if (integerStep && counter.type() == ScriptType::Integer) {
            const qint64 next = qint64(counter.integerValue()) + wholeStepValue;
            if (next >= -32768 && next <= 32767) {
                counter = ScriptValue::integer(qint16(next));
                if (wholeBound && (upwards ? next > bound : next < bound))
                    break;
                withinBound = wholeBound;
                continue;
            }
        }
        if (wholeStep && isWholeType(counter.type()))
            counter =
                wholeNumber(wholeValue(counter) + wholeStepValue,
                            counter.type() == ScriptType::Long || step.type() == ScriptType::Long);
        else
            counter = add(counter, step);
    }
    return Flow::Next;
}

Flow ForEachStatement::execute(Frame& frame) const {
    const ScriptValue collection = collection_->evaluate(frame);
    if (!collection.isArray())
        throw ScriptError(ScriptErrorNumber::ObjectNotACollection);
    // The loop goes over the array as it was when the loop began.
    const std::shared_ptr<ScriptArray> array = collection.arrayValue();
    ScriptValue& element = element_->variable(frame);
    for (qint64 i = 0; i < array->size(); ++i) {
        frame.runtime.tick();
        element = array->item(i);
        const Flow flow = body_.run(frame);
        if (flow == Flow::ExitFor)
            break;
        if (flow != Flow::Next)
            return flow;
    }
    return Flow::Next;
}

Condition::Condition(ExpressionPtr expression)
    : expression_(std::move(expression)) {
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    VariableWithConstant comparison;
    if (!expression_ || !expression_->variableWithWholeConstant(comparison))
        return;
    const qint64 constant = comparison.constant; // within the Long range
    switch (comparison.op) {
    case Operator::Equal:
    case Operator::NotEqual:
        lowest_ = highest_ = constant;
        outsideMeets_ = comparison.op == Operator::NotEqual;
        break;
    case Operator::Less:
        lowest_ = least;
        highest_ = constant - 1;
        break;
    case Operator::LessEqual:
        lowest_ = least;
        highest_ = constant;
        break;
    case Operator::Greater:
        lowest_ = constant + 1;
        highest_ = most;
        break;
    case Operator::GreaterEqual:
        lowest_ = constant;
        highest_ = most;
        break;
    default:
        return; // arithmetic, no comparison
    }
    testedVariable_ = comparison.variable;
    wholeTest_ = true;
}

DoStatement::DoStatement(SourceLocation location, LoopTest test, ExpressionPtr condition,
                         StatementBlock body)
    : Statement(location)
    , test_(test)
    , condition_(std::move(condition))
    , body_(std::move(body)) {}

template <LoopTest test>
Flow DoStatement::loop(Frame& frame) const {
    constexpr bool testedBefore = test == LoopTest::WhileBefore || test == LoopTest::UntilBefore;
    constexpr bool testedAfter = test == LoopTest::WhileAfter || test == LoopTest::UntilAfter;
    // While goes on as long as the condition holds, Until as long as it does not.
    constexpr bool goesOnWhen = test == LoopTest::WhileBefore || test == LoopTest::WhileAfter;
    while (true) {
        frame.runtime.tick();
        if constexpr (testedBefore) {
            if (condition_.holds(frame) != goesOnWhen)
                break;
        }
        const Flow flow = body_.run(frame);
        if (flow == Flow::ExitDo)
            break;
        if (flow != Flow::Next)
            return flow;
        if constexpr (testedAfter) {
            if (condition_.holds(frame) != goesOnWhen)
                break;
        }
    }
    return Flow::Next;
}

Flow DoStatement::execute(Frame& frame) const {
    switch (test_) {
    case LoopTest::None:
        return loop<LoopTest::None>(frame);
    case LoopTest::WhileBefore:
        return loop<LoopTest::WhileBefore>(frame);
    case LoopTest::UntilBefore:
        return loop<LoopTest::UntilBefore>(frame);
    case LoopTest::WhileAfter:
        return loop<LoopTest::WhileAfter>(frame);
    case LoopTest::UntilAfter:
        return loop<LoopTest::UntilAfter>(frame);
    }
    return Flow::Next;
}

namespace {

// A Case's value where it is held (a constant, a variable), or evaluated into `held`: a
// constant is never copied to be compared.
const ScriptValue& caseValue(const Expression& expression, Frame& frame, ScriptValue& held) {
    if (const ScriptValue* stored = expression.inPlace(frame))
        return *stored;
    held = expression.evaluate(frame);
    return held;
}

// A text subject against a Case's text constants, as the general comparison orders texts.
bool matchesText(const SelectStatement::Test& test, QStringView subject) {
    const QString& first = test.first->constantValue()->stringValue();
    switch (test.kind) {
    case CaseItemKind::Value:
        return sameText(subject, first);
    case CaseItemKind::Range:
        return subject.compare(first) >= 0 &&
               subject.compare(test.last->constantValue()->stringValue()) <= 0;
    case CaseItemKind::Is:
        switch (test.op) {
        case Operator::Equal:
            return comparedTexts<Operator::Equal>(subject, first);
        case Operator::NotEqual:
            return comparedTexts<Operator::NotEqual>(subject, first);
        case Operator::Less:
            return comparedTexts<Operator::Less>(subject, first);
        case Operator::Greater:
            return comparedTexts<Operator::Greater>(subject, first);
        case Operator::LessEqual:
            return comparedTexts<Operator::LessEqual>(subject, first);
        default:
            return comparedTexts<Operator::GreaterEqual>(subject, first);
        }
    }
    return false;
}

// Every value of the test is a text constant.
bool hasTextConstants(const SelectStatement::Test& test) {
    const auto isText = [](const Expression* expression) {
        const ScriptValue* constant = expression ? expression->constantValue() : nullptr;
        return constant && constant->isString();
    };
    return isText(test.first.get()) &&
           (test.kind != CaseItemKind::Range || isText(test.last.get()));
}

} // namespace

bool SelectStatement::matches(const Test& test, const ScriptValue& subject, Frame& frame) const {
    ScriptValue heldFirst;
    const ScriptValue& first = caseValue(*test.first, frame, heldFirst);
    switch (test.kind) {
    case CaseItemKind::Value: {
        const auto order = compare(subject, first, {subjectLiteral_, test.firstLiteral});
        return order && *order == 0;
    }
    case CaseItemKind::Range: {
        // The low end is compared before the high end is evaluated, which could change it.
        const auto low = compare(subject, first, {subjectLiteral_, test.firstLiteral});
        ScriptValue heldLast;
        const ScriptValue& last = caseValue(*test.last, frame, heldLast);
        const auto high = compare(subject, last, {subjectLiteral_, test.lastLiteral});
        return low && high && *low >= 0 && *high <= 0;
    }
    case CaseItemKind::Is: {
        const ScriptValue result =
            comparison(test.op, subject, first, {subjectLiteral_, test.firstLiteral});
        return result.type() == ScriptType::Boolean && result.booleanValue();
    }
    }
    return false;
}

// Two whole numbers are ordered as the general comparison orders them, whatever was written
// as a literal. Inlined: it is the whole of a Case's test.
Q_ALWAYS_INLINE bool SelectStatement::matchesWhole(const Test& test, qint64 subject) {
    switch (test.kind) {
    case CaseItemKind::Value:
        return subject == test.firstWhole;
    case CaseItemKind::Range:
        return subject >= test.firstWhole && subject <= test.lastWhole;
    case CaseItemKind::Is:
        switch (test.op) {
        case Operator::Equal:
            return subject == test.firstWhole;
        case Operator::NotEqual:
            return subject != test.firstWhole;
        case Operator::Less:
            return subject < test.firstWhole;
        case Operator::Greater:
            return subject > test.firstWhole;
        case Operator::LessEqual:
            return subject <= test.firstWhole;
        default:
            return subject >= test.firstWhole;
        }
    }
    return false;
}

SelectStatement::SelectStatement(SourceLocation location, ExpressionPtr subject,
                                 bool subjectLiteral, std::vector<Case> cases,
                                 StatementBlock otherwise)
    : Statement(location)
    , subject_(std::move(subject))
    , subjectLiteral_(subjectLiteral)
    , cases_(std::move(cases))
    , otherwise_(std::move(otherwise)) {
    constexpr qint64 Lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 Highest = std::numeric_limits<qint64>::max();
    allTestsWhole_ = true;
    for (size_t option = 0; option < cases_.size() && allTestsWhole_; ++option) {
        for (const Test& test : cases_[option].tests) {
            if (!test.wholeConstants) {
                allTestsWhole_ = false;
                break;
            }
            const qint64 value = test.firstWhole;
            const auto span = [&](qint64 low, qint64 high) {
                wholeSpans_.push_back({low, high, int(option)});
            };
            if (test.kind == CaseItemKind::Value)
                span(value, value);
            else if (test.kind == CaseItemKind::Range)
                span(value, test.lastWhole); // a range written high to low matches nothing
            else if (test.op == Operator::Equal)
                span(value, value);
            else if (test.op == Operator::NotEqual) {
                span(Lowest, value - 1);
                span(value + 1, Highest);
            } else if (test.op == Operator::Less)
                span(Lowest, value - 1);
            else if (test.op == Operator::Greater)
                span(value + 1, Highest);
            else if (test.op == Operator::LessEqual)
                span(Lowest, value);
            else
                span(value, Highest);
        }
    }
    if (!allTestsWhole_)
        wholeSpans_.clear();
    allTestsText_ = subject_->mayBeTextInPlace() && !cases_.empty();
    for (const Case& option : cases_) {
        for (const Test& test : option.tests)
            allTestsText_ = allTestsText_ && hasTextConstants(test);
    }
}

Flow SelectStatement::runWholeCase(Frame& frame, qint64 subject) const {
    for (const WholeSpan& span : wholeSpans_) {
        if (subject >= span.low && subject <= span.high)
            return cases_[size_t(span.option)].body.run(frame);
    }
    return otherwise_.run(frame);
}

Flow SelectStatement::execute(Frame& frame) const {
    // A whole-number subject worked out without making its value (i Mod 10), tested
    // against whole-number constants, the way a learner's grading is written.
    if (allTestsWhole_) {
        if (const TypedWhole whole = subject_->wholeNumberTyped(frame); whole.found)
            return runWholeCase(frame, whole.value);
    }
    // A text subject (Mid(t, i, 1) in a scan) compared where it lies with text constants.
    if (QStringView text; allTestsText_ && subject_->textInPlace(frame, text)) {
        for (const Case& option : cases_) {
            for (const Test& test : option.tests) {
                if (matchesText(test, text))
                    return option.body.run(frame);
            }
        }
        return otherwise_.run(frame);
    }
    const ScriptValue subject = subject_->value(frame);
    const bool wholeSubject = isWholeType(subject.type());
    const qint64 whole = wholeSubject ? wholeValue(subject) : 0;
    if (wholeSubject && allTestsWhole_)
        return runWholeCase(frame, whole);
    for (const Case& option : cases_) {
        for (const Test& test : option.tests) {
            const bool matched = wholeSubject && test.wholeConstants
                                     ? matchesWhole(test, whole)
                                     : matches(test, subject, frame);
            if (matched)
                return option.body.run(frame);
        }
    }
    return otherwise_.run(frame);
}

Flow OnErrorStatement::execute(Frame& frame) const {
    frame.resumeNext = resumeNext_;
    frame.runtime.err.clear();
    return Flow::Next;
}

Flow ReDimStatement::execute(Frame& frame) const {
    for (const Target& target : targets_) {
        // A fixed array refuses a plain ReDim before its new bounds are looked at; ReDim
        // Preserve reads the bounds first, so a bound that is no number is a type mismatch.
        if (!preserve_ && target.variable->variable(frame).isFixedArray())
            throw ScriptError(ScriptErrorNumber::ArrayFixed);
        std::vector<ScriptArray::Dimension> dimensions;
        for (const ExpressionPtr& bound : target.bounds)
            dimensions.push_back({0, longOf(bound->evaluate(frame))});
        if (preserve_ && target.variable->variable(frame).isFixedArray())
            throw ScriptError(ScriptErrorNumber::ArrayFixed);
        ScriptValue& variable = target.variable->variable(frame);
        if (preserve_ && variable.isArray() && variable.arrayValue()->dimensionCount() > 0) {
            ScriptArray& array = variable.mutableArray();
            array.preserveResize(dimensions);
            frame.runtime.chargeWork(array.size());
        } else {
            variable = ScriptValue(); // the old elements go before the new ones are counted
            variable = makeArray(frame.runtime, dimensions);
        }
    }
    return Flow::Next;
}

Flow EraseStatement::execute(Frame& frame) const {
    for (const ExpressionPtr& target : targets_) {
        ScriptValue& variable = target->variable(frame);
        if (!variable.isArray())
            throw ScriptError(ScriptErrorNumber::TypeMismatch);
        if (variable.isFixedArray()) {
            variable.mutableArray().clearItems();
        } else {
            variable = makeArray(frame.runtime, {});
        }
    }
    return Flow::Next;
}

} // namespace vb::script
