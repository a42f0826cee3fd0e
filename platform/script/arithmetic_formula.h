// Whole-number and Double arithmetic on variables and constants, flattened from the tree into
// steps worked in one pass.
#pragma once

#include "frame.h"

#include <bit>
#include <memory>
#include <vector>

namespace vb::script {

class Expression;

// Whole-number arithmetic (+, -, *, Mod, \, -x) on variables and constants, as a learner writes
// total + (i * 2) Mod 7 - i \ 1000: the tree flattened into steps worked in one pass on 64-bit
// numbers, each step's result held to the Long range and typed as the operators type it. A
// variable holding a Double is taken by +, - and * (a running total grown past the Long range),
// whose results are then Doubles. An assignment's formula may also hold Double constants, /
// and the built-in functions Sqr, Sin, Cos, Tan, Atn, Exp, Int and Fix, and is then worked on
// Doubles (x + Sqr(i) * 0.5 - i / 3, Int(Sqr(s))), Int and Fix keeping a whole number as it is.
// Anything else (another type, Mod or \ of a Double, division by zero, Sqr of a negative number, a
// result past the Long range or a Double past its range) is left to the tree.
class ArithmeticFormula {
public:
    // The steps of `root`, arithmetic; null when it holds anything else, or is too large to
    // flatten or too small to gain by it.
    static std::unique_ptr<ArithmeticFormula> of(const Expression& root);
    // The steps of `op` on `left` and `right`, as `of` gives them for a node of the three.
    static std::unique_ptr<ArithmeticFormula> of(Operator op, const Expression& left,
                                                 const Expression& right);
    // The value, an Integer, a Long or a Double; false, having changed nothing, when the
    // tree must decide. For a formula not `onDoubles`.
    bool work(Frame& frame, ScriptValue& result) const;
    // `work` on Doubles from the start: for a formula `onDoubles`, or one whose variables hold
    // Doubles.
    bool workWithDoubles(Frame& frame, ScriptValue& result) const;
    // The formula holds a Double constant, / or a function, so its value is a Double.
    bool onDoubles() const { return reals_; }
    // The value when it is a whole number, as `Expression::wholeNumberTyped` gives it.
    TypedWhole workWhole(Frame& frame) const;
    // The whole number into `result`, as an Integer or a Long: in place when `result` holds
    // nothing shared.
    static void store(ScriptValue& result, qint64 whole, bool atLeastLong);
    // The last step is +, -, *, / or a function, which makes a Double of a Double.
    bool mayGiveDouble() const { return mayGiveDouble_; }

private:
    enum class Kind : quint8 {
        Variable,     // a variable found in place
        Constant,     // a whole-number constant
        RealConstant, // a Double constant (see `reals_`)
        Stored,       // any other value read in place (an element)
        Whole,        // a whole number had without evaluating (Len of a text)
        // The steps that work an operator or a function, from here on.
        Operate,                 // the operator on the last two values
        OperateConstant,         // the operator on the last value and the step's constant
        OperateVariable,         // the operator on the last value and a variable
        VariableOperateConstant, // the operator on a variable and the step's constant
        Function, // a built-in function of a number (Sqr, Sin) on the last value (see `reals_`)
        Negate,   // -x of the last value
    };
    struct Step {
        Kind kind = Kind::Constant;
        Operator op = Operator::Add;
        VariableSlot variable;
        bool nonNegative = false; // Function: defined for numbers >= 0 only
        bool keepsWhole = false;  // Function: a whole number is handed back as it is (Int)
        union {
            const Expression* expression = nullptr; // Stored, Whole
            double (*function)(double);             // Function
        };
        union {
            qint64 constant = 0; // Constant and the operators with a constant
            double real;         // RealConstant
        };
    };
    // A step of the plan: the steps typed by the values the last run met, each value known to
    // be a whole number or a Double, so that none is asked its type again but a variable's or
    // an element's as it is read. A value of another type than planned sends the run back to
    // the checked steps, which plan anew.
    enum class Planned : quint8 {
        WholeVariable, // a variable holding an Integer or a Long
        DoubleVariable,
        WholeStored, // an element holding an Integer or a Long
        DoubleStored,
        Constant,
        RealConstant,
        Whole,
        // The operators, each on the last two values, on the last value and the step's
        // constant, or on the last value and the step's variable, in that order (see `Operand`).
        WholeAdd,
        WholeAddConstant,
        WholeAddVariable,
        WholeSubtract,
        WholeSubtractConstant,
        WholeSubtractVariable,
        WholeMultiply,
        WholeMultiplyConstant,
        WholeMultiplyVariable,
        WholeOther, // Mod and integer division
        WholeOtherConstant,
        WholeOtherVariable,
        DoubleAdd,
        DoubleAddConstant,
        DoubleAddVariable,
        DoubleSubtract,
        DoubleSubtractConstant,
        DoubleSubtractVariable,
        DoubleMultiply,
        DoubleMultiplyConstant,
        DoubleMultiplyVariable,
        DoubleDivide,
        DoubleDivideConstant,
        DoubleDivideVariable,
        Function, // of a Double
        NegateWhole,
        NegateDouble,
    };
    // Where an operator's right operand is.
    enum class Operand : quint8 { Last, Constant, Variable };
    struct PlannedStep {
        Planned kind = Planned::Constant;
        Operator op = Operator::Add; // WholeOther's
        // The Double operators: the left or the right operand is a whole number, made a Double.
        bool leftWhole = false;
        bool rightWhole = false;
        // An operator's left operand is a variable read by the operator itself, not a value
        // on the stack: `left`'s variable.
        bool leftVariable = false;
        const Step* step = nullptr; // its variable, expression, constant or function
        const Step* left = nullptr; // the step whose variable is the left operand
        double real = 0;            // RealConstant's, and the constant of a Double operator
    };
    struct PlanRun;
    // A planned run stops being tried once the types have changed this often.
    static constexpr int mostPlans = 64;
    static constexpr int deepest = 8;
    // Plans the steps by the types of the values they read now, as the last run met them.
    void plan(Frame& frame) const;
    // The value into `result` by the plan; false, having changed nothing, when it cannot.
    bool runPlan(Frame& frame, ScriptValue& result) const;
    // `workWithDoubles` by the checked steps, planning anew.
    bool workChecked(Frame& frame, ScriptValue& result) const;
    // The Double into `result`.
    static void storeReal(ScriptValue& result, double real) {
        if (result.type() >= ScriptType::String) // it holds a text, an object or an array
            result = ScriptValue::real(real);
        else
            result.setPlain(ScriptType::Double, std::bit_cast<quint64>(real));
    }
    template <bool reals>
    bool run(Frame& frame, qint64& whole, double& real, bool& isReal, bool& atLeastLong) const;
    static bool isFormulaOperator(Operator op);
    bool add(const Expression& expression, int depth);
    bool addOperation(Operator op, const Expression& left, const Expression& right, int depth);
    // Whether the steps are worth working as a formula; then notes what they may give.
    bool finished();
    std::vector<Step> steps_;
    // A constant is a Long, which makes every result one.
    bool longConstant_ = false;
    // The formula holds a Double constant, / or a function, so its value is a Double: it is
    // worked on Doubles from the start.
    bool reals_ = false;
    bool mayGiveDouble_ = false;
    // `work` has met a Double in a variable, so that it works on Doubles from the start.
    mutable bool metDouble_ = false;
    // `workWithDoubles` follows the plan while the values' types hold.
    mutable std::vector<PlannedStep> plan_;
    mutable bool planned_ = false;
    mutable bool planGivesDouble_ = false;
    mutable int plans_ = 0;
};

} // namespace vb::script
