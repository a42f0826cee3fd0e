// Compiles syntax trees into the engine's run tree, resolving names and folding constants.
#include "compiler.h"

#include "conversions.h"
#include "operators.h"
#include "script_error.h"
#include "text_pieces.h"

#include <QSet>
#include <algorithm>

namespace vb::script {

namespace {

// A name a procedure declares: a value slot, a by-reference parameter or a constant.
struct LocalName {
    // Slot and Reference carry an index, each into its own numbering. Constant carries a value and
    // takes up no storage at run time.
    enum class Kind : quint8 { Slot, Reference, Constant };
    Kind kind = Kind::Slot;
    // For Slot this is a value slot, for Reference a position among the by-reference parameters.
    // The two are counted separately, so index 0 of one has nothing to do with index 0 of the
    // other.
    int index = 0;
    // Set for Kind::Constant alone. localExpression turns it into a ConstantExpression, so that
    // uses of the name can be folded.
    ScriptValue constant;
};

// What the compiler knows about the code it is in: one Scope for the global code and a fresh one
// for each procedure. Keys of both tables are lower case, which is what makes names
// case-insensitive. Slots are handed out by raising slotCount, so a number is not used twice
// within a scope.
struct Scope {
    bool global = true;
    QString functionName; // lower case; inside a Function its name is the result, slot 0
    QHash<QString, LocalName> names;
    QHash<QString, int> implicitSlots; // names used without Dim: the global once there is one
    // Starts at 1 because slot 0 is kept for a Function's result. A Sub leaves slot 0 unused, so
    // numbering is the same for both.
    int slotCount = 1;
    int referenceCount = 0;
};

// Compiles one piece of code. The unit sets and unit_ gather state along the way and unit_ is
// moved out at the end, so an instance is made for a single use.
class Compiler {
public:
    Compiler(Runtime& runtime, const BuiltinTable& builtins)
        : runtime_(runtime)
        , builtins_(builtins) {}

    // Works in a fixed order: procedure names, then global declarations, then procedure bodies,
    // then global statements. Each step looks names up in tables that the earlier steps filled.
    CompiledUnit program(const Program& program) {
        // Must come before anything is compiled, as the setting is built into the expressions and
        // decides whether undeclared names get local slots.
        explicit_ = program.optionExplicit;
        // All the names are recorded before any body is compiled, so a procedure can call one that
        // stands further down, and checkNewGlobal can see a Dim that clashes with a procedure.
        for (const ProcedureDecl& decl : program.procedures)
            declareProcedure(decl);

        Scope global;
        scope_ = &global;
        // Done before the procedure bodies, so that a global Const is folded inside them even when
        // it is written after them.
        hoistGlobals(program.statements);

        // A name defined twice gives two entries in source order, both holding the same symbol.
        for (const ProcedureDecl& decl : program.procedures)
            unit_.procedures.emplace_back(&runtime_.symbol(decl.name), procedure(decl));

        // procedure() leaves scope_ pointing at its own Scope, which is gone by now. Without this
        // line the global statements would be resolved through a dangling pointer.
        scope_ = &global;
        auto statements = std::make_shared<Procedure>();
        statements->name = QStringLiteral("(global)");
        statements->body = block(program.statements);
        // Stays at its starting value of 1, since neither hoisting nor implicitSlot hands out
        // slots in the global scope.
        statements->slotCount = global.slotCount;
        unit_.statements = std::move(statements);
        // The unit is moved out and not copied, which leaves this compiler empty.
        return std::move(unit_);
    }

    // Compiles a lone expression as global code. Nothing has been declared and explicit_ is still
    // false, so names resolve through the runtime's symbols and the built-ins alone.
    ExpressionPtr globalExpression(const Expr& expression) {
        Scope global;
        scope_ = &global;
        return compile(expression);
    }

private:
    // Throws a compile error that carries its place in the source. Being noreturn, it can stand at
    // the end of a function that returns a value. The name goes into the error only when there is
    // one to give.
    [[noreturn]] static void fail(ScriptErrorNumber number, SourceLocation location,
                                  const QString& name = {}) {
        ScriptError error = name.isEmpty() ? ScriptError(number) : ScriptError(number, name);
        error.setLocation(location.line, location.column);
        throw error;
    }

    // --- Declarations -------------------------------------------------------------------

    void declareProcedure(const ProcedureDecl& decl) {
        const QString key = decl.name.toLower();
        const GlobalSymbol* symbol = runtime_.findSymbol(key);
        // A procedure from an earlier piece of code may be defined again, while a variable,
        // constant or object of that name stops compilation.
        if (symbol && (symbol->kind == GlobalSymbol::Kind::Variable ||
                       symbol->kind == GlobalSymbol::Kind::Constant ||
                       symbol->kind == GlobalSymbol::Kind::Object))
            fail(ScriptErrorNumber::NameRedefined, decl.location, decl.name);
        // A later definition of the same name in one piece of code replaces the earlier; a
        // procedure named like a built-in takes its place in code compiled from now on.
        runtime_.symbol(decl.name);
        // From here on knownGlobal accepts the name, even while its symbol is still marked Unused.
        unitProcedures_.insert(key);
    }

    // Refuses a global name already taken. Within one piece of code any repeat clashes; across
    // pieces a variable or constant may be declared again, so Dim x in two separate pieces passes
    // while Dim x twice in one piece fails. Unlike a procedure, a variable or constant may not
    // take a built-in's name.
    void checkNewGlobal(const Declaration& declaration) {
        const QString key = declaration.name.toLower();
        const GlobalSymbol* symbol = runtime_.findSymbol(key);
        // unitProcedures_ is already complete here because program() declares the procedures
        // first, so a clash is found wherever the procedure stands in the source.
        const bool clash = unitVariables_.contains(key) || unitConstants_.contains(key) ||
                           unitProcedures_.contains(key) ||
                           (symbol && symbol->kind != GlobalSymbol::Kind::Unused &&
                            symbol->kind != GlobalSymbol::Kind::Variable &&
                            symbol->kind != GlobalSymbol::Kind::Constant) ||
                           builtins_.function(key) || builtins_.constant(key);
        if (clash)
            fail(ScriptErrorNumber::NameRedefined, declaration.location, declaration.name);
    }

    // Dim, Public, Private and Const outside procedures hold for the whole piece of code.
    void hoistGlobals(const Block& statements) {
        // Walks the statements in source order and goes down into nested blocks, so a Dim inside
        // an If is declared whether or not that branch runs.
        for (const auto& statement : statements) {
            if (statement->kind == StmtKind::Dim) {
                for (const Declaration& declaration : statement->declarations) {
                    // Has to precede the insert below, or each name would clash with itself.
                    checkNewGlobal(declaration);
                    CompiledUnit::GlobalDeclaration global;
                    global.symbol = &runtime_.symbol(declaration.name);
                    global.isArray = declaration.isArray;
                    // Empty for a plain variable and for Dim a(), since neither has bounds.
                    global.dimensions = constantBounds(declaration);
                    unitVariables_.insert(declaration.name.toLower());
                    unit_.declarations.push_back(std::move(global));
                }
            } else if (statement->kind == StmtKind::Const) {
                for (const Declaration& declaration : statement->declarations) {
                    checkNewGlobal(declaration);
                    CompiledUnit::GlobalDeclaration global;
                    global.symbol = &runtime_.symbol(declaration.name);
                    global.isConstant = true;
                    // Evaluated before the name is recorded, and in source order, so a constant
                    // can build on those above it: Const A = 2 followed by Const B = A * 3 stores
                    // 6 for B, because value() finds A in unitConstants_ and binary() folds the
                    // product.
                    global.constant = constantValue(*declaration.value);
                    unitConstants_.insert(declaration.name.toLower(), global.constant);
                    unit_.declarations.push_back(std::move(global));
                }
            }
            // The statement's own declarations come first, then those of the blocks inside it,
            // which keeps the constants in reading order.
            forEachInnerBlock(*statement, [this](const Block& inner) { hoistGlobals(inner); });
        }
    }

    // Dim and Const anywhere in a procedure hold for the whole procedure.
    void hoistLocals(const Block& statements, Procedure& procedure) {
        // The local counterpart of hoistGlobals. It gives out slots and records names without
        // producing statements; block() later compiles the same statements and drops the Dim and
        // Const ones.
        for (const auto& statement : statements) {
            if (statement->kind == StmtKind::Dim || statement->kind == StmtKind::Const) {
                for (const Declaration& declaration : statement->declarations) {
                    const QString key = declaration.name.toLower();
                    // The parameters are already in the table, so a Dim that repeats a parameter
                    // is refused too, as is one that repeats the Function's own name, which stands
                    // for slot 0.
                    if (scope_->names.contains(key) || key == scope_->functionName)
                        fail(ScriptErrorNumber::NameRedefined, declaration.location,
                             declaration.name);
                    LocalName local;
                    // A Const is kept by value and takes no slot. Its expression may use constants
                    // declared earlier in the procedure, as they are already in scope_->names.
                    if (statement->kind == StmtKind::Const) {
                        local.kind = LocalName::Kind::Constant;
                        local.constant = constantValue(*declaration.value);
                    } else {
                        // Slots follow the parameters. With two parameters in slots 1 and 2, the
                        // first Dim gets 3 and slotCount becomes 4.
                        local.index = scope_->slotCount++;
                        if (declaration.isArray) {
                            Procedure::LocalArray array;
                            array.slot = local.index;
                            array.dimensions = constantBounds(declaration);
                            // Dim a(5) gives a fixed array and Dim a() one that is not fixed; both
                            // are listed in localArrays with their slot.
                            array.fixed = !declaration.bounds.empty();
                            procedure.localArrays.push_back(std::move(array));
                        }
                    }
                    // Inserted last, so the initial value of a Const was compiled without the new
                    // name in scope.
                    scope_->names.insert(key, local);
                }
            }
            // A repeat in a nested block is an error as well, because inner blocks share the
            // procedure's one table.
            forEachInnerBlock(*statement,
                              [&](const Block& inner) { hoistLocals(inner, procedure); });
        }
    }

    // Visits the blocks a statement can hold: clause bodies first, then body, then elseBody. Both
    // hoisting passes rely on it, so a block stored in some new place in Stmt has to be added
    // here, or declarations inside it would go unnoticed.
    template <typename Visit>
    static void forEachInnerBlock(const Stmt& statement, Visit visit) {
        for (const Clause& clause : statement.clauses)
            visit(clause.body);
        visit(statement.body);
        visit(statement.elseBody);
    }

    // Accepts whatever folding turns into a constant, not just a bare literal: -1, 2 * 3 and an
    // earlier constant's name all pass. Anything that still has to be worked out at run time is
    // refused.
    ScriptValue constantValue(const Expr& expression) {
        const ExpressionPtr compiled = compile(expression);
        const ScriptValue* value = compiled->constantValue();
        if (!value)
            fail(ScriptErrorNumber::ExpectedLiteralConstant, expression.location);
        // The pointer may lead into the compiled expression, which is destroyed on return, so the
        // value is handed back as a copy.
        return *value;
    }

    // Turns declared bounds into dimensions that start at 0: Dim a(3, 4) gives {0, 3} and {0, 4}.
    // Bounds must be numeric constants, so a numeric string is refused before any conversion.
    std::vector<ScriptArray::Dimension> constantBounds(const Declaration& declaration) {
        std::vector<ScriptArray::Dimension> dimensions;
        for (const ExprPtr& bound : declaration.bounds) {
            const ExpressionPtr compiled = compile(*bound);
            const ScriptValue* value = compiled->constantValue();
            if (!value || !value->hasNumericType())
                fail(ScriptErrorNumber::ExpectedIntegerConstant, bound->location);
            // The conversion can fail, for example on a number out of range, and knows nothing of
            // the source. The place of the bound is added here and the same error object is thrown
            // on.
            try {
                dimensions.push_back({0, longOf(*value)});
            } catch (ScriptError& error) {
                error.setLocation(bound->location.line, bound->location.column);
                throw;
            }
        }
        return dimensions;
    }

    // Compiles one procedure in a scope of its own. For Function f(a, ByVal b) with a Dim c, and a
    // by reference, a gets slot 1 and reference index 0, b slot 2 and c slot 3, which makes
    // slotCount 4 and referenceCount 1.
    std::shared_ptr<Procedure> procedure(const ProcedureDecl& decl) {
        Scope scope;
        scope.global = false;
        if (decl.isFunction)
            scope.functionName = decl.name.toLower();
        // Points at a local object, so scope_ is no longer valid once this method returns; the
        // caller sets it again before compiling anything else.
        scope_ = &scope;

        auto result = std::make_shared<Procedure>();
        result->name = decl.name;
        result->location = decl.location;
        result->isFunction = decl.isFunction;
        // Parameters are numbered before hoistLocals runs, so they hold slots 1, 2 and so on in
        // the order declared.
        for (const Parameter& parameter : decl.parameters) {
            const QString key = parameter.name.toLower();
            if (scope.names.contains(key) || key == scope.functionName)
                fail(ScriptErrorNumber::NameRedefined, parameter.location, parameter.name);
            Procedure::Parameter compiled;
            // A by-reference parameter takes a slot too, although its name resolves to the
            // reference index and not to this slot.
            compiled.slot = scope.slotCount++;
            LocalName local;
            if (parameter.byValue) {
                local.index = compiled.slot;
            } else {
                local.kind = LocalName::Kind::Reference;
                // The one number goes to both the name table and the parameter, which must agree
                // for the body to reach the variable that was passed.
                local.index = compiled.referenceIndex = scope.referenceCount++;
            }
            scope.names.insert(key, local);
            result->parameters.push_back(compiled);
        }
        // Has to run before the body is compiled. Otherwise a name used above its Dim would be
        // taken for a global or an undeclared one.
        hoistLocals(decl.body, *result);
        result->body = block(decl.body);
        // Read after the body, not before: implicitSlot adds slots for undeclared names while the
        // body is being compiled.
        result->slotCount = scope.slotCount;
        result->referenceCount = scope.referenceCount;
        return result;
    }

    // --- Names --------------------------------------------------------------------------

    const LocalName* localName(const QString& key) const {
        // Global code has no local table; its names are found through the unit's sets and the
        // runtime's symbols.
        if (scope_->global)
            return nullptr;
        const auto found = scope_->names.constFind(key);
        // Points into the hash, so it holds only until the next insert into names. After hoisting
        // nothing is inserted there, and callers use the pointer straight away.
        return found == scope_->names.constEnd() ? nullptr : &found.value();
    }

    // The index is read according to the kind: a value slot for Slot, a reference index for
    // Reference.
    ExpressionPtr localExpression(const LocalName& local, SourceLocation location) const {
        switch (local.kind) {
        case LocalName::Kind::Slot:
            return std::make_unique<LocalExpression>(location, local.index);
        case LocalName::Kind::Reference:
            return std::make_unique<ReferenceParameterExpression>(location, local.index);
        case LocalName::Kind::Constant:
            return std::make_unique<ConstantExpression>(location, local.constant);
        }
        return nullptr;
    }

    // A global the code knows of: defined before, or declared in this piece of code.
    GlobalSymbol* knownGlobal(const QString& key) {
        // Returns null when the name has no symbol or just an unused one. The unit's constants are
        // not looked at here, so callers check unitConstants_ first.
        GlobalSymbol* symbol = runtime_.findSymbol(key);
        // Names declared in this piece count even if the symbol is still Unused, as its kind need
        // not be set while the code is being compiled.
        if (unitProcedures_.contains(key) || unitVariables_.contains(key))
            return symbol;
        return symbol && symbol->kind != GlobalSymbol::Kind::Unused ? symbol : nullptr;
    }

    // Gives an undeclared name a local slot to fall back on, or -1 where there can be none: in
    // global code and under Option Explicit. Repeated uses of a name in one procedure share the
    // slot. If slotCount is 4 at the first use of t, t gets 4 and the count becomes 5.
    int implicitSlot(const QString& key) {
        if (scope_->global || explicit_)
            return -1;
        const auto found = scope_->implicitSlots.constFind(key);
        if (found != scope_->implicitSlots.constEnd())
            return found.value();
        const int slot = scope_->slotCount++;
        scope_->implicitSlots.insert(key, slot);
        return slot;
    }

    // Inside a procedure the choice between global and local is put off until the run, so the
    // expression carries both the symbol and the slot. In global code there is no local to choose,
    // and the symbol alone is enough.
    ExpressionPtr unknownName(const QString& name, SourceLocation location) {
        GlobalSymbol* symbol = &runtime_.symbol(name);
        if (scope_->global)
            return std::make_unique<GlobalExpression>(location, symbol, explicit_);
        return std::make_unique<LateExpression>(location, symbol, implicitSlot(name.toLower()),
                                                explicit_);
    }

    // A name read as a value.
    ExpressionPtr value(const QString& name, SourceLocation location) {
        // Lookup goes from the innermost meaning outward: the Function's result, locals, this
        // piece's constants, known globals, built-in constants, built-in functions, and last an
        // undeclared name. Changing the order changes which meaning wins.
        const QString key = name.toLower();
        // A bare use of the Function's name reads its result so far. With parentheses, f(x) goes
        // through call(), which has no such check and so calls the procedure again.
        if (!scope_->global && key == scope_->functionName)
            return std::make_unique<LocalExpression>(location, 0);
        if (const LocalName* local = localName(key))
            return localExpression(*local, location);
        // Checked before knownGlobal, as the runtime's symbol may still hold what an earlier piece
        // of code gave it.
        if (unitConstants_.contains(key))
            return std::make_unique<ConstantExpression>(location, unitConstants_.value(key));
        if (GlobalSymbol* symbol = knownGlobal(key)) {
            // A constant from an earlier piece is built in by value, unless this piece declares
            // the name anew; its old value would then be wrong.
            if (symbol->kind == GlobalSymbol::Kind::Constant && !unitProcedures_.contains(key) &&
                !unitVariables_.contains(key))
                return std::make_unique<ConstantExpression>(location, symbol->value);
            return std::make_unique<GlobalExpression>(location, symbol, explicit_);
        }
        if (const ScriptValue* constant = builtins_.constant(key))
            return std::make_unique<ConstantExpression>(location, *constant);
        // A built-in function named without parentheses is a call with no arguments, so the
        // argument count is checked here as well.
        if (const Builtin* builtin = builtins_.function(key))
            return builtinCall(builtin, name, {}, location, false);
        return unknownName(name, location);
    }

    // Compiles arguments for a call whose target is known only at run time, noting for each
    // whether it could be passed by reference.
    std::vector<Argument> callArguments(const std::vector<ExprPtr>& arguments) {
        std::vector<Argument> result;
        for (const ExprPtr& argument : arguments) {
            ExpressionPtr expression = compile(*argument);
            // a(1) may be an array element or a function's result, and the compiler often cannot
            // tell which, so the possibility is passed on for the call to settle.
            const bool mayNameElement =
                dynamic_cast<const IndexExpression*>(expression.get()) ||
                dynamic_cast<const LocalElementExpression*>(expression.get()) ||
                dynamic_cast<const NamedCallExpression*>(expression.get());
            const bool mayNameVariable =
                dynamic_cast<const LocalExpression*>(expression.get()) ||
                dynamic_cast<const ReferenceParameterExpression*>(expression.get()) ||
                dynamic_cast<const GlobalExpression*>(expression.get());
            // An argument that names no variable and no element goes by value whatever the
            // parameter says: a call then binds it without looking for one.
            const bool byValue = argument->parenthesized || (!mayNameElement && !mayNameVariable);
            // Parentheses force a copy, so f((x)) passes x by value even to a by-reference
            // parameter. Both flags are worked out before this line because the casts need the
            // expression that is moved here.
            result.push_back({std::move(expression), byValue, mayNameElement});
        }
        return result;
    }

    // For places where by-reference passing plays no part: indexes, bounds, and the arguments of
    // built-ins and members.
    std::vector<ExpressionPtr> plainArguments(const std::vector<ExprPtr>& arguments) {
        std::vector<ExpressionPtr> result;
        for (const ExprPtr& argument : arguments)
            result.push_back(compile(*argument));
        return result;
    }

    // A wrong count or a wrong use does not stop compilation. It yields an expression that stands
    // for the error, so the rest of the program still compiles.
    ExpressionPtr builtinCall(const Builtin* builtin, const QString& name,
                              const std::vector<ExprPtr>& arguments, SourceLocation location,
                              bool asStatement) {
        const int count = int(arguments.size());
        // Both limits are inclusive: with a minimum of 1 and a maximum of 3, zero or four
        // arguments are wrong. The arguments are then not compiled at all.
        if (count < builtin->minArguments || count > builtin->maxArguments)
            return std::make_unique<WrongArgumentCountExpression>(location, name);
        if (builtin->use == BuiltinUse::StatementOnly && !asStatement)
            return std::make_unique<MisusedBuiltinExpression>(location, name, nullptr);
        auto call =
            std::make_unique<BuiltinCallExpression>(location, builtin, plainArguments(arguments));
        // Here the finished call is passed along inside the misuse expression, while the
        // statement-only case above has no call to pass.
        if (builtin->use == BuiltinUse::ValueOnly && asStatement)
            return std::make_unique<MisusedBuiltinExpression>(location, name, std::move(call));
        return call;
    }

    // A name with arguments, or a name called as a statement.
    ExpressionPtr call(const QString& name, const std::vector<ExprPtr>& arguments, bool asStatement,
                       SourceLocation location) {
        // Looks names up in nearly the order value() does, but without the check for the
        // Function's own name. That is what makes f(x) inside f a recursive call and not an index
        // into its result.
        const QString key = name.toLower();
        const LocalName* local = localName(key);
        // A local or constant hides any procedure of the same name: as a statement it is an error,
        // and with arguments it is indexed.
        if (local || unitConstants_.contains(key)) {
            if (asStatement)
                return std::make_unique<NotCallableExpression>(location, name);
            // The common case a(i) on a local gets its own expression with the slot built in. Two
            // or more indexes, by-reference parameters and constants take the general path below.
            if (local && local->kind == LocalName::Kind::Slot && arguments.size() == 1)
                return std::make_unique<LocalElementExpression>(location, local->index,
                                                                compile(*arguments.front()));
            ExpressionPtr base =
                local ? localExpression(*local, location)
                      : std::make_unique<ConstantExpression>(location, unitConstants_.value(key));
            // Tells the index expression which local it works on; -1 means that the base is no
            // local slot.
            const int slot = local && local->kind == LocalName::Kind::Slot ? local->index : -1;
            return std::make_unique<IndexExpression>(location, std::move(base),
                                                     plainArguments(arguments), slot);
        }
        // The symbol may turn out to be a procedure or an array, which the run decides. The slot
        // is -1 because the global is already known and no undeclared local can be meant.
        if (GlobalSymbol* symbol = knownGlobal(key))
            return std::make_unique<NamedCallExpression>(location, symbol, -1,
                                                         callArguments(arguments), asStatement);
        if (const Builtin* builtin = builtins_.function(key))
            return builtinCall(builtin, name, arguments, location, asStatement);
        if (const ScriptValue* constant = builtins_.constant(key)) {
            if (asStatement)
                return std::make_unique<NotCallableExpression>(location, name);
            return std::make_unique<IndexExpression>(
                location, std::make_unique<ConstantExpression>(location, *constant),
                plainArguments(arguments));
        }
        // Only a name with arguments might be an undeclared local being indexed, so a call without
        // arguments sets no slot aside.
        const int slot = arguments.empty() ? -1 : implicitSlot(key);
        return std::make_unique<NamedCallExpression>(location, &runtime_.symbol(name), slot,
                                                     callArguments(arguments), asStatement);
    }

    // A name assigned to: Illegal assignment (501) for constants and built-ins.
    ExpressionPtr variableNamed(const QString& name, SourceLocation location) {
        // Follows the order of value(), so that reading and writing a name reach the same
        // variable. It yields something that can be stored to, never a folded constant or a
        // built-in call.
        const QString key = name.toLower();
        // Assigning to the Function's name inside it sets the result in slot 0.
        if (!scope_->global && key == scope_->functionName)
            return std::make_unique<LocalExpression>(location, 0);
        if (const LocalName* local = localName(key)) {
            if (local->kind == LocalName::Kind::Constant)
                fail(ScriptErrorNumber::IllegalAssignment, location, name);
            return localExpression(*local, location);
        }
        if (unitConstants_.contains(key))
            fail(ScriptErrorNumber::IllegalAssignment, location, name);
        // Comes before the built-ins, so a global procedure that took over a built-in's name is
        // treated as a global here too.
        if (GlobalSymbol* symbol = knownGlobal(key))
            return std::make_unique<GlobalExpression>(location, symbol, explicit_);
        if (builtins_.function(key) || builtins_.constant(key))
            fail(ScriptErrorNumber::IllegalAssignment, location, name);
        return unknownName(name, location);
    }

    ExpressionPtr member(const Expr& object, const QString& name,
                         const std::vector<ExprPtr>& arguments, SourceLocation location) {
        // Members of ordinary objects are kept by name for the run. The members of Err are fixed,
        // so they are resolved below while compiling.
        if (object.kind != ExprKind::ErrObject)
            return std::make_unique<MemberExpression>(location, compile(object), name,
                                                      plainArguments(arguments));
        struct ErrMember {
            const char* name;
            ErrExpression::Member member;
            int minArguments;
            int maxArguments;
        };
        // Names are in lower case because the key they are compared with is lowered. The two
        // numbers are the least and the most arguments, so Err.Raise takes one to three and the
        // others none.
        static constexpr ErrMember kMembers[] = {
            {"number", ErrExpression::Member::Number, 0, 0},
            {"description", ErrExpression::Member::Description, 0, 0},
            {"source", ErrExpression::Member::Source, 0, 0},
            {"clear", ErrExpression::Member::Clear, 0, 0},
            {"raise", ErrExpression::Member::Raise, 1, 3},
        };
        const QString key = name.toLower();
        for (const ErrMember& candidate : kMembers) {
            if (key != QLatin1String(candidate.name))
                continue;
            const int count = int(arguments.size());
            if (count < candidate.minArguments || count > candidate.maxArguments)
                return std::make_unique<WrongArgumentCountExpression>(location, name);
            return std::make_unique<ErrExpression>(location, candidate.member,
                                                   plainArguments(arguments));
        }
        // Reached when no entry matched. Unlike an unknown member of an ordinary object, this
        // stops compilation.
        fail(ScriptErrorNumber::ObjectDoesNotSupport, location, name);
    }

    // --- Expressions --------------------------------------------------------------------

    static bool isLiteral(const Expression& expression) {
        // True for a constant that is a string or a number. Empty passes the numeric test, so it
        // is ruled out separately. The compiled value is what counts, so a named constant
        // qualifies as well as a written literal.
        const ScriptValue* value = expression.constantValue();
        return value && (value->isString() || (value->hasNumericType() && !value->isEmpty()));
    }

    // Turns any expression node into its run form, calling itself for the operands. It does not
    // return null: each kind yields an expression and whatever falls out of the switch fails.
    ExpressionPtr compile(const Expr& expression) {
        const SourceLocation location = expression.location;
        switch (expression.kind) {
        case ExprKind::Literal:
            return std::make_unique<ConstantExpression>(location, expression.value);
        case ExprKind::Name:
            return value(expression.name, location);
        // Err on its own reads as Err.Number.
        case ExprKind::ErrObject:
            return std::make_unique<ErrExpression>(location, ErrExpression::Member::Number,
                                                   std::vector<ExpressionPtr>{});
        case ExprKind::Member:
            return member(*expression.left, expression.name, {}, location);
        case ExprKind::Call: {
            const Expr& target = *expression.left;
            // (f)(x) calls f, as f(x) does.
            if (target.kind == ExprKind::Name)
                return call(target.name, expression.arguments, false, location);
            // Arguments after a member belong to the member: o.m(1) passes 1 to m, instead of
            // reading o.m and indexing the outcome.
            if (target.kind == ExprKind::Member)
                return member(*target.left, target.name, expression.arguments, location);
            // Any other target is evaluated first and then indexed. In f(1)(2) the target f(1) is
            // compiled as a call, and 2 indexes what it returns.
            return std::make_unique<IndexExpression>(location, compile(target),
                                                     plainArguments(expression.arguments));
        }
        case ExprKind::Unary:
            return unary(expression);
        case ExprKind::Binary:
            return binary(expression);
        case ExprKind::Chain:
            return chain(expression);
        }
        fail(ScriptErrorNumber::SyntaxError, location);
    }

    ExpressionPtr unary(const Expr& expression) {
        ExpressionPtr operand = compile(*expression.left);
        // A constant operand is worked out at once, so -5 becomes the constant -5. If that fails
        // the operand has only been read, not moved, and can still go into the expression below.
        if (const ScriptValue* value = operand->constantValue()) {
            try {
                ScriptValue folded =
                    expression.op == Operator::Negate ? negate(*value) : logicalNot(*value);
                return std::make_unique<ConstantExpression>(expression.location, std::move(folded));
            } catch (const ScriptError&) {
                // Left for the run, where the error has its place in the program.
            }
        }
        return std::make_unique<UnaryExpression>(expression.location, expression.op,
                                                 std::move(operand));
    }

    ExpressionPtr binary(const Expr& expression) {
        ExpressionPtr left = compile(*expression.left);
        ExpressionPtr right = compile(*expression.right);
        // Noted before the operands are moved away at the end. Comparisons need to know which side
        // was a literal, both when folded here and at run time.
        const bool leftLiteral = isLiteral(*left);
        const bool rightLiteral = isLiteral(*right);
        const ScriptValue* leftValue = left->constantValue();
        const ScriptValue* rightValue = right->constantValue();
        // Is compares object references, not values, so it is left to the run even when both sides
        // are constants.
        if (leftValue && rightValue && expression.op != Operator::Is) {
            try {
                ScriptValue folded;
                switch (expression.op) {
                case Operator::Equal:
                case Operator::NotEqual:
                case Operator::Less:
                case Operator::Greater:
                case Operator::LessEqual:
                case Operator::GreaterEqual:
                    folded = comparison(expression.op, *leftValue, *rightValue,
                                        {leftLiteral, rightLiteral});
                    break;
                default:
                    folded = binaryOperation(expression.op, *leftValue, *rightValue);
                }
                // A string over the runtime's limit is not stored as a constant; the operation is
                // left for the run. With a limit of 10, joining two constants of 6 characters
                // would give 12 and so stays unfolded.
                if (!folded.isString() ||
                    folded.stringValue().size() <= runtime_.limits.maxStringLength)
                    return std::make_unique<ConstantExpression>(expression.location,
                                                                std::move(folded));
            } catch (const ScriptError&) {
                // Left for the run, where the error has its place in the program.
            }
        }
        return makeBinaryExpression(expression.location, expression.op, std::move(left),
                                    std::move(right), leftLiteral, rightLiteral);
    }

    // A long run of operators: constants at its start folded, the rest applied in a loop.
    ExpressionPtr chain(const Expr& expression) {
        std::vector<ExpressionPtr> operands;
        std::vector<bool> literals;
        // operands and literals are filled side by side and must stay the same length, one more
        // than the operators.
        for (const ExprPtr& operand : expression.arguments) {
            operands.push_back(compile(*operand));
            literals.push_back(isLiteral(*operands.back()));
        }
        std::vector<Operator> operators = expression.chainOperators;
        // Counts the operators already applied. The operand at this index is the one that will
        // hold the folded result.
        size_t folded = 0;
        // Folding goes from the left and stops at the first operand that is not constant, because
        // operators apply left to right. In 2 + 3 + x + 4 the 2 and 3 become 5, but the 4 has to
        // wait for x.
        if (const ScriptValue* first = operands.front()->constantValue()) {
            ScriptValue value = *first;
            bool literal = literals.front();
            try {
                while (folded < operators.size() && operators[folded] != Operator::Is) {
                    const ScriptValue* next = operands[folded + 1]->constantValue();
                    if (!next)
                        break;
                    // If this throws, value and folded keep their state from the last good step.
                    // In 6 / 2 / 0 the first division gives 3 and the second is left for the run
                    // as 3 / 0.
                    value = applyOperator(runtime_, operators[folded], value, *next,
                                          {literal, literals[folded + 1]});
                    literal = false;
                    ++folded;
                }
            } catch (const ScriptError&) {
                // Left for the run, where the error has its place in the program.
            }
            // The result takes the place of the last operand used up. For 2 + 3 + x + 4 folded is
            // 1, so operands[1] becomes 5.
            if (folded > 0) {
                operands[folded] =
                    std::make_unique<ConstantExpression>(expression.location, std::move(value));
                literals[folded] = false;
            }
        }
        // Every operator was applied, so the one operand left at this index is the whole result.
        if (folded == operators.size())
            return std::move(operands[folded]);
        // Drops what the folding used up, by the same amount in all three lists. 2 + 3 + x + 4 is
        // left with the operands 5, x, 4 and two operators.
        operands.erase(operands.begin(), operands.begin() + qsizetype(folded));
        literals.erase(literals.begin(), literals.begin() + qsizetype(folded));
        operators.erase(operators.begin(), operators.begin() + qsizetype(folded));
        // A run of nothing but & can be joined in one go. The list is not empty here, since an
        // empty one has already returned above.
        if (std::all_of(operators.begin(), operators.end(),
                        [](Operator op) { return op == Operator::Concatenate; }))
            return std::make_unique<ConcatenationExpression>(expression.location,
                                                             std::move(operands));
        return std::make_unique<ChainExpression>(expression.location, std::move(operands),
                                                 std::move(operators), std::move(literals));
    }

    // --- Statements ---------------------------------------------------------------------

    StatementBlock block(const Block& statements) {
        StatementBlock result;
        for (const auto& statement : statements) {
            // Dim and Const compile to null and leave no trace in the block.
            if (StatementPtr compiled = this->statement(*statement))
                result.statements.push_back(std::move(compiled));
        }
        return result;
    }

    // Compiles the left side of an assignment. A plain name goes to variableNamed and not to
    // compile(), which would fold a constant or call a built-in instead of giving a place to store
    // to.
    ExpressionPtr assignmentTarget(const Expr& target) {
        switch (target.kind) {
        case ExprKind::Name:
            return variableNamed(target.name, target.location);
        case ExprKind::Member:
            return compile(target);
        case ExprKind::Call: {
            ExpressionPtr compiled = compile(target);
            // a(1) = 2 is fine for an array, but a name that resolved to a built-in function has
            // nowhere to store a value.
            if (dynamic_cast<const BuiltinCallExpression*>(compiled.get()))
                fail(ScriptErrorNumber::IllegalAssignment, target.location, target.left->name);
            return compiled;
        }
        // Literals, operators and a bare Err cannot be assigned to.
        default:
            fail(ScriptErrorNumber::IllegalAssignment, target.location);
        }
    }

    // A name, with or without arguments, is compiled through call() with asStatement set, which
    // changes how built-ins and variables are treated. Member calls and other forms are compiled
    // as ordinary expressions.
    ExpressionPtr callStatementExpression(const Expr& call) {
        if (call.kind == ExprKind::Name)
            return this->call(call.name, {}, true, call.location);
        if (call.kind == ExprKind::Call && call.left->kind == ExprKind::Name)
            return this->call(call.left->name, call.arguments, true, call.location);
        if (call.kind == ExprKind::ErrObject)
            return std::make_unique<NotCallableExpression>(call.location, QStringLiteral("Err"));
        return compile(call);
    }

    // Whether an expression uses a name anywhere in it.
    static bool names(const Expr& expression, const QString& name) {
        // A member name counts as well, so o.s is taken to use s. This may say yes too often, but
        // does not miss a name written in the expression.
        if ((expression.kind == ExprKind::Name || expression.kind == ExprKind::Member) &&
            expression.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
        if (expression.left && names(*expression.left, name))
            return true;
        if (expression.right && names(*expression.right, name))
            return true;
        for (const ExprPtr& argument : expression.arguments) {
            if (names(*argument, name))
                return true;
        }
        return false;
    }

    // s = s & a & b: the pieces a, b when the leftmost operand of a chain of & is the
    // variable assigned to; none otherwise.
    static std::vector<const Expr*> appendedPieces(const Stmt& statement) {
        // Set shares the branch that calls this, but is turned away here, as are targets such as
        // a(1) or o.p.
        if (statement.kind != StmtKind::Assign || statement.target->kind != ExprKind::Name)
            return {};
        std::vector<const Expr*> pieces;
        const Expr* expression = statement.value.get();
        // The parser may give a chain or nested pairs. In a chain everything after the first
        // operand is a piece, and the first operand is then examined by the loop below.
        if (expression->kind == ExprKind::Chain &&
            std::all_of(expression->chainOperators.begin(), expression->chainOperators.end(),
                        [](Operator op) { return op == Operator::Concatenate; })) {
            for (size_t i = 1; i < expression->arguments.size(); ++i)
                pieces.push_back(expression->arguments[i].get());
            expression = expression->arguments.front().get();
        }
        // Nested pairs are walked from the right end leftward, so each piece goes in front to keep
        // the order. For ((s & a) & b) the list is b, then a, b, and the walk ends at s.
        while (expression->kind == ExprKind::Binary && expression->op == Operator::Concatenate) {
            pieces.insert(pieces.begin(), expression->right.get());
            expression = expression->left.get();
        }
        // The walk must end at the target itself, so s = t & a gives no pieces. A plain s = s gets
        // past this test, but its list is empty and the caller treats it as an ordinary
        // assignment.
        if (expression->kind != ExprKind::Name ||
            expression->name.compare(statement.target->name, Qt::CaseInsensitive) != 0)
            return {};
        return pieces;
    }

    // x = y for a procedure's own x and a y found in place as a variable; null, leaving
    // `value` as it is, for any other value.
    static StatementPtr localVariableCopy(SourceLocation location, int slot, ExpressionPtr& value) {
        VariableSlot from;
        // Also fills in `from`, whose kind picks the statement type below. The choice is thus made
        // once, while compiling.
        if (!value->variableSlot(from))
            return nullptr;
        switch (from.kind) {
        case VariableSlot::Kind::Local:
            return std::make_unique<LocalVariableCopyStatement<VariableSlot::Kind::Local>>(
                location, slot, from, std::move(value));
        case VariableSlot::Kind::Reference:
            return std::make_unique<LocalVariableCopyStatement<VariableSlot::Kind::Reference>>(
                location, slot, from, std::move(value));
        case VariableSlot::Kind::ImplicitLocal:
            return std::make_unique<LocalVariableCopyStatement<VariableSlot::Kind::ImplicitLocal>>(
                location, slot, from, std::move(value));
        }
        return nullptr;
    }

    // Compiles one statement. Null means there is nothing to run, which happens for declarations
    // alone; a kind the switch does not handle is an error.
    StatementPtr statement(const Stmt& statement) {
        const SourceLocation location = statement.location;
        switch (statement.kind) {
        case StmtKind::Assign:
        case StmtKind::Set:
            // Appending is tried first, because compiling the whole value would build a joined
            // text of which the target is just one part.
            if (const auto pieces = appendedPieces(statement); !pieces.empty()) {
                std::vector<ExpressionPtr> compiled;
                bool namesTarget = false;
                for (const Expr* piece : pieces) {
                    compiled.push_back(compile(*piece));
                    // Tells the statement that a piece also reads the variable being extended, as
                    // in s = s & x & s.
                    namesTarget = namesTarget || names(*piece, statement.target->name);
                }
                return std::make_unique<AppendStatement>(location,
                                                         assignmentTarget(*statement.target),
                                                         std::move(compiled), namesTarget);
            }
            {
                ExpressionPtr target = assignmentTarget(*statement.target);
                ExpressionPtr value = compile(*statement.value);
                if (statement.kind == StmtKind::Assign) {
                    // The special forms are tried in turn and the first that fits wins. A maker
                    // that returns null must leave target and value untouched, since the next
                    // attempt uses the same two. Set skips them all.
                    if (StatementPtr total = makeRunningTotalStatement(location, target, value))
                        return total;
                    if (StatementPtr part = makeTextPartStatement(location, target, value))
                        return part;
                    if (StatementPtr formula = makeFormulaStatement(location, target, value))
                        return formula;
                }
                // Covers the procedure's own variables, by-value parameters and the Function's
                // result in slot 0. By-reference parameters and globals go on to the forms below.
                const auto* local = dynamic_cast<const LocalExpression*>(target.get());
                if (local && statement.kind == StmtKind::Assign) {
                    if (StatementPtr copy = localVariableCopy(location, local->slot(), value))
                        return copy;
                    return std::make_unique<AssignLocalStatement>(location, local->slot(),
                                                                  std::move(value));
                }
                // The same idea for targets that are not local slots: a copy of a variable, a
                // negation, or the result of a call.
                if (statement.kind == StmtKind::Assign) {
                    if (StatementPtr copy = makeVariableCopyStatement(location, target, value))
                        return copy;
                    if (StatementPtr negation = makeNegationStatement(location, target, value))
                        return negation;
                    if (StatementPtr call = makeCallResultStatement(location, target, value))
                        return call;
                }
                if (dynamic_cast<const LocalElementExpression*>(target.get()) &&
                    statement.kind == StmtKind::Assign) {
                    // The cast is sound because the condition above has just tested the type.
                    // release() hands ownership to the new pointer, so the element is still owned
                    // exactly once.
                    std::unique_ptr<LocalElementExpression> element(
                        static_cast<LocalElementExpression*>(target.release()));
                    // Catches a(i) = a(j) within one array. The test for 0 or more is needed
                    // because two sides without an array slot could otherwise match each other.
                    if (element->elementArraySlot() >= 0 &&
                        value->elementArraySlot() == element->elementArraySlot())
                        return std::make_unique<CopyLocalElementStatement>(
                            location, std::move(element), std::move(value));
                    return std::make_unique<AssignLocalElementStatement>(
                        location, std::move(element), std::move(value));
                }
                // The general form, for whatever no special one took. Set always ends up here, and
                // the last argument tells the two kinds apart.
                return std::make_unique<AssignStatement>(
                    location, std::move(target), std::move(value), statement.kind == StmtKind::Set);
            }
        case StmtKind::Call:
            return std::make_unique<CallStatement>(location,
                                                   callStatementExpression(*statement.value));
        case StmtKind::Dim:
        case StmtKind::Const:
            return nullptr; // declared for the whole scope beforehand
        case StmtKind::ReDim: {
            std::vector<ReDimStatement::Target> targets;
            // Unlike the bounds of a Dim, these are compiled as ordinary expressions, so ReDim a(n
            // + 1) may depend on values known only at run time.
            for (const Declaration& declaration : statement.declarations) {
                ReDimStatement::Target target;
                target.variable = variableNamed(declaration.name, declaration.location);
                target.bounds = plainArguments(declaration.bounds);
                targets.push_back(std::move(target));
            }
            return std::make_unique<ReDimStatement>(location, std::move(targets),
                                                    statement.preserve);
        }
        case StmtKind::Erase: {
            std::vector<ExpressionPtr> targets;
            for (const Declaration& declaration : statement.declarations)
                targets.push_back(variableNamed(declaration.name, declaration.location));
            return std::make_unique<EraseStatement>(location, std::move(targets));
        }
        case StmtKind::If: {
            std::vector<IfStatement::Branch> branches;
            // Each condition stays with its own block, in source order, and the Else block is
            // passed on separately.
            for (const Clause& clause : statement.clauses)
                branches.push_back({Condition(compile(*clause.condition)), block(clause.body)});
            return makeIfStatement(location, std::move(branches), block(statement.elseBody));
        }
        case StmtKind::For:
            // The loop variable is resolved as an assignment target, so a constant cannot be used
            // for it. A missing Step is passed on as null.
            return std::make_unique<ForStatement>(
                location, variableNamed(statement.name, statement.nameLocation),
                compile(*statement.from), compile(*statement.to),
                statement.step ? compile(*statement.step) : nullptr, block(statement.body));
        case StmtKind::ForEach:
            return std::make_unique<ForEachStatement>(
                location, variableNamed(statement.name, statement.nameLocation),
                compile(*statement.value), block(statement.body));
        case StmtKind::Do:
            // A Do with no test passes null for the condition.
            return std::make_unique<DoStatement>(
                location, statement.loopTest, statement.value ? compile(*statement.value) : nullptr,
                block(statement.body));
        case StmtKind::While:
            // While is the same loop as Do While, with its test before the body.
            return std::make_unique<DoStatement>(location, LoopTest::WhileBefore,
                                                 compile(*statement.value), block(statement.body));
        case StmtKind::Select:
            return select(statement);
        case StmtKind::Exit: {
            // Leaving the procedure is the default and covers the exit kinds other than For and
            // Do.
            Flow flow = Flow::ExitProcedure;
            if (statement.exitKind == ExitKind::For)
                flow = Flow::ExitFor;
            else if (statement.exitKind == ExitKind::Do)
                flow = Flow::ExitDo;
            return std::make_unique<ExitStatement>(location, flow);
        }
        case StmtKind::OnError:
            return std::make_unique<OnErrorStatement>(location, statement.resumeNext);
        }
        fail(ScriptErrorNumber::SyntaxError, location);
    }

    StatementPtr select(const Stmt& statement) {
        // Compiled once for the whole statement, however many cases there are to compare it with.
        ExpressionPtr subject = compile(*statement.value);
        const bool subjectLiteral = isLiteral(*subject);
        std::vector<SelectStatement::Case> cases;
        for (const Clause& clause : statement.clauses) {
            SelectStatement::Case option;
            for (const CaseItem& item : clause.items) {
                SelectStatement::Test test;
                test.kind = item.kind;
                test.op = item.op;
                test.first = compile(*item.first);
                test.firstLiteral = isLiteral(*test.first);
                // Present for a range such as Case 1 To 5; otherwise last stays null and
                // lastLiteral keeps its default.
                if (item.last) {
                    test.last = compile(*item.last);
                    test.lastLiteral = isLiteral(*test.last);
                }
                // Must follow the compiling of both values, as it looks at their constants.
                noteWholeConstants(test);
                option.tests.push_back(std::move(test));
            }
            option.body = block(clause.body);
            cases.push_back(std::move(option));
        }
        return std::make_unique<SelectStatement>(statement.location, std::move(subject),
                                                 subjectLiteral, std::move(cases),
                                                 block(statement.elseBody));
    }

    // A test whose values are whole-number constants, and whose operator (for Case Is) is a
    // comparison, can be worked on whole numbers when the subject is one.
    static void noteWholeConstants(SelectStatement::Test& test) {
        // Gives the value when the expression is a constant of a whole-number type, and null
        // otherwise, including when there is no expression.
        const auto whole = [](const ExpressionPtr& expression) {
            const ScriptValue* value = expression ? expression->constantValue() : nullptr;
            return value && isWholeType(value->type()) ? value : nullptr;
        };
        const ScriptValue* first = whole(test.first);
        if (!first)
            return;
        switch (test.kind) {
        case CaseItemKind::Value:
            break;
        case CaseItemKind::Range:
            // Both ends have to be whole. Case 1 To 5 is marked with 1 and 5, whereas a range with
            // an end known only at run time is left unmarked.
            if (!whole(test.last))
                return;
            test.lastWhole = wholeValue(*whole(test.last));
            break;
        case CaseItemKind::Is:
            if (test.op != Operator::Equal && test.op != Operator::NotEqual &&
                test.op != Operator::Less && test.op != Operator::Greater &&
                test.op != Operator::LessEqual && test.op != Operator::GreaterEqual)
                return;
            break;
        }
        test.firstWhole = wholeValue(*first);
        // Set last, so the early returns above leave the test unmarked and it is compared in the
        // ordinary way.
        test.wholeConstants = true;
    }

    Runtime& runtime_;
    const BuiltinTable& builtins_;
    // Not owned: it points at a Scope on the stack of program(), procedure() or
    // globalExpression(), and must be set before anything is compiled.
    Scope* scope_ = nullptr;
    bool explicit_ = false;
    // This set and the two tables after it hold lower-case names declared in the piece being
    // compiled. checkNewGlobal keeps the variables and constants apart from each other and from
    // the procedures.
    QSet<QString> unitProcedures_;
    QSet<QString> unitVariables_;
    QHash<QString, ScriptValue> unitConstants_;
    CompiledUnit unit_;
};

} // namespace

// A new compiler for each call keeps the declarations of one piece from leaking into the next;
// what they share goes through the runtime's symbols. The unit holds pointers to those symbols, so
// the runtime must outlive it.
CompiledUnit compileProgram(Runtime& runtime, const BuiltinTable& builtins,
                            const Program& program) {
    return Compiler(runtime, builtins).program(program);
}

// The expression may point at symbols of the runtime too, so it must not be used after the runtime
// is gone.
ExpressionPtr compileGlobalExpression(Runtime& runtime, const BuiltinTable& builtins,
                                      const Expr& expression) {
    return Compiler(runtime, builtins).globalExpression(expression);
}

} // namespace vb::script
