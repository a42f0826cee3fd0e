// Whole-number and Double arithmetic on variables and constants, flattened into steps that
// are worked in one pass.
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

// --- Arithmetic formulas ------------------------------------------------------------------

bool ArithmeticFormula::isFormulaOperator(Operator op) {
    return op == Operator::Add || op == Operator::Subtract || op == Operator::Multiply ||
           op == Operator::Modulo || op == Operator::IntegerDivide || op == Operator::Divide;
}

std::unique_ptr<ArithmeticFormula> ArithmeticFormula::of(const Expression& root) {
    auto formula = std::make_unique<ArithmeticFormula>();
    if (!formula->add(root, 0))
        return nullptr;
    return formula->finished() ? std::move(formula) : nullptr;
}

std::unique_ptr<ArithmeticFormula> ArithmeticFormula::of(Operator op, const Expression& left,
                                                         const Expression& right) {
    auto formula = std::make_unique<ArithmeticFormula>();
    if (!formula->addOperation(op, left, right, 0))
        return nullptr;
    return formula->finished() ? std::move(formula) : nullptr;
}

bool ArithmeticFormula::finished() {
    // Fewer operators are worked as quickly by their own nodes. Nodes that meet a Double, a
    // division or a function make a value at each step, and a function's goes through the
    // built-in's call: two such steps are worth a formula.
    const int fewestOperators = reals_ ? 2 : 3;
    int operators = 0;
    for (const Step& step : steps_)
        operators += step.kind >= Kind::Operate ? 1 : 0;
    if (operators < fewestOperators)
        return false;
    const Step& last = steps_.back(); // an operator's or a function's
    mayGiveDouble_ = last.kind == Kind::Function || last.kind == Kind::Negate ||
                     last.op == Operator::Add || last.op == Operator::Subtract ||
                     last.op == Operator::Multiply || last.op == Operator::Divide;
    return true;
}

// Adds the steps of `op` on `left` and `right`, whose value lies `depth` values deep on the
// stack.
bool ArithmeticFormula::addOperation(Operator op, const Expression& left, const Expression& right,
                                     int depth) {
    Step step;
    step.op = op;
    reals_ = reals_ || op == Operator::Divide;
    const auto isWholeConstant = [](const Expression& operand) {
        const ScriptValue* constant = operand.constantValue();
        return constant && isWholeType(constant->type());
    };
    // + and * give the same whatever the order of their operands, and reading a value changes
    // nothing: a whole-number constant on the left (2 * k, 1 + x) is taken as on the right,
    // where it is one step with the operator.
    if ((op == Operator::Add || op == Operator::Multiply) && isWholeConstant(left) &&
        !right.constantValue())
        return addOperation(op, right, left, depth);
    const ScriptValue* constant = right.constantValue();
    const bool wholeConstant = isWholeConstant(right);
    // A variable with a constant (i * 2) and an operator with a variable on its right
    // (total + x) are one step each.
    const bool leftVariable = wholeConstant && left.variableSlot(step.variable);
    if (!leftVariable && !add(left, depth))
        return false;
    if (wholeConstant) {
        step.kind = leftVariable ? Kind::VariableOperateConstant : Kind::OperateConstant;
        step.constant = wholeValue(*constant);
        longConstant_ = longConstant_ || constant->type() == ScriptType::Long;
    } else if (depth + 1 < deepest && right.variableSlot(step.variable)) {
        step.kind = Kind::OperateVariable;
    } else {
        if (!add(right, depth + 1))
            return false;
        step.kind = Kind::Operate;
    }
    steps_.push_back(step);
    return true;
}

// Adds the steps of `expression`, whose value lies `depth` values deep on the stack.
bool ArithmeticFormula::add(const Expression& expression, int depth) {
    constexpr size_t mostSteps = 32;
    if (depth >= deepest || steps_.size() >= mostSteps)
        return false;
    Step step;
    const auto* binary = dynamic_cast<const BinaryExpression*>(&expression);
    if (binary && isFormulaOperator(binary->binaryOperator()))
        return addOperation(binary->binaryOperator(), binary->leftOperand(), binary->rightOperand(),
                            depth);
    NumberFunction function;
    const Expression* argument = nullptr;
    if (const auto* unary = dynamic_cast<const UnaryExpression*>(&expression);
        unary && unary->unaryOperator() == Operator::Negate) {
        if (!add(unary->operand(), depth))
            return false;
        step.kind = Kind::Negate;
    } else if (const auto* call = dynamic_cast<const BuiltinCallExpression*>(&expression);
               call && call->numberFunction(function, argument)) {
        if (!add(*argument, depth))
            return false;
        step.kind = Kind::Function;
        step.function = function.function;
        step.nonNegative = function.nonNegative;
        step.keepsWhole = function.keepsWhole;
        reals_ = true;
    } else if (const ScriptValue* constant = expression.constantValue()) {
        if (constant->type() == ScriptType::Double) {
            step.kind = Kind::RealConstant;
            step.real = constant->doubleValue();
            reals_ = true;
        } else if (isWholeType(constant->type())) {
            step.kind = Kind::Constant;
            step.constant = wholeValue(*constant);
            longConstant_ = longConstant_ || constant->type() == ScriptType::Long;
        } else {
            return false;
        }
    } else if (expression.variableSlot(step.variable)) {
        step.kind = Kind::Variable;
    } else if (!expression.alwaysEvaluated()) {
        step.kind = Kind::Stored;
        step.expression = &expression;
    } else if (expression.mayBeWholeInPlace()) {
        step.kind = Kind::Whole;
        step.expression = &expression;
    } else {
        return false;
    }
    steps_.push_back(step);
    return true;
}

// The steps in order on a stack of whole numbers and, with `reals`, Doubles. Without `reals`
// a Double ends the run, having set `isReal`, as anything else the formula does not take does.
template <bool reals>
Q_ALWAYS_INLINE bool ArithmeticFormula::run(Frame& frame, qint64& whole, double& real, bool& isReal,
                                            bool& atLeastLong) const {
    qint64 wholes[deepest];
    double doubles[deepest];
    bool isDouble[deepest];
    int top = -1;
    bool anyLong = longConstant_;
    // Pushes a variable's or an element's value; false for a type the formula does not take.
    const auto push = [&](const ScriptValue* value) {
        if (!value)
            return false;
        switch (value->type()) {
        case ScriptType::Integer:
            wholes[++top] = value->integerValue();
            break;
        case ScriptType::Long:
            wholes[++top] = value->longValue();
            anyLong = true;
            break;
        case ScriptType::Double:
            if constexpr (reals) {
                doubles[++top] = value->doubleValue();
                isDouble[top] = true;
                return true;
            }
            isReal = true; // worth a second run that takes Doubles
            return false;
        default:
            return false;
        }
        if constexpr (reals)
            isDouble[top] = false;
        return true;
    };
    for (const Step& step : steps_) {
        bool withConstant = false;
        switch (step.kind) {
        case Kind::Variable:
            if (!push(step.variable.find(frame)))
                return false;
            continue;
        case Kind::Stored:
            if (!push(step.expression->inPlace(frame)))
                return false;
            continue;
        case Kind::Constant:
            wholes[++top] = step.constant;
            if constexpr (reals)
                isDouble[top] = false;
            continue;
        case Kind::Whole: {
            const TypedWhole value = step.expression->wholeNumberTyped(frame);
            if (!value.found)
                return false;
            wholes[++top] = value.value;
            anyLong = anyLong || value.atLeastLong;
            if constexpr (reals)
                isDouble[top] = false;
            continue;
        }
        case Kind::VariableOperateConstant:
            if (!push(step.variable.find(frame)))
                return false;
            withConstant = true;
            break;
        case Kind::OperateConstant:
            withConstant = true;
            break;
        case Kind::OperateVariable:
            if (!push(step.variable.find(frame)))
                return false;
            break;
        case Kind::Operate:
            break;
        case Kind::RealConstant:
            if constexpr (reals) {
                doubles[++top] = step.real;
                isDouble[top] = true;
                continue;
            }
            return false;
        case Kind::Function:
            if constexpr (reals) {
                if (step.keepsWhole && !isDouble[top])
                    continue; // Int or Fix of a whole number: the number as it is
                const double x = isDouble[top] ? doubles[top] : double(wholes[top]);
                if (step.nonNegative && x < 0)
                    return false;
                const double value = step.function(x);
                if (!std::isfinite(value))
                    return false;
                doubles[top] = value;
                isDouble[top] = true;
                continue;
            }
            return false;
        case Kind::Negate:
            if constexpr (reals) {
                if (isDouble[top]) {
                    doubles[top] = -doubles[top];
                    continue;
                }
            }
            // -(-2147483648) is past the Long range: the tree's, as any such result.
            if (wholes[top] == -2147483648LL)
                return false;
            wholes[top] = -wholes[top];
            anyLong = anyLong || wholes[top] > 32767; // -(-32768) is a Long
            continue;
        }
        if constexpr (reals) {
            if (isDouble[top] || (!withConstant && isDouble[top - 1]) ||
                step.op == Operator::Divide) {
                // + - * and / of a Double and a number give a Double, and / of any numbers.
                const int at = withConstant ? top : top - 1;
                const double x = isDouble[at] ? doubles[at] : double(wholes[at]);
                const double y = withConstant    ? double(step.constant)
                                 : isDouble[top] ? doubles[top]
                                                 : double(wholes[top]);
                double value = 0;
                switch (step.op) {
                case Operator::Add:
                    value = x + y;
                    break;
                case Operator::Subtract:
                    value = x - y;
                    break;
                case Operator::Multiply:
                    value = x * y;
                    break;
                case Operator::Divide:
                    if (y == 0)
                        return false; // division by zero, the tree's to report
                    value = x / y;
                    break;
                default:
                    return false; // Mod and \ round their operands, which the tree does
                }
                if (!std::isfinite(value))
                    return false;
                top = at;
                doubles[top] = value;
                isDouble[top] = true;
                continue;
            }
        }
        const qint64 b = withConstant ? step.constant : wholes[top--];
        const qint64 a = wholes[top];
        qint64 value = 0;
        if (!wholeOperationOf(step.op, a, b, value)) // / is worked on Doubles above
            return false;
        // Past the Long range the result is a Double, and what follows of it is the tree's.
        if (value < -2147483648LL || value > 2147483647LL)
            return false;
        anyLong = anyLong || value < -32768 || value > 32767;
        wholes[top] = value;
    }
    // Whole-number steps all feed the result when it is a whole number: a Double anywhere
    // makes every result above it a Double.
    atLeastLong = anyLong;
    if constexpr (reals) {
        isReal = isDouble[0];
        if (isReal) {
            real = doubles[0];
            return true;
        }
    } else {
        Q_UNUSED(real);
        isReal = false;
    }
    whole = wholes[0];
    return true;
}

namespace {

// A Double operator of a planned step on `a` and `b`, as `run` works it.
template <Operator op>
Q_ALWAYS_INLINE bool plannedDouble(double& a, double b) {
    double value = 0;
    if constexpr (op == Operator::Add)
        value = a + b;
    else if constexpr (op == Operator::Subtract)
        value = a - b;
    else if constexpr (op == Operator::Multiply)
        value = a * b;
    else {
        static_assert(op == Operator::Divide);
        if (b == 0)
            return false; // division by zero, the tree's to report
        value = a / b;
    }
    if (!std::isfinite(value))
        return false;
    a = value;
    return true;
}

} // namespace

void ArithmeticFormula::plan(Frame& frame) const {
    ++plans_;
    planned_ = false;
    plan_.clear();
    bool isDouble[deepest];
    int top = -1;
    // Whether a variable or an element holds a Double, as the run just read it; false when it
    // holds no number the plan takes.
    const auto typeOf = [](const ScriptValue* value, bool& real) {
        if (!value)
            return false;
        const ScriptType type = value->type();
        real = type == ScriptType::Double;
        return real || type == ScriptType::Integer || type == ScriptType::Long;
    };
    // The plan's index of the step that put each stack value there by reading a variable and
    // has not been worked on since, -1 for any other value: an operator on that value reads the
    // variable itself, one step fewer. Reading a value changes nothing, so it may come later.
    int readBy[deepest];
    const auto planRead = [&](const ScriptValue* value, Planned whole, Planned real,
                              const Step& step) {
        bool holdsDouble = false;
        if (!typeOf(value, holdsDouble))
            return false;
        isDouble[++top] = holdsDouble;
        readBy[top] = -1;
        plan_.push_back({.kind = holdsDouble ? real : whole, .step = &step});
        return true;
    };
    for (const Step& step : steps_) {
        Operand operand = Operand::Last;
        bool leftVariable = false;
        const Step* leftStep = nullptr;
        bool variableDouble = false;
        switch (step.kind) {
        case Kind::Variable:
            if (!planRead(step.variable.find(frame), Planned::WholeVariable,
                          Planned::DoubleVariable, step))
                return;
            readBy[top] = int(plan_.size()) - 1;
            continue;
        case Kind::Stored:
            if (!planRead(step.expression->inPlace(frame), Planned::WholeStored,
                          Planned::DoubleStored, step))
                return;
            continue;
        case Kind::Constant:
        case Kind::Whole:
            isDouble[++top] = false;
            readBy[top] = -1;
            plan_.push_back(
                {.kind = step.kind == Kind::Constant ? Planned::Constant : Planned::Whole,
                 .step = &step});
            continue;
        case Kind::RealConstant:
            isDouble[++top] = true;
            readBy[top] = -1;
            plan_.push_back({.kind = Planned::RealConstant, .step = &step, .real = step.real});
            continue;
        case Kind::VariableOperateConstant:
            if (!typeOf(step.variable.find(frame), variableDouble))
                return;
            isDouble[++top] = variableDouble;
            readBy[top] = -1;
            leftVariable = true;
            leftStep = &step;
            operand = Operand::Constant;
            break;
        case Kind::OperateConstant:
            operand = Operand::Constant;
            break;
        case Kind::OperateVariable:
            if (!typeOf(step.variable.find(frame), variableDouble))
                return;
            operand = Operand::Variable;
            break;
        case Kind::Operate:
            break;
        case Kind::Function:
            if (step.keepsWhole && !isDouble[top])
                continue; // Int or Fix of a whole number: the number as it is
            plan_.push_back(
                {.kind = Planned::Function, .leftWhole = !isDouble[top], .step = &step});
            isDouble[top] = true;
            readBy[top] = -1;
            continue;
        case Kind::Negate:
            plan_.push_back({.kind = isDouble[top] ? Planned::NegateDouble : Planned::NegateWhole,
                             .step = &step});
            readBy[top] = -1;
            continue;
        }
        const bool rightDouble = operand == Operand::Variable ? variableDouble
                                 : operand == Operand::Last   ? isDouble[top]
                                                              : false;
        const int left = operand == Operand::Last ? top - 1 : top;
        if (!leftVariable && readBy[left] >= 0) {
            // The left operand's read moves into this step. The values read after it were
            // planned after it, so only the right operand's index moves with the erased step.
            const int read = readBy[left];
            leftStep = plan_[size_t(read)].step;
            leftVariable = true;
            plan_.erase(plan_.begin() + read);
            if (operand == Operand::Last && readBy[top] > read)
                --readBy[top];
        }
        const bool onDoubles = isDouble[left] || rightDouble || step.op == Operator::Divide;
        Planned kind = Planned::WholeOther;
        if (onDoubles) {
            switch (step.op) {
            case Operator::Add:
                kind = Planned::DoubleAdd;
                break;
            case Operator::Subtract:
                kind = Planned::DoubleSubtract;
                break;
            case Operator::Multiply:
                kind = Planned::DoubleMultiply;
                break;
            case Operator::Divide:
                kind = Planned::DoubleDivide;
                break;
            default:
                return; // Mod and \ of a Double are the tree's
            }
        } else if (step.op == Operator::Add) {
            kind = Planned::WholeAdd;
        } else if (step.op == Operator::Subtract) {
            kind = Planned::WholeSubtract;
        } else if (step.op == Operator::Multiply) {
            kind = Planned::WholeMultiply;
        }
        plan_.push_back({.kind = Planned(quint8(kind) + quint8(operand)),
                         .op = step.op,
                         .leftWhole = !isDouble[left],
                         .rightWhole = !rightDouble,
                         .leftVariable = leftVariable,
                         .step = &step,
                         .left = leftStep,
                         .real = double(step.constant)});
        top = left;
        isDouble[top] = onDoubles;
        readBy[top] = -1;
    }
    planGivesDouble_ = isDouble[0];
    planned_ = true;
}

// The values of a planned run: a stack of whole numbers and Doubles, each value where the plan
// says it is. Each step gives false, having changed nothing outside, for a value of another
// type than planned or anything the checked steps would leave to the tree.
struct ArithmeticFormula::PlanRun {
    // The stack is left unset: each step writes a value before one reads it.
    PlanRun(Frame& frame, bool anyLong)
        : frame(frame)
        , anyLong(anyLong) {}
    Frame& frame;
    bool anyLong;
    int top = -1;
    qint64 wholes[deepest];
    double doubles[deepest];

    Q_ALWAYS_INLINE bool readWhole(const ScriptValue* value, qint64& whole) {
        if (!value)
            return false;
        if (value->type() == ScriptType::Integer) {
            whole = value->integerValue();
            return true;
        }
        if (value->type() != ScriptType::Long)
            return false;
        whole = value->longValue();
        anyLong = true;
        return true;
    }
    Q_ALWAYS_INLINE static bool readDouble(const ScriptValue* value, double& real) {
        if (!value || value->type() != ScriptType::Double)
            return false;
        real = value->doubleValue();
        return true;
    }
    // A whole-number operator; Modulo stands for any other than +, - and *, the step's own.
    template <Operator op, Operand operand>
    Q_ALWAYS_INLINE bool whole(const PlannedStep& planned) {
        const Step& step = *planned.step;
        qint64 b = 0;
        if constexpr (operand == Operand::Last) {
            // A left operand read here takes the place of the right one on the stack.
            b = wholes[top];
            if (!planned.leftVariable)
                --top;
            else if (!readWhole(planned.left->variable.find(frame), wholes[top]))
                return false;
        } else {
            if (planned.leftVariable &&
                !readWhole(planned.left->variable.find(frame), wholes[++top]))
                return false;
            if constexpr (operand == Operand::Constant)
                b = step.constant;
            else if (!readWhole(step.variable.find(frame), b))
                return false;
        }
        qint64 value = 0;
        if constexpr (op == Operator::Modulo) {
            if (!wholeOperationOf(planned.op, wholes[top], b, value))
                return false;
        } else if (!wholeOperation<op>(wholes[top], b, value)) {
            return false;
        }
        // Past the Long range the result is a Double, and what follows of it is the tree's.
        // Each range is tested by one unsigned comparison.
        if (quint64(value + 2147483648LL) > 4294967295ULL)
            return false;
        anyLong |= quint64(value + 32768) > 65535;
        wholes[top] = value;
        return true;
    }
    // The left operand of a step that reads it itself, as a Double, into `a`.
    Q_ALWAYS_INLINE bool readLeft(const PlannedStep& planned, double& a) {
        const ScriptValue* value = planned.left->variable.find(frame);
        if (qint64 whole = 0; planned.leftWhole) {
            if (!readWhole(value, whole))
                return false;
            a = double(whole);
            return true;
        }
        return readDouble(value, a);
    }
    template <Operator op, Operand operand>
    Q_ALWAYS_INLINE bool real(const PlannedStep& planned) {
        const Step& step = *planned.step;
        double b = 0;
        if constexpr (operand == Operand::Last) {
            b = planned.rightWhole ? double(wholes[top]) : doubles[top];
            // A left operand read here takes the place of the right one on the stack.
            if (planned.leftVariable)
                return readLeft(planned, doubles[top]) && plannedDouble<op>(doubles[top], b);
            --top;
        } else if constexpr (operand == Operand::Variable) {
            const ScriptValue* value = step.variable.find(frame);
            if (qint64 right = 0; planned.rightWhole) {
                if (!readWhole(value, right))
                    return false;
                b = double(right);
            } else if (!readDouble(value, b)) {
                return false;
            }
        } else {
            b = planned.real;
        }
        if (planned.leftVariable)
            return readLeft(planned, doubles[++top]) && plannedDouble<op>(doubles[top], b);
        if (planned.leftWhole)
            doubles[top] = double(wholes[top]);
        return plannedDouble<op>(doubles[top], b);
    }
};

// The plan's steps in order; false, having changed nothing, for a value of another type than
// planned or anything the checked steps would leave to the tree.
Q_ALWAYS_INLINE bool ArithmeticFormula::runPlan(Frame& frame, ScriptValue& result) const {
    PlanRun run(frame, longConstant_);
    for (const PlannedStep& planned : plan_) {
        const Step& step = *planned.step;
        switch (planned.kind) {
        case Planned::WholeVariable:
            if (!run.readWhole(step.variable.find(frame), run.wholes[++run.top]))
                return false;
            break;
        case Planned::DoubleVariable:
            if (!PlanRun::readDouble(step.variable.find(frame), run.doubles[++run.top]))
                return false;
            break;
        case Planned::WholeStored:
            if (!run.readWhole(step.expression->inPlace(frame), run.wholes[++run.top]))
                return false;
            break;
        case Planned::DoubleStored:
            if (!PlanRun::readDouble(step.expression->inPlace(frame), run.doubles[++run.top]))
                return false;
            break;
        case Planned::Constant:
            run.wholes[++run.top] = step.constant;
            break;
        case Planned::RealConstant:
            run.doubles[++run.top] = planned.real;
            break;
        case Planned::Whole: {
            const TypedWhole value = step.expression->wholeNumberTyped(frame);
            run.wholes[++run.top] = value.value;
            run.anyLong = run.anyLong || value.atLeastLong;
            if (!value.found)
                return false;
            break;
        }
#define KORVANE_PLANNED_OPERATOR(kind, work, op)                                                   \
    case Planned::kind:                                                                            \
        if (!run.work<Operator::op, Operand::Last>(planned))                                       \
            return false;                                                                          \
        break;                                                                                     \
    case Planned::kind##Constant:                                                                  \
        if (!run.work<Operator::op, Operand::Constant>(planned))                                   \
            return false;                                                                          \
        break;                                                                                     \
    case Planned::kind##Variable:                                                                  \
        if (!run.work<Operator::op, Operand::Variable>(planned))                                   \
            return false;                                                                          \
        break;
            KORVANE_PLANNED_OPERATOR(WholeAdd, whole, Add)
            KORVANE_PLANNED_OPERATOR(WholeSubtract, whole, Subtract)
            KORVANE_PLANNED_OPERATOR(WholeMultiply, whole, Multiply)
            KORVANE_PLANNED_OPERATOR(WholeOther, whole, Modulo)
            KORVANE_PLANNED_OPERATOR(DoubleAdd, real, Add)
            KORVANE_PLANNED_OPERATOR(DoubleSubtract, real, Subtract)
            KORVANE_PLANNED_OPERATOR(DoubleMultiply, real, Multiply)
            KORVANE_PLANNED_OPERATOR(DoubleDivide, real, Divide)
#undef KORVANE_PLANNED_OPERATOR
        case Planned::Function: {
            const int top = run.top;
            const double x = planned.leftWhole ? double(run.wholes[top]) : run.doubles[top];
            if (step.nonNegative && x < 0)
                return false;
            const double value = step.function(x);
            if (!std::isfinite(value))
                return false;
            run.doubles[top] = value;
            break;
        }
        case Planned::NegateWhole: {
            qint64& value = run.wholes[run.top];
            // -(-2147483648) is past the Long range: the tree's, as any such result.
            if (value == -2147483648LL)
                return false;
            value = -value;
            run.anyLong = run.anyLong || value > 32767; // -(-32768) is a Long
            break;
        }
        case Planned::NegateDouble:
            run.doubles[run.top] = -run.doubles[run.top];
            break;
        default:
            // Every kind has its case: said, so that the choice takes no range check.
            Q_UNREACHABLE();
        }
    }
    if (planGivesDouble_)
        storeReal(result, run.doubles[0]);
    else
        store(result, run.wholes[0], run.anyLong);
    return true;
}

// Out of line, so that the nodes and statements that hold no formula set up nothing for it.
Q_NEVER_INLINE bool ArithmeticFormula::work(Frame& frame, ScriptValue& result) const {
    qint64 whole = 0;
    double real = 0;
    bool isReal = false;
    bool atLeastLong = false;
    Q_ASSERT(!reals_);
    // Once a variable has held a Double (a total grown past the Long range), the run that
    // takes Doubles goes first: it works whole numbers as this one does.
    if (metDouble_)
        return workWithDoubles(frame, result);
    if (!run<false>(frame, whole, real, isReal, atLeastLong)) {
        metDouble_ = isReal;
        return isReal && workWithDoubles(frame, result);
    }
    store(result, whole, atLeastLong);
    return true;
}

Q_NEVER_INLINE bool ArithmeticFormula::workWithDoubles(Frame& frame, ScriptValue& result) const {
    if (planned_ && runPlan(frame, result))
        return true;
    // A value of another type than planned, or a result the checked steps leave to the tree.
    return workChecked(frame, result);
}

// Out of line, so that the planned run keeps its registers to itself.
Q_NEVER_INLINE bool ArithmeticFormula::workChecked(Frame& frame, ScriptValue& result) const {
    qint64 whole = 0;
    double real = 0;
    bool isReal = false;
    bool atLeastLong = false;
    if (!run<true>(frame, whole, real, isReal, atLeastLong))
        return false;
    // Planned before the result is stored: the result may go to a variable the steps read.
    if (plans_ < mostPlans)
        plan(frame);
    if (isReal)
        storeReal(result, real);
    else
        store(result, whole, atLeastLong);
    return true;
}

Q_NEVER_INLINE TypedWhole ArithmeticFormula::workWhole(Frame& frame) const {
    if (reals_)
        return {}; // its value is a Double
    qint64 whole = 0;
    double real = 0;
    bool isReal = false;
    bool atLeastLong = false;
    if (!run<false>(frame, whole, real, isReal, atLeastLong))
        return {};
    return {whole, true, atLeastLong};
}

void ArithmeticFormula::store(ScriptValue& result, qint64 whole, bool atLeastLong) {
    if (result.type() >= ScriptType::String) // it holds a text, an object or an array
        result = atLeastLong ? ScriptValue::longInteger(qint32(whole))
                             : ScriptValue::integer(qint16(whole));
    else if (atLeastLong)
        result.setLong(qint32(whole));
    else
        result.setInteger(qint16(whole));
}

} // namespace vb::script
