// Calls of Subs and Functions: running a procedure's body with its frame, binding the
// caller's arguments to its parameters, and calls of an object's members.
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

// --- Blocks and procedures ----------------------------------------------------------------

void StatementBlock::noteError(Frame& frame, const Statement& statement, ScriptError& error) {
    if (!error.hasLocation())
        error.setLocation(statement.location.line, statement.location.column);
    if (!frame.resumeNext || error.isFatal())
        throw;
    frame.runtime.err.number = error.number();
    frame.runtime.err.description = error.description();
    frame.runtime.err.source = QStringLiteral("Script runtime error");
}

ScriptValue makeArray(Runtime& runtime, const std::vector<ScriptArray::Dimension>& dimensions) {
    auto array = std::make_shared<ScriptArray>(dimensions, runtime.gauge);
    runtime.chargeWork(array->size());
    return ScriptValue::array(std::move(array));
}

namespace {

void makeLocalArrays(Runtime& runtime, const Procedure& procedure, ScriptValue* locals) {
    for (const Procedure::LocalArray& local : procedure.localArrays) {
        locals[local.slot] = makeArray(runtime, local.dimensions);
        locals[local.slot].setFixedArray(local.fixed);
    }
}

struct CopyBack {
    ElementReference element;
    int slot = 0;
};
// A call's copy-backs, the first few held where the call runs: passing an element, as in
// Scaled(readings(i), 1.5) or Swap a(i), a(j), allocates nothing.
using CopyBacks = QVarLengthArray<CopyBack, 2>;

} // namespace

namespace {

// The parameter holds the argument's value; a by-reference parameter names that copy.
inline void bindValue(Frame& caller, const Procedure::Parameter& parameter,
                      const Argument& argument, ScriptValue* locals, ScriptValue** references) {
    // The slot is a new frame's, still Empty and holding nothing to release, so the value is
    // made in it rather than moved there from a temporary. Should the argument raise an
    // error, the slot is made Empty again for the frame's pop.
    void* slot = &locals[parameter.slot];
    try {
        ::new (slot) ScriptValue(argument.expression->evaluate(caller));
    } catch (...) {
        ::new (slot) ScriptValue();
        throw;
    }
    if (parameter.referenceIndex >= 0)
        references[parameter.referenceIndex] = &locals[parameter.slot];
}

// Binds an argument that is an array element (passed by value, copied back when the call
// ends) or an expression: the rare cases, kept out of the call's common path.
void bindElementOrValue(Frame& caller, const Procedure::Parameter& parameter,
                        const Argument& argument, ScriptValue* locals, ScriptValue** references,
                        CopyBacks& copyBacks) {
    if (parameter.referenceIndex >= 0 && !argument.byValue && argument.mayNameElement) {
        ElementReference element;
        if (argument.expression->element(caller, element)) {
            locals[parameter.slot] = element.array->arrayValue()->at(element.indexes);
            references[parameter.referenceIndex] = &locals[parameter.slot];
            copyBacks.append({std::move(element), parameter.slot});
            return;
        }
    }
    bindValue(caller, parameter, argument, locals, references);
}

// Binds the arguments and runs the body; `references` has room for the variables the
// by-reference parameters name. Inlined into the calls that use it.
Q_ALWAYS_INLINE ScriptValue runProcedure(Frame& caller, const Procedure& procedure,
                                         std::span<const Argument> arguments,
                                         ScriptValue** references) {
    Runtime& runtime = caller.runtime;
    CallGuard call(runtime);
    FrameValues values(runtime.frames, procedure.slotCount);
    ScriptValue* locals = values.data();
    CopyBacks copyBacks;

    const Procedure::Parameter* parameters = procedure.parameters.data();
    const size_t count = arguments.size();
    for (size_t i = 0; i < count; ++i) {
        const Procedure::Parameter& parameter = parameters[i];
        const Argument& argument = arguments[i];
        if (argument.byValue) {
            bindValue(caller, parameter, argument, locals, references);
            continue;
        }
        if (parameter.referenceIndex >= 0) {
            ScriptValue* variable = argument.expression->variableInPlace(caller);
            if (!variable)
                variable = argument.expression->reference(caller);
            if (variable) {
                references[parameter.referenceIndex] = variable;
                continue;
            }
        }
        bindElementOrValue(caller, parameter, argument, locals, references, copyBacks);
    }
    if (!procedure.localArrays.empty())
        makeLocalArrays(runtime, procedure, locals);

    Frame frame{runtime, locals, references, false};
    procedure.body.run(frame);
    for (CopyBack& copy : copyBacks) {
        if (copy.element.array->isArray())
            storeElement(*copy.element.array, copy.element.indexes, locals[copy.slot]);
    }
    return procedure.isFunction ? std::move(locals[0]) : ScriptValue();
}

// A procedure with more by-reference parameters than the C++ stack keeps room for.
Q_NEVER_INLINE ScriptValue runWithManyReferences(Frame& caller, const Procedure& procedure,
                                                 std::span<const Argument> arguments) {
    const auto references = std::make_unique<ScriptValue*[]>(size_t(procedure.referenceCount));
    return runProcedure(caller, procedure, arguments, references.get());
}

// Most procedures take few by-reference parameters: their variables' addresses stay on the
// C++ stack, uninitialised until bound.
constexpr int InlineReferences = 8;

Q_ALWAYS_INLINE ScriptValue callInline(Frame& caller, const Procedure& procedure,
                                       std::span<const Argument> arguments) {
    if (arguments.size() != procedure.parameters.size())
        throw ScriptError(ScriptErrorNumber::WrongNumberOfArguments, procedure.name);
    if (procedure.referenceCount > InlineReferences)
        return runWithManyReferences(caller, procedure, arguments);
    ScriptValue* references[InlineReferences];
    return runProcedure(caller, procedure, arguments, references);
}

} // namespace

quint64 Procedure::nextSerial() {
    static std::atomic<quint64> last{0};
    return ++last;
}

ScriptValue callProcedure(Frame& caller, const Procedure& procedure,
                          std::span<const Argument> arguments) {
    return callInline(caller, procedure, arguments);
}

ScriptValue callProcedureWithValues(Runtime& runtime, const Procedure& procedure,
                                    std::span<const ScriptValue> arguments) {
    std::vector<Argument> wrapped;
    for (const ScriptValue& value : arguments)
        wrapped.push_back(
            {std::make_unique<ConstantExpression>(SourceLocation{}, value), true, false});
    Frame outer{runtime, nullptr, nullptr, false};
    return callProcedure(outer, procedure, wrapped);
}

ScriptValue* NamedCallExpression::arrayVariable(Frame& frame) const {
    if (symbol_->kind == GlobalSymbol::Kind::Variable)
        return &symbol_->value;
    if (symbol_->kind == GlobalSymbol::Kind::Unused && slot_ >= 0)
        return &frame.locals[slot_];
    return nullptr;
}

namespace {

// One call of a procedure with few values: the call counted in the call depth, its values
// kept on the C++ stack with no frame-stack block to find or to leave, and the frame its body
// runs with, begun and ended together. Only the Function's result and the procedure's own
// variables are made Empty here: each parameter's slot is made once, by binding its argument
// (`bindPlanned`). The values' bound is the stack guard's: a call's C++ frame lies below the
// limit it checks.
class SmallCall {
public:
    static constexpr int Capacity = 6;
    SmallCall(Runtime& runtime, int count, int firstLocal)
        : frame{runtime, values(), references, false}
        , count_(count) {
        runtime.enterCall();
        ::new (&storage_[0]) ScriptValue();
        for (int i = firstLocal; i < count; ++i)
            ::new (&storage_[i * sizeof(ScriptValue)]) ScriptValue();
    }
    ~SmallCall() {
        ScriptValue* const end = values() + count_;
        for (ScriptValue* value = values(); value != end; ++value)
            value->~ScriptValue();
        frame.runtime.leaveCall();
    }
    SmallCall(const SmallCall&) = delete;
    SmallCall& operator=(const SmallCall&) = delete;
    ScriptValue* values() { return std::launder(reinterpret_cast<ScriptValue*>(storage_)); }

    // The variables the procedure's by-reference parameters name, uninitialised until bound,
    // and a last place that a ByVal parameter's binding writes to, unread.
    ScriptValue* references[InlineReferences + 1];
    Frame frame;

private:
    alignas(ScriptValue) std::byte storage_[Capacity * sizeof(ScriptValue)];
    const int count_;
};

// A whole number read from a variable for a whole-number step with a constant: the number and
// whether it is an Integer (a Long otherwise). False when the variable holds another value or
// the undeclared name has become a global's.
Q_ALWAYS_INLINE bool wholeOfVariable(const VariableSlot& variable, Frame& frame, qint64& value,
                                     bool& integer) {
    const ScriptValue* stored = variable.find(frame);
    if (!stored)
        return false;
    const ScriptType type = stored->type();
    integer = type == ScriptType::Integer;
    if (integer)
        value = stored->integerValue();
    else if (type == ScriptType::Long)
        value = stored->longValue();
    else
        return false;
    return true;
}

// Makes `whole`, worked from a variable of the type `integer` tells, in `parameter`, still
// Empty, as the operator's node makes it: an Integer while both are Integers and the result
// fits one, a Long while it fits one. False, having made nothing, past the Long range.
Q_ALWAYS_INLINE bool makeWhole(qint64 whole, bool integer, bool constantLong,
                               ScriptValue* parameter) {
    if (integer && !constantLong && whole >= -32768 && whole <= 32767) {
        ::new (parameter) ScriptValue(ScriptValue::integer(qint16(whole)));
        return true;
    }
    if (whole < -2147483648LL || whole > 2147483647LL)
        return false;
    ::new (parameter) ScriptValue(ScriptValue::longInteger(qint32(whole)));
    return true;
}

} // namespace

// Binds the arguments by the plan into `locals`, a new frame's values whose parameter slots
// (1 to the parameters' count) hold nothing yet: each is made once, the argument's value made
// in it or, for a variable passed by reference, Empty. Should an argument raise an error, the
// slots not yet made are made Empty, so that the frame's end finds every slot made.
Q_ALWAYS_INLINE void NamedCallExpression::bindPlanned(Frame& caller, ScriptValue* locals,
                                                      ScriptValue** references) const {
    const PlannedArgument* argument = plan_.data();
    const PlannedArgument* const end = argument + plan_.size();
    try {
        for (; argument != end; ++argument) {
            ScriptValue* parameter = &locals[argument->slot];
            switch (argument->kind) {
            case PlannedArgument::Kind::Stored:
                ::new (parameter) ScriptValue(argument->expression->storedValue(caller));
                break;
            case PlannedArgument::Kind::InPlace:
                if (const ScriptValue* stored = argument->operation.variable.find(caller)) {
                    ::new (parameter) ScriptValue(*stored);
                    break;
                }
                ::new (parameter) ScriptValue(argument->expression->evaluate(caller));
                break;
            case PlannedArgument::Kind::WholeLinear: {
                // +, - and * of Long-range numbers stay far inside 64 bits.
                qint64 value = 0;
                bool integer = false;
                if (wholeOfVariable(argument->operation.variable, caller, value, integer) &&
                    makeWhole(value * argument->multiplier + argument->addend, integer,
                              argument->operation.constantLong, parameter))
                    break;
                ::new (parameter) ScriptValue(argument->expression->evaluate(caller));
                break;
            }
            case PlannedArgument::Kind::WholeWithConstant: {
                qint64 value = 0;
                bool integer = false;
                qint64 whole = 0;
                if (wholeOfVariable(argument->operation.variable, caller, value, integer) &&
                    wholeOperationOf(argument->operation.op, value, argument->operation.constant,
                                     whole) &&
                    makeWhole(whole, integer, argument->operation.constantLong, parameter))
                    break;
                [[fallthrough]];
            }
            case PlannedArgument::Kind::Evaluated:
                ::new (parameter) ScriptValue(argument->expression->evaluate(caller));
                break;
            case PlannedArgument::Kind::CallerLocal:
                ::new (parameter) ScriptValue();
                references[argument->referenceIndex] = &caller.locals[argument->callerIndex];
                continue;
            case PlannedArgument::Kind::CallerReference:
                ::new (parameter) ScriptValue();
                references[argument->referenceIndex] = caller.references[argument->callerIndex];
                continue;
            case PlannedArgument::Kind::Variable:
                if (ScriptValue* variable = argument->expression->variableInPlace(caller)) {
                    ::new (parameter) ScriptValue();
                    references[argument->referenceIndex] = variable;
                    continue;
                }
                if (ScriptValue* variable = argument->expression->reference(caller)) {
                    ::new (parameter) ScriptValue();
                    references[argument->referenceIndex] = variable;
                    continue;
                }
                ::new (parameter) ScriptValue(argument->expression->evaluate(caller));
                break;
            default:
                Q_UNREACHABLE(); // every kind is above: no bound to check at each argument
            }
            references[argument->valueReference] = parameter;
        }
    } catch (...) {
        for (; argument != end; ++argument)
            ::new (&locals[argument->slot]) ScriptValue();
        throw;
    }
}

// Binds the arguments by the plan and runs the body with `frame`, a new frame whose parameter
// slots hold nothing yet.
Q_ALWAYS_INLINE ScriptValue NamedCallExpression::runPlanned(Frame& caller, Frame& frame,
                                                            ScriptValue** references,
                                                            const Procedure& procedure) const {
    bindPlanned(caller, frame.locals, references);
    if (const Statement* only = plannedOnlyStatement_) {
        StatementBlock::runStatement(frame, frame.runtime, *only);
    } else {
        if (plannedLocalArrays_)
            makeLocalArrays(frame.runtime, procedure, frame.locals);
        procedure.body.run(frame);
    }
    return procedure.isFunction ? std::move(frame.locals[0]) : ScriptValue();
}

// A call of a procedure with more values than a small call holds: its values on the frame
// stack, which keeps them Empty while they are not in use.
ScriptValue NamedCallExpression::callPlannedLarge(Frame& caller, const Procedure& procedure) const {
    CallGuard call(caller.runtime);
    FrameValues values(caller.runtime.frames, procedure.slotCount);
    ScriptValue* references[InlineReferences + 1];
    Frame frame{caller.runtime, values.data(), references, false};
    return runPlanned(caller, frame, references, procedure);
}

Q_ALWAYS_INLINE ScriptValue NamedCallExpression::callPlanned(Frame& caller,
                                                             const Procedure& procedure) const {
    const int count = procedure.slotCount;
    if (count > SmallCall::Capacity) [[unlikely]]
        return callPlannedLarge(caller, procedure);
    SmallCall call(caller.runtime, count, plannedFirstLocal_);
    return runPlanned(caller, call.frame, call.references, procedure);
}

ScriptValue NamedCallExpression::evaluate(Frame& frame) const {
    // The call of a script's own procedure, the common case, is made here without a further
    // call, by the plan made when the call first met it.
    if (symbol_->kind == GlobalSymbol::Kind::Procedure) {
        const Procedure& procedure = *symbol_->procedure;
        if (procedure.serial == plannedSerial_)
            return callPlanned(frame, procedure);
        return planAndCall(frame, procedure);
    }
    return evaluateOther(frame);
}

ScriptValue NamedCallExpression::planAndCall(Frame& frame, const Procedure& procedure) const {
    if (procedure.serial != unplannedSerial_) {
        if (plan(procedure)) {
            plannedSerial_ = procedure.serial;
            return callPlanned(frame, procedure);
        }
        unplannedSerial_ = procedure.serial;
    }
    return callInline(frame, procedure, arguments_);
}

bool NamedCallExpression::plan(const Procedure& procedure) const {
    if (arguments_.size() != procedure.parameters.size() ||
        procedure.referenceCount > InlineReferences)
        return false;
    std::vector<PlannedArgument> planned;
    for (size_t i = 0; i < arguments_.size(); ++i) {
        const Argument& argument = arguments_[i];
        const Procedure::Parameter& parameter = procedure.parameters[i];
        // A small frame makes the parameters' slots by binding them, and the rest up front.
        if (parameter.slot != int(i) + 1)
            return false;
        PlannedArgument bound;
        bound.slot = parameter.slot;
        bound.referenceIndex = parameter.referenceIndex;
        bound.valueReference =
            parameter.referenceIndex >= 0 ? parameter.referenceIndex : InlineReferences;
        bound.expression = argument.expression.get();
        const bool byReference = parameter.referenceIndex >= 0 && !argument.byValue;
        if (byReference && argument.mayNameElement)
            return false; // an element is copied in and out, which the general path does
        const auto* local = dynamic_cast<const LocalExpression*>(bound.expression);
        const auto* reference = dynamic_cast<const ReferenceParameterExpression*>(bound.expression);
        // Only a name can be passed by reference: any other argument (a constant, arithmetic,
        // a call) is a value, which a by-reference parameter holds as a by-value one does.
        const bool namesVariable = local || reference ||
                                   dynamic_cast<const GlobalExpression*>(bound.expression) ||
                                   bound.expression->namesVariableInPlace();
        if (byReference && local) {
            bound.kind = PlannedArgument::Kind::CallerLocal;
            bound.callerIndex = local->slot();
        } else if (byReference && reference) {
            bound.kind = PlannedArgument::Kind::CallerReference;
            bound.callerIndex = reference->index();
        } else if (byReference && namesVariable) {
            bound.kind = PlannedArgument::Kind::Variable;
        } else if (bound.expression->alwaysStored()) {
            bound.kind = PlannedArgument::Kind::Stored;
        } else if (bound.expression->variableSlot(bound.operation.variable)) {
            bound.kind = PlannedArgument::Kind::InPlace;
        } else if (bound.expression->isWholeArithmetic() &&
                   bound.expression->variableWithWholeConstant(bound.operation)) {
            bound.kind = PlannedArgument::Kind::WholeWithConstant;
            // +, - and * are one multiply and add: the value times 1 or the constant, plus the
            // constant, its negation or 0.
            const Operator op = bound.operation.op;
            const qint64 constant = bound.operation.constant;
            if (op == Operator::Add || op == Operator::Subtract || op == Operator::Multiply) {
                bound.kind = PlannedArgument::Kind::WholeLinear;
                bound.multiplier = op == Operator::Multiply ? constant : 1;
                bound.addend = op == Operator::Add        ? constant
                               : op == Operator::Subtract ? -constant
                                                          : 0;
            }
        } else {
            bound.kind = PlannedArgument::Kind::Evaluated;
        }
        planned.push_back(bound);
    }
    plan_ = std::move(planned);
    plannedFirstLocal_ = int(procedure.parameters.size()) + 1;
    plannedLocalArrays_ = !procedure.localArrays.empty();
    plannedOnlyStatement_ = plannedLocalArrays_ ? nullptr : procedure.body.onlyStatement();
    return true;
}

ScriptValue NamedCallExpression::evaluateOther(Frame& frame) const {
    switch (symbol_->kind) {
    case GlobalSymbol::Kind::Procedure:
        return callProcedure(frame, *symbol_->procedure, arguments_);
    case GlobalSymbol::Kind::ObjectMember:
        return invokeWithArguments(frame, *symbol_->object, symbol_->member, arguments_);
    case GlobalSymbol::Kind::Variable:
    case GlobalSymbol::Kind::Constant:
    case GlobalSymbol::Kind::Object:
        if (arguments_.empty() && !asStatement_)
            return symbol_->value;
        if (arguments_.empty() || !symbol_->value.isArray())
            throw ScriptError(ScriptErrorNumber::TypeMismatch, symbol_->name);
        return elementOf(symbol_->value, indexesOf(frame, arguments_));
    case GlobalSymbol::Kind::Unused:
        break;
    }
    if (slot_ >= 0 && frame.locals[slot_].isArray() && !arguments_.empty()) {
        const ScriptValue& array = frame.locals[slot_];
        // A list's element at a whole-number index read without evaluating (answers(i Mod 6)):
        // found at once, as nothing was evaluated that could change the list.
        if (arguments_.size() == 1) {
            const TypedWhole index = arguments_.front().expression->wholeNumberTyped(frame);
            if (index.found) {
                ScriptValue scratch;
                if (const ScriptValue* element =
                        array.arrayValue()->find(qint32(index.value), scratch))
                    return *element;
            }
        }
        return elementOf(array, indexesOf(frame, arguments_));
    }
    throw ScriptError(ScriptErrorNumber::SubOrFunctionNotDefined, symbol_->name);
}

void NamedCallExpression::assign(Frame& frame, ScriptValue value) const {
    ScriptValue* array = arrayVariable(frame);
    if (!array)
        throw ScriptError(ScriptErrorNumber::IllegalAssignment, symbol_->name);
    storeElement(*array, indexesOf(frame, arguments_), std::move(value));
}

bool NamedCallExpression::element(Frame& frame, ElementReference& out) const {
    ScriptValue* array = arrayVariable(frame);
    if (!array || !array->isArray() || arguments_.empty())
        return false;
    out.array = array;
    out.indexes = indexesOf(frame, arguments_);
    return true;
}

std::pair<std::shared_ptr<ScriptObject>, int> MemberExpression::resolve(Frame& frame) const {
    const ScriptValue object = object_->evaluate(frame);
    if (!object.isObject())
        throw ScriptError(ScriptErrorNumber::ObjectRequired);
    std::shared_ptr<ScriptObject> target = object.objectValue();
    if (!target)
        throw ScriptError(ScriptErrorNumber::ObjectRequired);
    const QStringList members = target->memberNames();
    int member = -1;
    for (int i = 0; i < members.size() && member < 0; ++i) {
        if (members[i].compare(name_, Qt::CaseInsensitive) == 0)
            member = i;
    }
    if (member < 0)
        throw ScriptError(ScriptErrorNumber::ObjectDoesNotSupport, name_);
    return {target, member};
}

ScriptValue MemberExpression::evaluate(Frame& frame) const {
    // Held here: an object a host method just made may have no other owner.
    const auto [object, member] = resolve(frame);
    QVarLengthArray<ScriptValue, 4> values;
    for (const ExpressionPtr& argument : arguments_)
        values.append(argument->evaluate(frame));
    return invokeObject(*object, member,
                        std::span<const ScriptValue>(values.data(), values.size()));
}

void MemberExpression::assign(Frame& frame, ScriptValue value) const {
    if (!arguments_.empty())
        throw ScriptError(ScriptErrorNumber::WrongNumberOfArguments, name_);
    const auto [object, member] = resolve(frame);
    try {
        object->setProperty(member, value);
    } catch (const ScriptError&) {
        throw;
    } catch (const Error& error) {
        throw ScriptError(error.number(), error.description());
    }
}

ScriptValue ErrExpression::evaluate(Frame& frame) const {
    ErrState& err = frame.runtime.err;
    switch (member_) {
    case Member::Number:
        return ScriptValue::longInteger(err.number);
    case Member::Description:
        return ScriptValue::text(err.description);
    case Member::Source:
        return ScriptValue::text(err.source);
    case Member::Clear:
        err.clear();
        return {};
    case Member::Raise:
        break;
    }
    // Any number from 1 to 65535 is raised as it is, and negative ones too, as programs use
    // them for errors of their own; 0 and larger numbers make the call itself invalid.
    const qint32 number = longOf(arguments_.at(0)->evaluate(frame));
    if (number == 0 || number > 65535)
        throw ScriptError(ScriptErrorNumber::InvalidProcedureCall);
    QString description = scriptErrorDescription(number);
    if (arguments_.size() >= 3)
        description = textOf(arguments_[2]->evaluate(frame));
    else if (description == Error::standardDescription(-1))
        description = QStringLiteral("Unknown runtime error");
    throw ScriptError(number, description);
}

void ErrExpression::assign(Frame& frame, ScriptValue value) const {
    ErrState& err = frame.runtime.err;
    switch (member_) {
    case Member::Number:
        err.number = longOf(value);
        return;
    case Member::Description:
        err.description = textOf(value);
        return;
    case Member::Source:
        err.source = textOf(value);
        return;
    default:
        throw ScriptError(ScriptErrorNumber::IllegalAssignment);
    }
}

} // namespace vb::script
