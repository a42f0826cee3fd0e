// Runs the compiled tree: expressions, statements, procedure calls and the error handling
// of On Error Resume Next.
#include "evaluator.h"

#include "builtins.h"
#include "conversions.h"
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

namespace {

using Indexes = QVarLengthArray<qint32, 4>;

// An index, rounded to a whole number.
qint32 indexValue(const ScriptValue& value) {
    return isWholeType(value.type()) ? qint32(wholeValue(value)) : longOf(value);
}

Indexes indexesOf(Frame& frame, const std::vector<ExpressionPtr>& expressions) {
    Indexes indexes;
    for (const ExpressionPtr& expression : expressions)
        indexes.append(indexValue(expression->evaluate(frame)));
    return indexes;
}

Indexes indexesOf(Frame& frame, const std::vector<Argument>& arguments) {
    Indexes indexes;
    for (const Argument& argument : arguments)
        indexes.append(indexValue(argument.expression->evaluate(frame)));
    return indexes;
}

ScriptValue elementOf(const ScriptValue& array, const Indexes& indexes) {
    if (!array.isArray())
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    return array.arrayValue()->at(indexes);
}

void storeElement(ScriptValue& array, const Indexes& indexes, ScriptValue value) {
    if (!array.isArray())
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    array.mutableArray().store(indexes, std::move(value));
}

// Calls an object's member; errors the host raises become the script's own errors.
ScriptValue invokeObject(ScriptObject& object, int member, std::span<const ScriptValue> arguments) {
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

ScriptValue invokeWithArguments(Frame& frame, ScriptObject& object, int member,
                                const std::vector<Argument>& arguments) {
    QVarLengthArray<ScriptValue, 4> values;
    for (const Argument& argument : arguments)
        values.append(argument.expression->evaluate(frame));
    return invokeObject(object, member, std::span<const ScriptValue>(values.data(), values.size()));
}

ScriptValue callCurrentDefinition(Frame& frame, const GlobalSymbol& symbol) {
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
bool compared(Number a, Number b) {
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

// Two texts compared by the operator, code unit by code unit, as the general comparison
// orders them.
template <Operator op>
Q_ALWAYS_INLINE bool comparedTexts(QStringView a, QStringView b) {
    if constexpr (op == Operator::Equal)
        return sameText(a, b);
    else if constexpr (op == Operator::NotEqual)
        return !sameText(a, b);
    else
        return compared<op>(qint64(a.compare(b, Qt::CaseSensitive)), qint64(0));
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
bool truthOf(const ScriptValue& value) {
    return value.type() == ScriptType::Boolean ? value.booleanValue() : booleanOf(value);
}

} // namespace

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
                        std::unique_ptr<std::vector<CopyBack>>& copyBacks) {
    if (parameter.referenceIndex >= 0 && !argument.byValue && argument.mayNameElement) {
        ElementReference element;
        if (argument.expression->element(caller, element)) {
            locals[parameter.slot] = element.array->arrayValue()->at(element.indexes);
            references[parameter.referenceIndex] = &locals[parameter.slot];
            if (!copyBacks)
                copyBacks = std::make_unique<std::vector<CopyBack>>();
            copyBacks->push_back({std::move(element), parameter.slot});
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
    std::unique_ptr<std::vector<CopyBack>> copyBacks; // made only for an element argument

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
    if (copyBacks) {
        for (CopyBack& copy : *copyBacks) {
            if (copy.element.array->isArray())
                storeElement(*copy.element.array, copy.element.indexes, locals[copy.slot]);
        }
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

void Procedure::findChosenResult() {
    chosenResult = {};
    if (!isFunction || body.statements.size() != 1)
        return;
    const auto* choice = dynamic_cast<const IfStatement*>(body.statements.front().get());
    if (!choice || choice->branches().size() != 1)
        return;
    // The branch's statement when it is the one assignment of the result, else null.
    const auto resultAssignment = [](const StatementBlock& block) -> const AssignLocalStatement* {
        if (block.statements.size() != 1)
            return nullptr;
        const auto* assignment =
            dynamic_cast<const AssignLocalStatement*>(block.statements.front().get());
        return assignment && assignment->slot() == 0 ? assignment : nullptr;
    };
    const AssignLocalStatement* whenTrue = resultAssignment(choice->branches().front().body);
    const AssignLocalStatement* whenFalse = resultAssignment(choice->otherwise());
    if (!whenTrue || !whenFalse)
        return;
    chosenResult = {choice,    choice->branches().front().condition.get(),
                    whenTrue,  &whenTrue->assignedValue(),
                    whenFalse, &whenFalse->assignedValue()};
}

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

// --- Names --------------------------------------------------------------------------------

// Kept out of line, so that reading a variable in place stays small where it is inlined.
const ScriptValue* Expression::elementInPlace(Frame& frame) const {
    if (storage_ == Storage::LocalTableElement)
        return tableElementInPlace(frame);
    const ScriptValue& array = frame.locals[storageIndex_];
    qint64 index = 0;
    if (!array.isArray() || !elementIndexInPlace(frame, index))
        return nullptr;
    return array.arrayValue()->find(index, elementScratch_);
}

// Kept apart, so that a list's element is found with no more work than before.
const ScriptValue* Expression::tableElementInPlace(Frame& frame) const {
    const ScriptValue& table = frame.locals[storageIndex_];
    qint64 first = 0;
    qint64 second = 0;
    if (!table.isArray() || !indexVariable_->storedWholeNumber(frame, first) ||
        !secondIndexVariable_->storedWholeNumber(frame, second))
        return nullptr;
    return table.arrayValue()->find(first + indexOffset_, second + secondIndexOffset_,
                                    elementScratch_);
}

bool Expression::tableIndexesReadInPlace() const {
    return indexVariable_->readsInPlace() && secondIndexVariable_->readsInPlace();
}

bool Expression::truth(Frame& frame) const {
    if (const ScriptValue* stored = inPlace(frame))
        return truthOf(*stored);
    return truthOf(evaluate(frame));
}

ScriptValue& Expression::variable(Frame&) const {
    throw ScriptError(ScriptErrorNumber::IllegalAssignment);
}

void Expression::assign(Frame& frame, ScriptValue value) const {
    variable(frame) = std::move(value);
}

void GlobalExpression::defineIfUnused() const {
    if (symbol_->kind != GlobalSymbol::Kind::Unused)
        return;
    if (explicit_)
        throw ScriptError(ScriptErrorNumber::VariableUndefined, symbol_->name);
    symbol_->kind = GlobalSymbol::Kind::Variable;
}

ScriptValue GlobalExpression::evaluate(Frame& frame) const {
    if (symbol_->kind == GlobalSymbol::Kind::Unused) {
        if (explicit_)
            throw ScriptError(ScriptErrorNumber::VariableUndefined, symbol_->name);
        return {};
    }
    return callCurrentDefinition(frame, *symbol_);
}

ScriptValue* GlobalExpression::reference(Frame&) const {
    defineIfUnused();
    return symbol_->kind == GlobalSymbol::Kind::Variable ? &symbol_->value : nullptr;
}

ScriptValue& GlobalExpression::variable(Frame&) const {
    defineIfUnused();
    if (symbol_->kind != GlobalSymbol::Kind::Variable)
        throw ScriptError(ScriptErrorNumber::IllegalAssignment, symbol_->name);
    return symbol_->value;
}

ScriptValue LateExpression::evaluate(Frame& frame) const {
    if (symbol_->kind == GlobalSymbol::Kind::Unused && slot_ >= 0)
        return frame.locals[slot_];
    return GlobalExpression::evaluate(frame);
}

ScriptValue* LateExpression::reference(Frame& frame) const {
    if (symbol_->kind == GlobalSymbol::Kind::Unused && slot_ >= 0)
        return &frame.locals[slot_];
    return GlobalExpression::reference(frame);
}

ScriptValue& LateExpression::variable(Frame& frame) const {
    if (symbol_->kind == GlobalSymbol::Kind::Unused && slot_ >= 0)
        return frame.locals[slot_];
    return GlobalExpression::variable(frame);
}

ScriptValue NotCallableExpression::evaluate(Frame&) const {
    throw ScriptError(ScriptErrorNumber::TypeMismatch, name_);
}

ScriptValue WrongArgumentCountExpression::evaluate(Frame&) const {
    // The language names the procedure of a script, not a built-in it brings.
    throw ScriptError(ScriptErrorNumber::WrongNumberOfArguments);
}

ScriptValue MisusedBuiltinExpression::evaluate(Frame& frame) const {
    if (thrownAwayCall_) {
        thrownAwayCall_->evaluate(frame);
        throw ScriptError(ScriptErrorNumber::UnsupportedType);
    }
    throw ScriptError(ScriptErrorNumber::TypeMismatch, name_);
}

// --- Elements and calls -------------------------------------------------------------------

namespace {

// An index that is a variable plus a constant of the Long range.
bool variableIndex(const Expression& index, const Expression*& variable, qint32& offset) {
    qint64 whole = 0;
    if (!index.variablePlusConstant(variable, whole) || whole < -2147483648LL ||
        whole > 2147483647LL)
        return false;
    offset = qint32(whole);
    return true;
}

} // namespace

IndexExpression::IndexExpression(SourceLocation location, ExpressionPtr base,
                                 std::vector<ExpressionPtr> indexes, int localSlot)
    : Expression(location)
    , base_(std::move(base))
    , indexes_(std::move(indexes)) {
    const Expression* first = nullptr;
    const Expression* second = nullptr;
    qint32 firstOffset = 0;
    qint32 secondOffset = 0;
    if (localSlot >= 0 && indexes_.size() == 2 && variableIndex(*indexes_[0], first, firstOffset) &&
        variableIndex(*indexes_[1], second, secondOffset))
        tableElementStoredAt(localSlot, first, firstOffset, second, secondOffset);
}

ScriptValue* IndexExpression::tableInPlace(Frame& frame, qint64& first, qint64& second) const {
    if (indexes_.size() != 2)
        return nullptr;
    // An index is most often a variable, read here; i + 1 and the like by their own nodes.
    const auto index = [&frame](const Expression& expression, qint64& result) {
        if (const TypedWhole stored = expression.storedWholeNumberTyped(frame); stored.found) {
            result = stored.value;
            return true;
        }
        return expression.wholeNumberInPlace(frame, result);
    };
    ScriptValue* variable = base_->variableInPlace(frame);
    if (!variable || !variable->isArray() || !index(*indexes_[0], first) ||
        !index(*indexes_[1], second))
        return nullptr;
    return variable;
}

ScriptValue IndexExpression::evaluate(Frame& frame) const {
    qint64 first = 0;
    qint64 second = 0;
    if (const ScriptValue* table = tableInPlace(frame, first, second)) {
        ScriptValue scratch;
        if (const ScriptValue* element = table->arrayValue()->find(first, second, scratch))
            return *element;
    }
    if (indexes_.size() == 1) {
        if (const ScriptValue* variable = base_->reference(frame)) {
            const qint32 index = indexValue(indexes_[0]->evaluate(frame));
            if (!variable->isArray())
                throw ScriptError(ScriptErrorNumber::TypeMismatch);
            return variable->arrayValue()->at(index);
        }
    }
    if (const ScriptValue* variable = base_->reference(frame)) {
        const Indexes indexes = indexesOf(frame, indexes_);
        return elementOf(*variable, indexes);
    }
    const ScriptValue value = base_->evaluate(frame);
    return elementOf(value, indexesOf(frame, indexes_));
}

void IndexExpression::assign(Frame& frame, ScriptValue value) const {
    qint64 first = 0;
    qint64 second = 0;
    if (ScriptValue* table = value.isArray() ? nullptr : tableInPlace(frame, first, second)) {
        // Unsharing the array first is what the general path's store does too.
        if (table->mutableArray().storeIfFound(first, second, value))
            return;
    }
    ScriptValue* variable = base_->reference(frame);
    if (!variable)
        throw ScriptError(ScriptErrorNumber::IllegalAssignment);
    if (indexes_.size() == 1) {
        const qint32 index = indexValue(indexes_[0]->evaluate(frame));
        if (!variable->isArray())
            throw ScriptError(ScriptErrorNumber::TypeMismatch);
        variable->mutableArray().store(index, std::move(value));
        return;
    }
    storeElement(*variable, indexesOf(frame, indexes_), std::move(value));
}

bool IndexExpression::element(Frame& frame, ElementReference& out) const {
    ScriptValue* variable = base_->reference(frame);
    if (!variable || !variable->isArray())
        return false;
    out.array = variable;
    out.indexes = indexesOf(frame, indexes_);
    return true;
}

qint32 LocalElementExpression::indexOf(Frame& frame) const {
    if (qint64 index = 0;
        elementIndexInPlace(frame, index) && index >= -2147483648LL && index <= 2147483647LL)
        return qint32(index);
    qint64 whole = 0;
    if (index_->wholeNumberInPlace(frame, whole))
        return qint32(whole);
    return indexValue(index_->value(frame));
}

ScriptValue LocalElementExpression::evaluate(Frame& frame) const {
    if (const ScriptValue* element = inPlace(frame))
        return *element;
    const qint32 index = indexOf(frame);
    const ScriptValue& array = frame.locals[slot_];
    if (!array.isArray())
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    return array.arrayValue()->at(index);
}

void LocalElementExpression::assign(Frame& frame, ScriptValue value) const {
    const qint32 index = indexOf(frame);
    ScriptValue& array = frame.locals[slot_];
    if (!array.isArray())
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    array.mutableArray().store(index, std::move(value));
}

bool LocalElementExpression::storeInPlace(Frame& frame, const Expression& value) const {
    const ScriptValue* stored = value.inPlace(frame);
    qint64 index = 0;
    if (!stored || stored->isArray() || !elementIndexInPlace(frame, index))
        return false;
    ScriptValue& array = frame.locals[slot_];
    if (!array.isArray())
        return false;
    // Unsharing first is what the general path does too; should it copy the array, `stored`
    // still points into the copy the other holder keeps.
    return array.mutableArray().storeIfFound(index, *stored);
}

bool LocalElementExpression::element(Frame& frame, ElementReference& out) const {
    if (!frame.locals[slot_].isArray())
        return false;
    out.indexes = {indexValue(index_->evaluate(frame))};
    out.array = &frame.locals[slot_];
    return true;
}

ScriptValue* NamedCallExpression::arrayVariable(Frame& frame) const {
    if (symbol_->kind == GlobalSymbol::Kind::Variable)
        return &symbol_->value;
    if (symbol_->kind == GlobalSymbol::Kind::Unused && slot_ >= 0)
        return &frame.locals[slot_];
    return nullptr;
}

namespace {

// The values of a call of a procedure with few of them, kept on the C++ stack: made Empty when
// the call begins and released when it ends, with no frame-stack block to find or to leave.
// Their bound is the stack guard's: a call's C++ frame lies below the limit it checks.
class SmallFrame {
public:
    static constexpr int Capacity = 6;
    explicit SmallFrame(int count)
        : count_(count) {
        for (int i = 0; i < count; ++i)
            ::new (&storage_[i * sizeof(ScriptValue)]) ScriptValue();
    }
    ~SmallFrame() {
        ScriptValue* values = data();
        for (int i = 0; i < count_; ++i)
            values[i].~ScriptValue();
    }
    SmallFrame(const SmallFrame&) = delete;
    SmallFrame& operator=(const SmallFrame&) = delete;
    ScriptValue* data() { return std::launder(reinterpret_cast<ScriptValue*>(storage_)); }

private:
    alignas(ScriptValue) std::byte storage_[Capacity * sizeof(ScriptValue)];
    const int count_;
};

} // namespace

namespace {

// The result of a Function whose body only chooses it (see Procedure::ChosenResult), in a new
// frame where the result is still Empty: the If and the assignment are counted and report an
// error with their own lines as their blocks would, and On Error is never in force there.
Q_ALWAYS_INLINE ScriptValue chosenResult(Frame& frame, const Procedure::ChosenResult& chosen) {
    Runtime& runtime = frame.runtime;
    bool first = false;
    try {
        runtime.tick();
        first = chosen.condition->truth(frame);
    } catch (ScriptError& error) {
        if (!error.hasLocation())
            error.setLocation(chosen.choice->location.line, chosen.choice->location.column);
        throw;
    }
    const Expression& value = first ? *chosen.trueValue : *chosen.falseValue;
    try {
        runtime.tick();
        if (const ScriptValue* stored = value.inPlace(frame))
            return *stored;
        return value.evaluate(frame);
    } catch (ScriptError& error) {
        const Statement& assignment = first ? *chosen.whenTrue : *chosen.whenFalse;
        if (!error.hasLocation())
            error.setLocation(assignment.location.line, assignment.location.column);
        throw;
    }
}

} // namespace

// Binds the arguments by the plan and runs the body in `locals`, a new frame's values, all
// Empty: a value is made in its parameter's slot, with nothing there to release first.
template <typename Values>
Q_ALWAYS_INLINE ScriptValue NamedCallExpression::runPlanned(Frame& caller,
                                                            const Procedure& procedure,
                                                            Values& values) const {
    Runtime& runtime = caller.runtime;
    ScriptValue* locals = values.data();
    ScriptValue* references[InlineReferences];
    for (const PlannedArgument& argument : plan_) {
        ScriptValue* parameter = &locals[argument.slot];
        switch (argument.kind) {
        case PlannedArgument::Kind::Stored:
            *parameter = argument.expression->storedValue(caller);
            break;
        case PlannedArgument::Kind::StoredPlusWhole:
            // The sum as the operator makes it of two whole numbers: an Integer while both
            // are Integers and it fits, a Long while it fits, a Double past that.
            if (const ScriptValue& stored = argument.variable->storedValue(caller);
                isWholeType(stored.type())) {
                ::new (parameter) ScriptValue(
                    wholeNumber(wholeValue(stored) + argument.offset,
                                stored.type() == ScriptType::Long || argument.offsetLong));
                break;
            }
            [[fallthrough]];
        case PlannedArgument::Kind::Evaluated:
            // Made in the slot; should the argument raise an error, the slot is made Empty
            // again for the frame's end.
            try {
                ::new (parameter) ScriptValue(argument.expression->evaluate(caller));
            } catch (...) {
                ::new (parameter) ScriptValue();
                throw;
            }
            break;
        case PlannedArgument::Kind::StoredDividedByWhole:
            // The quotient as the operator makes it of two whole numbers, while the variable
            // is found in place and holds one and the quotient fits.
            if (const ScriptValue* stored = argument.variable->inPlace(caller);
                stored && isWholeType(stored->type()) &&
                wholeResult<Operator::IntegerDivide>(
                    wholeValue(*stored), argument.offset,
                    stored->type() == ScriptType::Long || argument.offsetLong, *parameter))
                break;
            try {
                ::new (parameter) ScriptValue(argument.expression->evaluate(caller));
            } catch (...) {
                ::new (parameter) ScriptValue();
                throw;
            }
            break;
        case PlannedArgument::Kind::CallerLocal:
            references[argument.referenceIndex] = &caller.locals[argument.callerIndex];
            continue;
        case PlannedArgument::Kind::CallerReference:
            references[argument.referenceIndex] = caller.references[argument.callerIndex];
            continue;
        case PlannedArgument::Kind::Variable:
            if (ScriptValue* variable = argument.expression->variableInPlace(caller)) {
                references[argument.referenceIndex] = variable;
                continue;
            }
            if (ScriptValue* variable = argument.expression->reference(caller)) {
                references[argument.referenceIndex] = variable;
                continue;
            }
            *parameter = argument.expression->evaluate(caller);
            break;
        }
        if (argument.referenceIndex >= 0)
            references[argument.referenceIndex] = parameter;
    }
    if (!procedure.localArrays.empty())
        makeLocalArrays(runtime, procedure, locals);
    Frame frame{runtime, locals, references, false};
    if (procedure.chosenResult.condition)
        return chosenResult(frame, procedure.chosenResult);
    procedure.body.run(frame);
    return procedure.isFunction ? std::move(locals[0]) : ScriptValue();
}

Q_ALWAYS_INLINE ScriptValue NamedCallExpression::callPlanned(Frame& caller,
                                                             const Procedure& procedure) const {
    CallGuard call(caller.runtime);
    if (procedure.slotCount <= SmallFrame::Capacity) {
        SmallFrame values(procedure.slotCount);
        return runPlanned(caller, procedure, values);
    }
    FrameValues values(caller.runtime.frames, procedure.slotCount);
    return runPlanned(caller, procedure, values);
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

void NamedCallExpression::planWholeOffset(PlannedArgument& bound) {
    const auto* sum = dynamic_cast<const BinaryExpression*>(bound.expression);
    if (sum && sum->binaryOperator() == Operator::IntegerDivide) {
        const Expression& variable = sum->leftOperand();
        const ScriptValue* divisor = sum->rightOperand().constantValue();
        // A division by zero is the operator's to report.
        if (!variable.namesVariableInPlace() || !divisor || !isWholeType(divisor->type()) ||
            wholeValue(*divisor) == 0)
            return;
        bound.kind = PlannedArgument::Kind::StoredDividedByWhole;
        bound.variable = &variable;
        bound.offset = wholeValue(*divisor);
        bound.offsetLong = divisor->type() == ScriptType::Long;
        return;
    }
    if (!sum ||
        (sum->binaryOperator() != Operator::Add && sum->binaryOperator() != Operator::Subtract))
        return;
    const Expression& variable = sum->leftOperand();
    const ScriptValue* constant = sum->rightOperand().constantValue();
    if (!variable.alwaysStored() || variable.constantValue() || !constant ||
        !isWholeType(constant->type()))
        return;
    bound.kind = PlannedArgument::Kind::StoredPlusWhole;
    bound.variable = &variable;
    bound.offset =
        sum->binaryOperator() == Operator::Add ? wholeValue(*constant) : -wholeValue(*constant);
    bound.offsetLong = constant->type() == ScriptType::Long;
}

bool NamedCallExpression::plan(const Procedure& procedure) const {
    if (arguments_.size() != procedure.parameters.size() ||
        procedure.referenceCount > InlineReferences)
        return false;
    std::vector<PlannedArgument> planned;
    for (size_t i = 0; i < arguments_.size(); ++i) {
        const Argument& argument = arguments_[i];
        const Procedure::Parameter& parameter = procedure.parameters[i];
        PlannedArgument bound;
        bound.slot = parameter.slot;
        bound.referenceIndex = parameter.referenceIndex;
        bound.expression = argument.expression.get();
        const bool byReference = parameter.referenceIndex >= 0 && !argument.byValue;
        if (byReference && argument.mayNameElement)
            return false; // an element is copied in and out, which the general path does
        const auto* local = dynamic_cast<const LocalExpression*>(bound.expression);
        const auto* reference = dynamic_cast<const ReferenceParameterExpression*>(bound.expression);
        if (byReference && local) {
            bound.kind = PlannedArgument::Kind::CallerLocal;
            bound.callerIndex = local->slot();
        } else if (byReference && reference) {
            bound.kind = PlannedArgument::Kind::CallerReference;
            bound.callerIndex = reference->index();
        } else if (byReference) {
            bound.kind = PlannedArgument::Kind::Variable;
        } else if (bound.expression->alwaysStored()) {
            bound.kind = PlannedArgument::Kind::Stored;
        } else {
            bound.kind = PlannedArgument::Kind::Evaluated;
            planWholeOffset(bound);
        }
        planned.push_back(bound);
    }
    plan_ = std::move(planned);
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

const Expression* BuiltinCallExpression::textConversionArgument() const {
    return arguments_.size() == 1 && isTextConversion(*builtin_) ? arguments_.front().get()
                                                                 : nullptr;
}

const Expression* BuiltinCallExpression::characterCodeArgument() const {
    return arguments_.size() == 1 && isCharacterOfCode(*builtin_) ? arguments_.front().get()
                                                                  : nullptr;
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
    }
    if (!arguments_.empty() && arguments_.size() <= 3) {
        if (isCharacterScan(*builtin_))
            cut_ = TextCut::Middle;
        else if (arguments_.size() == 2 && isTextCut(*builtin_, true))
            cut_ = TextCut::Left;
        else if (arguments_.size() == 2 && isTextCut(*builtin_, false))
            cut_ = TextCut::Right;
    }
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

bool BuiltinCallExpression::countInPlace(Frame& frame, size_t index, qint64 lowest,
                                         qint64& count) const {
    if (index + 1 == arguments_.size() && index > 0 && constantCount_ >= 0) {
        count = constantCount_;
        return count >= lowest;
    }
    const TypedWhole whole = arguments_[index]->wholeNumberTyped(frame);
    if (!whole.found || whole.value < lowest)
        return false;
    count = whole.value;
    return true;
}

bool BuiltinCallExpression::textInPlace(Frame& frame, QStringView& text) const {
    if (cut_ == TextCut::None)
        return Expression::textInPlace(frame, text);
    // Reading the numbers changes nothing, so the text found first is still the one to cut.
    QStringView whole;
    if (!arguments_.front()->textInPlace(frame, whole))
        return false;
    qint64 count = 0;
    switch (cut_) {
    case TextCut::Trim:
        text = withoutSpaces(whole, trimLeft_, trimRight_);
        return true;
    case TextCut::Left:
        if (!countInPlace(frame, 1, 0, count))
            return false;
        text = whole.first(std::min<qint64>(count, whole.size()));
        return true;
    case TextCut::Right:
        if (!countInPlace(frame, 1, 0, count))
            return false;
        text = whole.last(std::min<qint64>(count, whole.size()));
        return true;
    case TextCut::Middle: {
        qint64 start = 0;
        count = std::numeric_limits<qint64>::max();
        if (!countInPlace(frame, 1, 1, start) ||
            (arguments_.size() > 2 && !countInPlace(frame, 2, 0, count)))
            return false;
        if (start > whole.size()) {
            text = QStringView();
            return true;
        }
        text = whole.sliced(start - 1, std::min<qint64>(count, whole.size() - (start - 1)));
        return true;
    }
    case TextCut::None:
        break;
    }
    return false;
}

bool BuiltinCallExpression::numberFunction(double (*&function)(double), bool& nonNegative,
                                           const Expression*& argument) const {
    // The functions as the built-ins work them: of the number of their argument, a Double,
    // Overflow (6) past the Double range; Sqr of a negative number is error 5.
    static const struct {
        const char* name;
        double (*function)(double);
        bool nonNegative;
    } functions[] = {
        {"Sqr", [](double x) { return std::sqrt(x); }, true},
        {"Sin", [](double x) { return std::sin(x); }, false},
        {"Cos", [](double x) { return std::cos(x); }, false},
        {"Tan", [](double x) { return std::tan(x); }, false},
        {"Atn", [](double x) { return std::atan(x); }, false},
        {"Exp", [](double x) { return std::exp(x); }, false},
    };
    if (arguments_.size() != 1)
        return false;
    for (const auto& candidate : functions) {
        if (std::strcmp(builtin_->name, candidate.name) == 0) {
            function = candidate.function;
            nonNegative = candidate.nonNegative;
            argument = arguments_.front().get();
            return true;
        }
    }
    return false;
}

ScriptValue BuiltinCallExpression::evaluate(Frame& frame) const {
    // A part of a text (Mid(t, i, 1) in a scan) is made from where it lies, without the
    // general call; a single character is made without allocating.
    if (QStringView part; cut_ != TextCut::None && textInPlace(frame, part))
        return ScriptValue::textPart(part);
    // Most calls in a loop have one argument (Len(s), UCase(t), Chr(n)): read where it is
    // stored, or evaluated here, with nothing to set up for more.
    if (arguments_.size() == 1) {
        const Expression& argument = *arguments_.front();
        if (const ScriptValue* stored = argument.inPlace(frame))
            return builtin_->function(frame.runtime, BuiltinArguments(&stored, 1));
        const ScriptValue value = argument.evaluate(frame);
        const ScriptValue* evaluated = &value;
        return builtin_->function(frame.runtime, BuiltinArguments(&evaluated, 1));
    }
    // Each argument is read where it is stored (Len(s), Mid(t, i, 1)) unless a later argument
    // has to be evaluated: that could assign to the variable, so an earlier one is copied
    // first, as the language passes it.
    const size_t count = arguments_.size();
    size_t firstInPlace = 0;
    for (size_t i = count; i > 0; --i) {
        if (!arguments_[i - 1]->readsInPlace()) {
            firstInPlace = i - 1;
            break;
        }
    }
    const auto call = [&](ScriptValue* evaluated, const ScriptValue** values) {
        for (size_t i = 0; i < count; ++i) {
            const Expression& argument = *arguments_[i];
            const ScriptValue* stored = argument.inPlace(frame);
            if (stored && i >= firstInPlace) {
                values[i] = stored;
                continue;
            }
            evaluated[i] = stored ? *stored : argument.evaluate(frame);
            values[i] = &evaluated[i];
        }
        return builtin_->function(frame.runtime, BuiltinArguments(values, count));
    };
    // A few arguments (Mid, InStr) are held on the stack as they are.
    constexpr size_t Few = 4;
    if (count <= Few) {
        ScriptValue evaluated[Few];
        const ScriptValue* values[Few];
        return call(evaluated, values);
    }
    QVarLengthArray<ScriptValue, Few> evaluated(static_cast<qsizetype>(count));
    QVarLengthArray<const ScriptValue*, Few> values(static_cast<qsizetype>(count));
    return call(evaluated.data(), values.data());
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
    // Fewer operators and functions are worked as quickly by their own nodes.
    constexpr int fewestOperators = 4;
    int operators = 0;
    for (const Step& step : steps_)
        operators += step.kind >= Kind::Operate ? 1 : 0;
    if (operators < fewestOperators)
        return false;
    const Step& last = steps_.back(); // an operator's or a function's
    mayGiveDouble_ = last.kind == Kind::Function || last.op == Operator::Add ||
                     last.op == Operator::Subtract || last.op == Operator::Multiply ||
                     last.op == Operator::Divide;
    return true;
}

// Adds the steps of `op` on `left` and `right`, whose value lies `depth` values deep on the
// stack.
bool ArithmeticFormula::addOperation(Operator op, const Expression& left, const Expression& right,
                                     int depth) {
    Step step;
    step.op = op;
    reals_ = reals_ || op == Operator::Divide;
    const ScriptValue* constant = right.constantValue();
    const bool wholeConstant = constant && isWholeType(constant->type());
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
    double (*function)(double) = nullptr;
    const Expression* argument = nullptr;
    if (const auto* call = dynamic_cast<const BuiltinCallExpression*>(&expression);
        call && call->numberFunction(function, step.nonNegative, argument)) {
        if (!add(*argument, depth))
            return false;
        step.kind = Kind::Function;
        step.function = function;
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
        }
        if constexpr (reals) {
            if (isDouble[top] || (!withConstant && isDouble[top - 1]) ||
                step.op == Operator::Divide) {
                // + - * and / of a Double and a number give a Double, and / of any numbers;
                // Mod and \ round their operands, which the tree does.
                if (step.op == Operator::Modulo || step.op == Operator::IntegerDivide)
                    return false;
                const int at = withConstant ? top : top - 1;
                const double x = isDouble[at] ? doubles[at] : double(wholes[at]);
                const double y = withConstant    ? double(step.constant)
                                 : isDouble[top] ? doubles[top]
                                                 : double(wholes[top]);
                if (step.op == Operator::Divide && y == 0)
                    return false; // division by zero, the tree's to report
                const double value = step.op == Operator::Add        ? x + y
                                     : step.op == Operator::Subtract ? x - y
                                     : step.op == Operator::Multiply ? x * y
                                                                     : x / y;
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
        switch (step.op) {
        case Operator::Add:
            value = a + b;
            break;
        case Operator::Subtract:
            value = a - b;
            break;
        case Operator::Multiply:
            value = a * b;
            break;
        case Operator::Modulo:
            if (!wholeOperation<Operator::Modulo>(a, b, value))
                return false;
            break;
        default: // \ (/ is worked on Doubles above)
            if (!wholeOperation<Operator::IntegerDivide>(a, b, value))
                return false;
            break;
        }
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

// Out of line, so that the nodes and statements that hold no formula set up nothing for it.
Q_NEVER_INLINE bool ArithmeticFormula::work(Frame& frame, ScriptValue& result) const {
    qint64 whole = 0;
    double real = 0;
    bool isReal = false;
    bool atLeastLong = false;
    Q_ASSERT(!reals_);
    if (!run<false>(frame, whole, real, isReal, atLeastLong))
        return isReal && workWithDoubles(frame, result);
    store(result, whole, atLeastLong);
    return true;
}

Q_NEVER_INLINE bool ArithmeticFormula::workWithDoubles(Frame& frame, ScriptValue& result) const {
    qint64 whole = 0;
    double real = 0;
    bool isReal = false;
    bool atLeastLong = false;
    if (!run<true>(frame, whole, real, isReal, atLeastLong))
        return false;
    if (isReal)
        result = ScriptValue::real(real);
    else
        store(result, whole, atLeastLong);
    return true;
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

// --- Statements ---------------------------------------------------------------------------

namespace {

// Stores `value` in the target: in the variable itself when it is found in place, through the
// target's own assignment otherwise.
void store(const Expression& target, Frame& frame, ScriptValue value) {
    if (ScriptValue* variable = target.variableInPlace(frame))
        *variable = std::move(value);
    else
        target.assign(frame, std::move(value));
}

// Puts `piece` in place of `text`'s characters, in `text`'s own storage: false, having changed
// nothing, when that storage is shared or has no room for it, or the piece is long enough that
// sharing its text costs less than copying it. The piece may lie within `text` itself.
bool replaceInOwnStorage(QString& text, QStringView piece) {
    constexpr qsizetype ShortPiece = 64;
    const qsizetype size = piece.size();
    if (size > ShortPiece || !text.isDetached())
        return false;
    if (size <= text.size()) {
        // An empty piece may have no storage at all: nothing to move then.
        if (size > 0)
            std::memmove(text.data(), piece.data(), size_t(size) * sizeof(QChar));
        text.resize(size); // shorter: the storage stays
        return true;
    }
    // Longer: it fits where the storage has room after the text, so resizing keeps it; the
    // piece cannot lie within the shorter text.
    if (size > text.capacity() - text.data_ptr().freeSpaceAtBegin())
        return false;
    text.resize(size);
    std::memcpy(text.data(), piece.data(), size_t(size) * sizeof(QChar));
    return true;
}

// x = a part of a text (Trim(a), Mid(t, i, 1), Left(t, n)), as typed answers are tidied and
// texts taken apart: the part is copied into the text x already holds when x alone holds it and
// it has room, so that doing so in a loop makes and releases no text.
class TextPartStatement final : public Statement {
public:
    TextPartStatement(SourceLocation location, ExpressionPtr target, ExpressionPtr part)
        : Statement(location)
        , target_(std::move(target))
        , part_(std::move(part)) {}
    Flow execute(Frame& frame) const override {
        QStringView kept;
        if (!part_->textInPlace(frame, kept)) {
            ScriptValue value = part_->evaluate(frame);
            store(*target_, frame, std::move(value));
            return Flow::Next;
        }
        // A single character is shared from the engine's table, which costs less than copying.
        if (ScriptValue* variable = target_->variableInPlace(frame);
            variable && variable->isString() && kept.size() != 1 &&
            replaceInOwnStorage(variable->mutableString(), kept))
            return Flow::Next;
        store(*target_, frame, ScriptValue::textPart(kept));
        return Flow::Next;
    }

private:
    const ExpressionPtr target_;
    const ExpressionPtr part_;
};

} // namespace

StatementPtr makeTextPartStatement(SourceLocation location, ExpressionPtr& target,
                                   ExpressionPtr& value) {
    // A value read in place is copied by VariableCopyStatement, sharing its text.
    if (!value->alwaysEvaluated() || !value->mayBeTextInPlace() || !target->namesVariableInPlace())
        return nullptr;
    return std::make_unique<TextPartStatement>(location, std::move(target), std::move(value));
}

namespace {

// A Long total plus or minus a whole-number amount stays a Long while the sum fits: the
// common running total or count, changed where it is stored. False, having changed nothing,
// for a total of another type or a sum past the Long range.
template <Operator op>
Q_ALWAYS_INLINE bool addToLongInPlace(ScriptValue& total, qint64 amount) {
    if (total.type() != ScriptType::Long)
        return false;
    const qint64 sum =
        op == Operator::Add ? total.longValue() + amount : total.longValue() - amount;
    if (sum < -2147483648LL || sum > 2147483647LL)
        return false;
    total.setLong(qint32(sum));
    return true;
}

// A whole-number variable and a whole-number amount worked by the operator (+, -, *, Mod or
// \) into the variable itself, of the type the operator gives (an Integer while both are
// Integers and the result fits one, a Long otherwise). False, having changed nothing, for a
// variable of another type, a division by zero or a result past the Long range.
template <Operator op>
Q_ALWAYS_INLINE bool operateWholeInPlace(ScriptValue& variable, TypedWhole amount) {
    const ScriptType type = variable.type();
    if (!isWholeType(type))
        return false;
    qint64 result = 0;
    const qint64 value =
        type == ScriptType::Long ? qint64(variable.longValue()) : qint64(variable.integerValue());
    if (!wholeOperation<op>(value, amount.value, result) || result < -2147483648LL ||
        result > 2147483647LL)
        return false;
    if (type == ScriptType::Long || amount.atLeastLong || result < -32768 || result > 32767)
        variable.setLong(qint32(result));
    else
        variable.setInteger(qint16(result));
    return true;
}

// n Mod 10, n \ 10 and the like, read from the variable's slot and worked as the arithmetic's
// own node works them (an Integer while both are Integers and the result fits one, a Long
// otherwise); not `found` when the variable holds no whole number or the general rules must
// decide (the result is past the Long range).
Q_ALWAYS_INLINE TypedWhole wholeWithConstant(const VariableWithConstant& operation, Frame& frame) {
    const ScriptValue* stored = operation.variable.find(frame);
    if (!stored)
        return {};
    qint64 value = 0;
    bool isLong = false;
    if (stored->type() == ScriptType::Long) {
        value = stored->longValue();
        isLong = true;
    } else if (stored->type() == ScriptType::Integer) {
        value = stored->integerValue();
    } else {
        return {};
    }
    // Tested in turn rather than through a table: a number taken apart digit by digit (Mod,
    // \) costs one or two compares.
    qint64 whole = 0;
    bool worked = false;
    const Operator op = operation.op;
    if (op == Operator::Modulo)
        worked = wholeOperation<Operator::Modulo>(value, operation.constant, whole);
    else if (op == Operator::IntegerDivide)
        worked = wholeOperation<Operator::IntegerDivide>(value, operation.constant, whole);
    else if (op == Operator::Add)
        worked = wholeOperation<Operator::Add>(value, operation.constant, whole);
    else if (op == Operator::Subtract)
        worked = wholeOperation<Operator::Subtract>(value, operation.constant, whole);
    else if (op == Operator::Multiply)
        worked = wholeOperation<Operator::Multiply>(value, operation.constant, whole);
    if (!worked || whole < -2147483648LL || whole > 2147483647LL)
        return {};
    return {whole, true, isLong || operation.constantLong || whole < -32768 || whole > 32767};
}

// `quickAmount` when the amount is a whole-number constant or a variable worked with one
// (count + 1, n Mod 10): those are worked inline, any other amount out of line.
template <Operator op, bool quickAmount>
class RunningTotalStatement final : public Statement {
public:
    RunningTotalStatement(SourceLocation location, ExpressionPtr target,
                          std::unique_ptr<BinaryExpression> sum)
        : Statement(location)
        , target_(std::move(target))
        , sum_(std::move(sum))
        , sumStartsWithTarget_(sum_->leftOperand().namesSameVariableAs(*target_)) {
        if (const ScriptValue* constant = sum_->rightOperand().constantValue();
            constant && isWholeType(constant->type())) {
            wholeAmount_ = true;
            amount_ = wholeValue(*constant);
            amountLong_ = constant->type() == ScriptType::Long;
        }
        [[maybe_unused]] const bool found = target_->variableSlot(targetSlot_);
        Q_ASSERT(found);
        if constexpr (quickAmount) {
            [[maybe_unused]] const bool withConstant =
                wholeAmount_ || sum_->rightOperand().variableWithWholeConstant(amountOperation_);
            Q_ASSERT(withConstant);
        }
    }

    Flow execute(Frame& frame) const override {
        ScriptValue* variable = targetSlot_.find(frame);
        // The sum's first operand must be the variable itself: inside a Function, its own name
        // on the right is a call, not the result being assigned.
        if (!variable || (!sumStartsWithTarget_ && sum_->leftOperand().inPlace(frame) != variable))
            return assigned(frame);
        if constexpr (quickAmount) {
            // count = count + 1, n = n \ 10, total = total + n Mod 10: worked here, and every
            // other step out of line, so that these save and restore nothing for them.
            if (wholeAmount_) {
                if constexpr (isSum) {
                    if (addToLongInPlace<op>(*variable, amount_))
                        return Flow::Next;
                }
                if (operateWholeInPlace<op>(*variable, TypedWhole{amount_, true, amountLong_}))
                    return Flow::Next;
            } else if (const TypedWhole amount = wholeWithConstant(amountOperation_, frame);
                       amount.found && operateWholeInPlace<op>(*variable, amount)) {
                return Flow::Next;
            }
            return workedOutOfLine(frame, *variable);
        } else {
            return worked(frame, *variable);
        }
    }

private:
    // The operator worked on the variable itself with any amount.
    Q_ALWAYS_INLINE Flow worked(Frame& frame, ScriptValue& variable) const {
        // total = total + (i * 2) Mod 7: the amount worked as a whole number, without making
        // its value or the sum's.
        if (arithmeticAmount_) {
            if (const TypedWhole amount = sum_->rightOperand().wholeNumberTyped(frame);
                amount.found && operateWholeInPlace<op>(variable, amount))
                return Flow::Next;
        }
        if (const ScriptValue* operand = sum_->rightOperand().inPlace(frame)) {
            if constexpr (isSum) {
                if (isWholeType(operand->type()) &&
                    addToLongInPlace<op>(variable, operand->type() == ScriptType::Long
                                                       ? operand->longValue()
                                                       : operand->integerValue()))
                    return Flow::Next;
            }
            ScriptValue result;
            if (quickOperation<op>(variable, *operand, result)) {
                variable = result;
                return Flow::Next;
            }
        }
        return assigned(frame);
    }
    Q_NEVER_INLINE Flow workedOutOfLine(Frame& frame, ScriptValue& variable) const {
        return worked(frame, variable);
    }
    // The sum evaluated and assigned as any other value.
    Q_NEVER_INLINE Flow assigned(Frame& frame) const {
        ScriptValue value = sum_->evaluate(frame);
        store(*target_, frame, std::move(value));
        return Flow::Next;
    }

    const ExpressionPtr target_;
    const std::unique_ptr<BinaryExpression> sum_;
    // Where the target is found (it names a variable found in place).
    VariableSlot targetSlot_;
    // The sum's first operand names the target as the target does (total = total + x), so
    // that finding the target finds it.
    const bool sumStartsWithTarget_;
    static constexpr bool isSum = op == Operator::Add || op == Operator::Subtract;
    // What is added is a whole-number constant (count = count + 1), its value and whether it
    // is a Long.
    bool wholeAmount_ = false;
    qint64 amount_ = 0;
    bool amountLong_ = false;
    // What is added is whole-number arithmetic on variables and constants (n Mod 10).
    const bool arithmeticAmount_ = sum_->rightOperand().isWholeArithmetic();
    // What is added is a variable worked with a whole-number constant (n Mod 10), when it is
    // no constant and `quickAmount`.
    VariableWithConstant amountOperation_;
};

} // namespace

StatementPtr makeRunningTotalStatement(SourceLocation location, ExpressionPtr& target,
                                       ExpressionPtr& value) {
    const auto* sum = dynamic_cast<const BinaryExpression*>(value.get());
    if (!sum || !target->namesVariableInPlace() || !sum->leftOperand().namesVariableInPlace())
        return nullptr;
    // A Function's result worked from its parameters (Add = a + b) is no running total: its
    // first operand can never be the variable assigned, so the statement goes to the plain
    // assignment without looking for it at every call.
    if (!sum->leftOperand().maySameVariableAs(*target))
        return nullptr;
    const Expression& amount = sum->rightOperand();
    const ScriptValue* constant = amount.constantValue();
    VariableWithConstant operation;
    const bool quickAmount =
        (constant && isWholeType(constant->type())) ||
        (amount.isWholeArithmetic() && amount.variableWithWholeConstant(operation) &&
         !isComparison(operation.op));
    const auto made = [&]<Operator op>() -> StatementPtr {
        std::unique_ptr<BinaryExpression> owned(static_cast<BinaryExpression*>(value.release()));
        if (quickAmount)
            return std::make_unique<RunningTotalStatement<op, true>>(location, std::move(target),
                                                                     std::move(owned));
        return std::make_unique<RunningTotalStatement<op, false>>(location, std::move(target),
                                                                  std::move(owned));
    };
    switch (sum->binaryOperator()) {
    case Operator::Add:
        return made.operator()<Operator::Add>();
    case Operator::Subtract:
        return made.operator()<Operator::Subtract>();
    case Operator::Multiply:
        return made.operator()<Operator::Multiply>();
    case Operator::Modulo:
        return made.operator()<Operator::Modulo>();
    case Operator::IntegerDivide:
        return made.operator()<Operator::IntegerDivide>();
    default:
        return nullptr;
    }
}

namespace {

// n = i, where n is a by-reference parameter or a name left undeclared: a value read in place
// is copied straight into the variable found in place, as a procedure's own variable is
// assigned; through the target's own assignment otherwise.
class VariableCopyStatement final : public Statement {
public:
    VariableCopyStatement(SourceLocation location, ExpressionPtr target, ExpressionPtr value)
        : Statement(location)
        , target_(std::move(target))
        , value_(std::move(value)) {}
    Flow execute(Frame& frame) const override {
        if (const ScriptValue* stored = value_->inPlace(frame)) {
            if (ScriptValue* variable = target_->variableInPlace(frame)) {
                if (variable != stored)
                    *variable = *stored;
                return Flow::Next;
            }
        }
        // A copy even of a variable's value: assigning to the target may change it.
        ScriptValue value = value_->value(frame);
        store(*target_, frame, std::move(value));
        return Flow::Next;
    }

private:
    const ExpressionPtr target_;
    const ExpressionPtr value_;
};

} // namespace

StatementPtr makeVariableCopyStatement(SourceLocation location, ExpressionPtr& target,
                                       ExpressionPtr& value) {
    if (!target->namesVariableInPlace() || value->alwaysEvaluated())
        return nullptr;
    return std::make_unique<VariableCopyStatement>(location, std::move(target), std::move(value));
}

namespace {

// x = f(a, b), where x is a by-reference parameter or a name left undeclared: the call's
// result is moved into the variable found once the call has returned (the call may have
// changed what the name stands for), or given to the target's own assignment.
class CallResultStatement final : public Statement {
public:
    CallResultStatement(SourceLocation location, ExpressionPtr target,
                        std::unique_ptr<NamedCallExpression> call)
        : Statement(location)
        , target_(std::move(target))
        , call_(std::move(call)) {}
    Flow execute(Frame& frame) const override {
        // A direct call: the class is final.
        store(*target_, frame, call_->evaluate(frame));
        return Flow::Next;
    }

private:
    const ExpressionPtr target_;
    const std::unique_ptr<NamedCallExpression> call_;
};

} // namespace

StatementPtr makeCallResultStatement(SourceLocation location, ExpressionPtr& target,
                                     ExpressionPtr& value) {
    if (!target->namesVariableInPlace() || !dynamic_cast<NamedCallExpression*>(value.get()))
        return nullptr;
    std::unique_ptr<NamedCallExpression> call(static_cast<NamedCallExpression*>(value.release()));
    return std::make_unique<CallResultStatement>(location, std::move(target), std::move(call));
}

namespace {

// x = arithmetic of several operators on variables and constants, where x is a variable found
// in place: the formula's value is written straight into the variable while
// the formula can work it; assigned as any other value otherwise.
class FormulaStatement final : public Statement {
public:
    FormulaStatement(SourceLocation location, ExpressionPtr target, ExpressionPtr value,
                     std::unique_ptr<ArithmeticFormula> formula)
        : Statement(location)
        , target_(std::move(target))
        , value_(std::move(value))
        , formula_(std::move(formula)) {}
    Flow execute(Frame& frame) const override {
        // Working the formula reads variables and changes none, so the variable is found
        // first.
        if (tryFormula_) {
            if (ScriptValue* variable = target_->variableInPlace(frame);
                variable && (onDoubles_ ? formula_->workWithDoubles(frame, *variable)
                                        : formula_->work(frame, *variable)))
                return Flow::Next;
        }
        // A copy even of a variable's value: assigning to the target may change the variable.
        ScriptValue value = value_->value(frame);
        // Tried again once the value is one the formula could have made.
        tryFormula_ = isWholeType(value.type()) ||
                      (formula_->mayGiveDouble() && value.type() == ScriptType::Double);
        store(*target_, frame, std::move(value));
        return Flow::Next;
    }

private:
    const ExpressionPtr target_;
    const ExpressionPtr value_;
    const std::unique_ptr<ArithmeticFormula> formula_;
    const bool onDoubles_ = formula_->onDoubles();
    mutable bool tryFormula_ = true;
};

} // namespace

StatementPtr makeFormulaStatement(SourceLocation location, ExpressionPtr& target,
                                  ExpressionPtr& value) {
    if (!target->namesVariableInPlace() || !dynamic_cast<const BinaryExpression*>(value.get()))
        return nullptr;
    std::unique_ptr<ArithmeticFormula> formula = ArithmeticFormula::of(*value);
    if (!formula)
        return nullptr;
    return std::make_unique<FormulaStatement>(location, std::move(target), std::move(value),
                                              std::move(formula));
}

Flow ElementSwapStatement::execute(Frame& frame) const {
    ScriptValue* held = held_->variableInPlace(frame);
    ScriptValue& array = frame.locals[arraySlot_];
    qint64 first = 0;
    qint64 second = 0;
    if (!held || held == &array || !array.isArray() || array.arrayValue().use_count() != 1 ||
        !first_->elementIndex(frame, first) || !second_->elementIndex(frame, second) ||
        !array.mutableArray().swapIfFound(first, second, *held))
        return statements_.run(frame);
    // The block counted this statement; the other two are counted as the block would.
    frame.runtime.tick();
    frame.runtime.tick();
    return Flow::Next;
}

Flow AssignLocalElementStatement::execute(Frame& frame) const {
    if (target_->storeInPlace(frame, *value_))
        return Flow::Next;
    target_->assign(frame, value_->value(frame)); // a direct call: the target's class is final
    return Flow::Next;
}

Flow AssignStatement::execute(Frame& frame) const {
    // Whole-number arithmetic on values read in place, worked without making its value first,
    // while it gives whole numbers.
    if (tryWhole_) {
        if (const TypedWhole whole = value_->wholeNumberTyped(frame); whole.found) {
            const ScriptValue value = whole.atLeastLong
                                          ? ScriptValue::longInteger(qint32(whole.value))
                                          : ScriptValue::integer(qint16(whole.value));
            if (ScriptValue* variable = target_->variableInPlace(frame))
                *variable = value;
            else
                target_->assign(frame, value);
            return Flow::Next;
        }
    }
    // A copy even of a variable's value: assigning to the target may change the variable.
    ScriptValue value = value_->value(frame);
    if (set_ && !value.isObject())
        throw ScriptError(ScriptErrorNumber::ObjectRequired);
    if (wholeArithmetic_)
        tryWhole_ = isWholeType(value.type());
    store(*target_, frame, std::move(value));
    return Flow::Next;
}

AppendStatement::AppendStatement(SourceLocation location, ExpressionPtr target,
                                 std::vector<ExpressionPtr> pieces, bool piecesNameTarget)
    : Statement(location)
    , target_(std::move(target))
    , pieces_(std::move(pieces))
    , piecesNameTarget_(piecesNameTarget) {
    for (const ExpressionPtr& piece : pieces_) {
        OwnPiece own;
        own.value = piece.get();
        if (const ScriptValue* constant = piece->constantValue(); constant && constant->isString())
            own.constantText = &constant->stringValue();
        if (const auto* call = dynamic_cast<const BuiltinCallExpression*>(piece.get())) {
            if (const Expression* argument = call->textConversionArgument()) {
                own.value = argument;
                own.textConversion = true;
            }
            if (const Expression* code = call->characterCodeArgument();
                code && (code->isWholeArithmetic() || code->mayBeWholeInPlace()))
                own.characterCode = code;
        }
        ownPieces_.push_back(own);
    }
}

namespace {

// Appends `piece` unless the text would grow past `most` characters; its length either way.
qsizetype appendWithin(QString& text, QStringView piece, qsizetype most) {
    if (text.size() + piece.size() <= most)
        text.append(piece);
    return piece.size();
}

// The decimal digits of a whole number, as concatenation writes them, without making a text.
qsizetype appendWholeNumber(QString& text, qint64 value, qsizetype most) {
    char16_t digits[24];
    char16_t* end = digits + std::size(digits);
    char16_t* first = end;
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        *--first = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = u'-';
    return appendWithin(text, QStringView(first, end), most);
}

} // namespace

qsizetype AppendStatement::appendOwnPiece(Frame& frame, const OwnPiece& piece, QString& text,
                                          qsizetype most) {
    if (piece.constantText)
        return appendWithin(text, *piece.constantText, most);
    if (piece.characterCode) {
        // Reading the code changes nothing, so a code that is no whole number, or one out of
        // Chr's range, is left to the call, which reads it again and raises its error.
        const TypedWhole code = piece.characterCode->wholeNumberTyped(frame);
        if (code.found && code.value >= 0 && code.value <= 255) {
            const QChar character(char16_t(code.value));
            return appendWithin(text, QStringView(&character, 1), most);
        }
    }
    const ScriptValue* stored = piece.value->inPlace(frame);
    ScriptValue evaluated;
    if (!stored) {
        evaluated = piece.value->evaluate(frame);
        stored = &evaluated;
    }
    switch (stored->type()) {
    case ScriptType::String:
        return appendWithin(text, stored->stringValue(), most);
    case ScriptType::Integer:
    case ScriptType::Long:
    case ScriptType::Byte:
        return appendWholeNumber(text, wholeValue(*stored), most);
    case ScriptType::Null:
        if (piece.textConversion)
            throw ScriptError(ScriptErrorNumber::InvalidUseOfNull);
        break;
    default:
        break;
    }
    return appendWithin(text, textOf(*stored), most);
}

// A procedure's own text variable, which the pieces do not name, cannot change while they
// are evaluated: each piece's text goes straight onto it, and should a piece raise an error
// or the text grow too long, the variable is cut back to what it was. Pieces after one that
// makes it too long are still evaluated, in order, for their errors and what they do.
bool AppendStatement::appendToOwnVariable(Frame& frame) const {
    if (piecesNameTarget_)
        return false;
    ScriptValue* own = target_->ownVariable(frame);
    if (!own || !own->isString())
        return false;
    QString& text = own->mutableString();
    const qsizetype before = text.size();
    const qsizetype most = frame.runtime.limits.maxStringLength;
    qint64 added = 0;
    try {
        for (const OwnPiece& piece : ownPieces_)
            added += appendOwnPiece(frame, piece, text, before + added <= most ? most : -1);
        frame.runtime.checkTextLength(before + added);
        frame.runtime.chargeWork(added);
    } catch (...) {
        text.truncate(before);
        throw;
    }
    return true;
}

Flow AppendStatement::execute(Frame& frame) const {
    if (appendToOwnVariable(frame))
        return Flow::Next;
    const ScriptValue* current = target_->reference(frame);
    if (!current || !current->isString()) {
        ScriptValue joined = target_->evaluate(frame);
        for (const ExpressionPtr& piece : pieces_)
            joined = concatenate(joined, piece->evaluate(frame));
        if (joined.isString())
            frame.runtime.checkTextLength(joined.stringValue().size());
        target_->assign(frame, std::move(joined));
        return Flow::Next;
    }
    // The text as it is now: what the language joins to, should a piece change the variable.
    QString held = current->stringValue();
    QVarLengthArray<ScriptValue, 4> texts;
    qint64 added = 0;
    for (const ExpressionPtr& piece : pieces_) {
        ScriptValue value = piece->evaluate(frame);
        if (!value.isString())
            value = ScriptValue::text(textOf(value));
        added += value.stringValue().size();
        texts.append(std::move(value));
    }
    frame.runtime.checkTextLength(held.size() + added);
    frame.runtime.chargeWork(added);
    ScriptValue& variable = target_->variable(frame);
    if (variable.isString() && variable.stringValue().constData() == held.constData() &&
        variable.stringValue().size() == held.size()) {
        held = QString(); // drop the second reference, so that the append needs no copy
        QString& text = variable.mutableString();
        for (const ScriptValue& piece : texts)
            text.append(piece.stringValue());
    } else {
        for (const ScriptValue& piece : texts)
            held.append(piece.stringValue());
        variable = ScriptValue::text(std::move(held));
    }
    return Flow::Next;
}

Flow CallStatement::execute(Frame& frame) const {
    call_->evaluate(frame);
    return Flow::Next;
}

Flow IfStatement::execute(Frame& frame) const {
    for (const Branch& branch : branches_) {
        if (branch.condition->truth(frame))
            return branch.body.run(frame);
    }
    return otherwise_.run(frame);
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
        // counter that stays a Long, the common case past the first 32767 passes, is stepped
        // in place, and so is an Integer counter stepped by an Integer while it stays within
        // the Integer range, as in most loops a learner writes: with a whole-number bound,
        // pass after pass, tested against the bound and the body run with nothing else
        // looked at.
        if (wholeStep && wholeBound) {
            while (true) {
                qint64 next = 0;
                if (counter.type() == ScriptType::Long) {
                    next = qint64(counter.longValue()) + wholeStepValue;
                    if (next < -2147483648LL || next > 2147483647LL)
                        break; // a Double from here on, as the operator makes it
                    counter.setLong(qint32(next));
                } else if (integerStep && counter.type() == ScriptType::Integer) {
                    next = qint64(counter.integerValue()) + wholeStepValue;
                    if (next < -32768 || next > 32767)
                        break; // a Long from here on
                    counter.setInteger(qint16(next));
                } else {
                    break;
                }
                if (upwards ? next > bound : next < bound)
                    return Flow::Next;
                frame.runtime.tick();
                const Flow passFlow = body_.run(frame);
                if (passFlow != Flow::Next)
                    return passFlow == Flow::ExitFor ? Flow::Next : passFlow;
            }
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

DoStatement::DoStatement(SourceLocation location, LoopTest test, ExpressionPtr condition,
                         StatementBlock body)
    : Statement(location)
    , test_(test)
    , condition_(std::move(condition))
    , body_(std::move(body)) {
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    VariableWithConstant comparison;
    if (test_ == LoopTest::None || !condition_->variableWithWholeConstant(comparison))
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

template <LoopTest test>
Flow DoStatement::loop(Frame& frame) const {
    constexpr bool testedBefore = test == LoopTest::WhileBefore || test == LoopTest::UntilBefore;
    constexpr bool testedAfter = test == LoopTest::WhileAfter || test == LoopTest::UntilAfter;
    // While goes on as long as the condition holds, Until as long as it does not.
    constexpr bool goesOnWhen = test == LoopTest::WhileBefore || test == LoopTest::WhileAfter;
    while (true) {
        frame.runtime.tick();
        if constexpr (testedBefore) {
            if (holds(frame) != goesOnWhen)
                break;
        }
        const Flow flow = body_.run(frame);
        if (flow == Flow::ExitDo)
            break;
        if (flow != Flow::Next)
            return flow;
        if constexpr (testedAfter) {
            if (holds(frame) != goesOnWhen)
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
