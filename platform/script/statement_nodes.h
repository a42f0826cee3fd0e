// The kinds of statement node the compiler makes: assignments, calls, If, the loops,
// Select Case, Exit, On Error, ReDim and Erase.
#pragma once

#include "arithmetic_formula.h"
#include "expression_nodes.h"
#include "statement.h"

#include <memory>
#include <vector>

namespace vb::script {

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

// x = -y, where x is a variable found in place and y is read in place (a variable, a
// constant, an element): y's number is negated straight into x while both are found and it
// stays in its type's range. Null, leaving `target` and `value` as they are, for any other
// assignment.
StatementPtr makeNegationStatement(SourceLocation location, ExpressionPtr& target,
                                   ExpressionPtr& value);

// x = f(a, b), where x is a variable found in place other than the procedure's own and f(a, b)
// a call of a global name (a Sub or Function, a global array's element, an object's method):
// the result is moved into the variable without the general assignment's steps. Null, leaving
// `target` and `value` as they are, for any other assignment.
StatementPtr makeCallResultStatement(SourceLocation location, ExpressionPtr& target,
                                     ExpressionPtr& value);

// x = arithmetic of several operators and number functions on variables and constants
// (total + (i * 2) Mod 7 - i \ 1000, x + Sqr(i) * 0.5 - i / 3, Int(Sqr(s))), when x is a
// variable found in place: the value is worked
// in one pass by an ArithmeticFormula and written straight into x while it can be, and
// assigned as any other value otherwise. Null, leaving `target` and `value` as they are, for any
// other assignment.
StatementPtr makeFormulaStatement(SourceLocation location, ExpressionPtr& target,
                                  ExpressionPtr& value);

// An assignment to an element of a procedure's own array: the target and the value, for the
// two statements below that store it in their own ways.
class LocalElementAssignment : public Statement {
public:
    LocalElementAssignment(SourceLocation location, std::unique_ptr<LocalElementExpression> target,
                           ExpressionPtr value)
        : Statement(location)
        , target_(std::move(target))
        , value_(std::move(value)) {}

protected:
    const std::unique_ptr<LocalElementExpression> target_;
    const ExpressionPtr value_;
};

// a(i) = x, the heart of most loops over an array.
class AssignLocalElementStatement final : public LocalElementAssignment {
public:
    using LocalElementAssignment::LocalElementAssignment;
    Flow execute(Frame& frame) const override;
};

// An element of the same array assigned, a(j) = a(j + 1), as sorts, shifts and reversals move
// elements: copied where it lies. Apart from `AssignLocalElementStatement`, so that the other
// element stores test nothing more.
class CopyLocalElementStatement final : public LocalElementAssignment {
public:
    using LocalElementAssignment::LocalElementAssignment;
    Flow execute(Frame& frame) const override;
};

// An assignment to a procedure's own variable, the most common statement of all.
class AssignLocalStatement final : public Statement {
public:
    AssignLocalStatement(SourceLocation location, int slot, ExpressionPtr value)
        : Statement(location)
        , slot_(slot)
        , value_(std::move(value)) {}
    Flow execute(Frame& frame) const override {
        assign(frame.locals[slot_], *value_, frame);
        return Flow::Next;
    }
    // The value read in place and copied, or evaluated and moved, into the variable.
    Q_ALWAYS_INLINE static void assign(ScriptValue& variable, const Expression& value,
                                       Frame& frame) {
        if (const ScriptValue* stored = value.inPlace(frame)) {
            if (stored != &variable)
                variable = *stored;
        } else {
            variable.moveIn(value.evaluate(frame));
        }
    }

private:
    const int slot_;
    const ExpressionPtr value_;
};

// x = y, where x is a procedure's own variable and y a variable found in place of the kind
// `source` (another of the procedure's own, a by-reference parameter, a name left undeclared),
// as values are handed round in a loop (a = b: b = t): a number or any other value that holds
// nothing shared is copied bit for bit into a variable that holds nothing shared, with no jump
// on how y is stored and nothing saved or restored. A text, an object or an array on either
// side, or an undeclared name a global has taken, is assigned as AssignLocalStatement assigns.
template <VariableSlot::Kind source>
class LocalVariableCopyStatement final : public Statement {
public:
    LocalVariableCopyStatement(SourceLocation location, int slot, const VariableSlot& from,
                               ExpressionPtr value)
        : Statement(location)
        , slot_(slot)
        , from_(from)
        , value_(std::move(value)) {
        Q_ASSERT(from_.kind == source);
    }
    Flow execute(Frame& frame) const override {
        ScriptValue& variable = frame.locals[slot_];
        const ScriptValue* stored = nullptr;
        if constexpr (source == VariableSlot::Kind::Local)
            stored = &frame.locals[from_.index];
        else if constexpr (source == VariableSlot::Kind::Reference)
            stored = frame.references[from_.index];
        else if (from_.symbol->kind == GlobalSymbol::Kind::Unused)
            stored = &frame.locals[from_.index];
        if (stored && variable.type() < ScriptType::String && stored->type() < ScriptType::String) {
            variable.setPlain(stored->type(), stored->plainBits());
            return Flow::Next;
        }
        return assignedOutOfLine(frame);
    }

private:
    Q_NEVER_INLINE Flow assignedOutOfLine(Frame& frame) const {
        AssignLocalStatement::assign(frame.locals[slot_], *value_, frame);
        return Flow::Next;
    }

    const int slot_;
    const VariableSlot from_;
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

// A condition, and how it is decided: where it compares a variable with a whole-number
// constant (n < 2, k <> 0, i >= 10), a whole number in the variable is tested against the span
// of numbers that meet the comparison, without a call or a Boolean value; anything else, and
// any other condition, by the condition itself.
class Condition {
public:
    // Null for a loop with no test, whose condition is never asked.
    explicit Condition(ExpressionPtr expression);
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
                    return expression_->truth(frame);
                return (whole >= lowest_ && whole <= highest_) != outsideMeets_;
            }
        }
        return expression_->truth(frame);
    }
    // Whether a whole number in a variable decides it (see `holds`).
    bool testsWholeNumber() const { return wholeTest_; }
    // The condition asked as it is, for a condition that tests no whole number.
    Q_ALWAYS_INLINE bool truth(Frame& frame) const { return expression_->truth(frame); }

private:
    ExpressionPtr expression_;
    // The numbers from `lowest_` to `highest_` meet the comparison, or, with `outsideMeets_`
    // (n <> 5), all others do.
    bool wholeTest_ = false;
    bool outsideMeets_ = false;
    VariableSlot testedVariable_;
    qint64 lowest_ = 0;
    qint64 highest_ = 0;
};

// If, ElseIf and Else. Made by `makeIfStatement`, which looks at the conditions once: an If
// none of whose conditions compares a variable with a whole-number constant asks each condition
// at once, with nothing tested first. It also looks at the branches: where each holds one
// statement (the Else one or none), the statement chosen is run without a block's loop.
class IfStatement : public Statement {
public:
    struct Branch {
        Condition condition;
        StatementBlock body;
    };

protected:
    IfStatement(SourceLocation location, std::vector<Branch> branches, StatementBlock otherwise)
        : Statement(location)
        , branches_(std::move(branches))
        , otherwise_(std::move(otherwise)) {}
    const std::vector<Branch> branches_;
    const StatementBlock otherwise_;
    // The Else branch's only statement; null when it holds none or several.
    const Statement* const otherwiseOnly_ = otherwise_.onlyStatement();
};

StatementPtr makeIfStatement(SourceLocation location, std::vector<IfStatement::Branch> branches,
                             StatementBlock otherwise);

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
    // Steps a Long counter, or an Integer counter by an Integer `step`, and runs the body, pass
    // after pass, while the counter keeps its type and its next value is within `bound` and the
    // type's range. False, with the counter as the last pass left it, at the first value past
    // either or another type; true, with the flow that ended it, when the body leaves the loop.
    template <bool upwards>
    bool stepWholeInPlace(Frame& frame, ScriptValue& counter, qint64 step, qint64 bound,
                          bool integerStep, Flow& flow) const;
    template <bool upwards, ScriptType type>
    bool stepWholeInPlace(Frame& frame, ScriptValue& counter, qint64 step, qint64 bound,
                          Flow& flow) const;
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
    const LoopTest test_;
    const Condition condition_; // of no expression for a Do with no test
    const StatementBlock body_;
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
