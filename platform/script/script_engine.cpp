// The host interface of the script engine: adding objects and code, running procedures,
// statements and expressions, and keeping the error object.
#include "script_engine.h"

#include "builtins.h"
#include "compiler.h"
#include "evaluator.h"
#include "lexer.h"
#include "parser.h"
#include "runtime.h"
#include "vector_state.h"

#include <new>

namespace vb {

namespace script {

// The engine proper, behind the host interface.
class Engine {
public:
    // The one state behind all operations: symbols, frames, limits and the running flag.
    // ScriptEngine reaches into it directly for the host, the limits and the random seed.
    Runtime runtime;
    BuiltinTable builtins;

    // Members are entered before the object's own name, so if the object has a member called the
    // same as itself, the name ends up meaning the object. A null object enters no members.
    void addObject(const QString& name, std::shared_ptr<ScriptObject> object, bool membersGlobal) {
        if (membersGlobal && object) {
            const QStringList members = object->memberNames();
            for (int i = 0; i < members.size(); ++i) {
                GlobalSymbol& member = runtime.symbol(members[i]);
                // Code defined before keeps its own names.
                if (member.kind != GlobalSymbol::Kind::Unused &&
                    member.kind != GlobalSymbol::Kind::ObjectMember)
                    continue;
                // A name that was already a global member of an earlier object passes the check
                // above, so the object added last answers it.
                member.kind = GlobalSymbol::Kind::ObjectMember;
                // Every member symbol shares ownership of the object and keeps the member's
                // position in memberNames().
                member.object = object;
                member.member = i;
            }
        }
        // Unlike the members, the object's own name replaces whatever stood under it, code
        // included.
        GlobalSymbol& symbol = runtime.symbol(name);
        symbol.kind = GlobalSymbol::Kind::Object;
        symbol.procedure.reset();
        symbol.object.reset();
        symbol.value = ScriptValue::object(std::move(object));
        runtime.symbolsChanged();
    }

    // Tokenizing, parsing and compiling all finish before define(), so a syntax error throws
    // before any declaration or procedure of this text takes effect. A runtime error in the body
    // comes later: the definitions, and what earlier statements changed, then remain.
    void addCode(const QString& code) {
        checkLength(code);
        const std::vector<Token> tokens = tokenize(code);
        const Program program = parseProgram(tokens, runtime.limits.maxNestingDepth);
        CompiledUnit unit = compileProgram(runtime, builtins, program);
        define(unit);
        clearUpperVectorState();
        // The frame only points at these slots, so they have to be declared first and live until
        // the body has run.
        FrameValues values(runtime.frames, unit.statements->slotCount);
        Frame frame{runtime, values.data(), nullptr, false};
        unit.statements->body.run(frame);
    }

    ScriptValue eval(const QString& text) {
        checkLength(text);
        const Expression* expression = cachedExpression(text);
        if (!expression)
            return {};
        clearUpperVectorState(); // the cache has just hashed the text
        FrameValues values(runtime.frames, 1);
        Frame frame{runtime, values.data(), nullptr, false};
        try {
            return expression->evaluate(frame);
        } catch (ScriptError& error) {
            // An error raised deeper down keeps its own, more exact place; one without a place
            // gets the start of the expression. The error is caught by reference and rethrown with
            // a plain throw, so perform() sees the place set here.
            if (!error.hasLocation())
                error.setLocation(expression->location.line, expression->location.column);
            throw;
        }
    }

    ScriptValue run(const QString& name, std::span<const ScriptValue> arguments) {
        const GlobalSymbol* symbol = runtime.findSymbol(name);
        // A name that exists but means a variable, a constant or an object is refused just like an
        // unknown one.
        if (!symbol || symbol->kind != GlobalSymbol::Kind::Procedure)
            throw ScriptError(ScriptErrorNumber::SubOrFunctionNotDefined, name);
        clearUpperVectorState();
        return callProcedureWithValues(runtime, *symbol->procedure, arguments);
    }

private:
    void checkLength(const QString& text) const {
        if (text.size() > runtime.limits.maxSourceLength) {
            ScriptError error(ScriptErrorNumber::ProgramTooLong);
            error.setLocation(1, 1);
            throw error;
        }
    }

    // Declarations first, so that an array too large to make leaves nothing half defined.
    void define(CompiledUnit& unit) {
        // The new values are collected here, one per declaration in the same order, because making
        // an array can throw. No symbol is touched until all of them exist.
        std::vector<ScriptValue> values;
        for (const CompiledUnit::GlobalDeclaration& declaration : unit.declarations) {
            if (declaration.isConstant) {
                values.push_back(declaration.constant);
            } else if (declaration.isArray) {
                values.push_back(makeArray(runtime, declaration.dimensions));
                // Dim a(5) has a dimension and is marked fixed; Dim a() has none and is not.
                values.back().setFixedArray(!declaration.dimensions.empty());
            } else {
                values.emplace_back();
            }
        }
        for (size_t i = 0; i < unit.declarations.size(); ++i) {
            GlobalSymbol& symbol = *unit.declarations[i].symbol;
            symbol.kind = unit.declarations[i].isConstant ? GlobalSymbol::Kind::Constant
                                                          : GlobalSymbol::Kind::Variable;
            // A symbol may have been a procedure or an object member before. Dropping those
            // handles keeps it from holding on to what its new kind no longer uses.
            symbol.procedure.reset();
            symbol.object.reset();
            symbol.value = std::move(values[i]);
        }
        for (auto& [symbol, procedure] : unit.procedures) {
            symbol->kind = GlobalSymbol::Kind::Procedure;
            // The symbol keeps its own handle, as the compiled unit is gone once addCode()
            // returns, while run() may call the procedure much later.
            symbol->procedure = procedure;
            symbol->object.reset();
            symbol->value = ScriptValue();
        }
        // Plain statements ("x = 5") change what no compiled expression resolved.
        if (!unit.declarations.empty() || !unit.procedures.empty())
            runtime.symbolsChanged();
    }

    // Eval compiles each text once and keeps it while the names it resolved stand.
    const Expression* cachedExpression(const QString& text) {
        // An entry counts only if its version equals the current one. After a new definition or
        // object the same text is compiled again, since its names may now mean something else.
        const auto found = evalCache_.constFind(text);
        if (found != evalCache_.constEnd() && found->version == runtime.symbolVersion())
            return found->expression.get();
        const std::vector<Token> tokens = tokenize(text);
        const ExprPtr syntax = parseExpression(tokens, runtime.limits.maxNestingDepth);
        // Blank text has no expression; it is not cached, and eval() turns the null into Empty.
        if (!syntax)
            return nullptr;
        // Compiled before the cache is touched, so a text that fails to compile neither clears it
        // nor leaves an empty entry.
        ExpressionPtr compiled = compileGlobalExpression(runtime, builtins, *syntax);
        // At 256 texts the whole cache is emptied rather than one entry chosen. This frees the
        // expressions, so a pointer returned earlier must not be kept across calls; eval() uses
        // its own at once.
        if (evalCache_.size() >= kEvalCacheSize)
            evalCache_.clear();
        CachedExpression& entry = evalCache_[text];
        entry.expression = std::move(compiled);
        // Read after compiling, so that a change of symbols during compilation would not make the
        // new entry stale at once.
        entry.version = runtime.symbolVersion();
        return entry.expression.get();
    }

    static constexpr qsizetype kEvalCacheSize = 256;
    struct CachedExpression {
        std::shared_ptr<const Expression> expression;
        quint64 version = 0;
    };
    QHash<QString, CachedExpression> evalCache_;
};

} // namespace script

ScriptEngine::ScriptEngine(ScriptHost* host)
    : engine_(std::make_unique<script::Engine>()) {
    setHost(host);
}

// Defined here because the unique_ptr needs the complete Engine type to destroy it, and the header
// only declares it.
ScriptEngine::~ScriptEngine() = default;

// The host is held twice, for host() and for the runtime; changing it only here keeps the two the
// same.
void ScriptEngine::setHost(ScriptHost* host) {
    host_ = host;
    engine_->runtime.setHost(host);
}

const ScriptLimits& ScriptEngine::limits() const {
    return engine_->runtime.limits;
}

void ScriptEngine::setLimits(const ScriptLimits& limits) {
    // Source length and nesting depth are read anew by each operation. An expression already
    // cached is not parsed again, but its length is still checked.
    engine_->runtime.limits = limits;
}

void ScriptEngine::setRandomSeed(quint32 seed) {
    engine_->runtime.random.seed(seed);
}

bool ScriptEngine::isRunning() const {
    return engine_->runtime.isRunning();
}

// A request made while nothing runs is dropped, so it cannot carry over to the next operation.
void ScriptEngine::requestStop() {
    if (engine_->runtime.isRunning())
        engine_->runtime.requestStop();
}

// Every operation goes through here: refuse if busy, clear the last error, run, and record a
// failure before it reaches the caller.
template <typename Operation>
auto ScriptEngine::perform(Operation&& operation) {
    script::Runtime& runtime = engine_->runtime;
    // Checked before the error is cleared, so a call from a host callback during a run is refused
    // without disturbing the error record of the operation in progress.
    if (runtime.isRunning())
        throw ScriptError(ScriptErrorNumber::EngineBusy);
    error_.Clear();
    auto record = [this](const ScriptError& error) {
        error_.Number = error.number();
        error_.Description = error.description();
        error_.Line = error.line();
        error_.Column = error.column();
        error_.Source = isScriptSyntaxError(error.number())
                            ? QStringLiteral("Script compilation error")
                            : QStringLiteral("Script runtime error");
    };
    // Ends the operation on return and on throw alike. It stands outside the try, so a failure is
    // recorded before endOperation() is called.
    struct OperationScope {
        explicit OperationScope(script::Runtime& runtime)
            : runtime(runtime) {
            runtime.beginOperation();
        }
        ~OperationScope() { runtime.endOperation(); }
        script::Runtime& runtime;
    } scope(runtime);
    try {
        return operation();
    } catch (ScriptError& error) {
        record(error);
        throw;
    } catch (const std::bad_alloc&) {
        ScriptError error(ScriptErrorNumber::OutOfMemory);
        record(error);
        throw error;
    } catch (const vb::Error& other) {
        // This clause must come after the one for ScriptError, which derives from Error: caught
        // here, a script error would be rebuilt without its line and column. Other errors keep
        // their number and description and reach the caller as ScriptError.
        ScriptError error(other.number(), other.description());
        record(error);
        throw error;
    }
}

void ScriptEngine::AddObject(const QString& name, std::shared_ptr<ScriptObject> object,
                             bool membersGlobal) {
    perform([&] { engine_->addObject(name, std::move(object), membersGlobal); });
}

void ScriptEngine::AddCode(const QString& code) {
    perform([&] { engine_->addCode(code); });
}

void ScriptEngine::ExecuteStatement(const QString& statement) {
    // Takes the same path as AddCode, so a statement may also declare names or define procedures.
    perform([&] { engine_->addCode(statement); });
}

ScriptValue ScriptEngine::Eval(const QString& expression) {
    return perform([&] { return engine_->eval(expression); });
}

ScriptValue ScriptEngine::Run(const QString& procedureName,
                              std::span<const ScriptValue> arguments) {
    return perform([&] { return engine_->run(procedureName, arguments); });
}

} // namespace vb
