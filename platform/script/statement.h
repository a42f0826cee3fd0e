// Statements, blocks of them with their error handling, and the compiled procedures that run
// them.
#pragma once

#include "expression.h"

#include <memory>
#include <span>
#include <vector>

namespace vb::script {

class Statement {
public:
    explicit Statement(SourceLocation location)
        : location(location) {}
    virtual ~Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    virtual Flow execute(Frame& frame) const = 0;

    const SourceLocation location;
};
using StatementPtr = std::unique_ptr<Statement>;

// Statements in order. An error in one of them ends the block, unless On Error Resume Next
// is in force: then the error is noted in Err and the next statement runs.
class StatementBlock {
public:
    // Inlined into the loops and calls that run it: a loop's body is short, and a call per
    // pass would cost as much as the statement itself.
    Q_ALWAYS_INLINE Flow run(Frame& frame) const {
        Runtime& runtime = frame.runtime;
        for (const StatementPtr& statement : statements) {
            try {
                runtime.tick();
                const Flow flow = statement->execute(frame);
                if (flow != Flow::Next)
                    return flow;
            } catch (ScriptError& error) {
                noteError(frame, *statement, error);
            }
        }
        return Flow::Next;
    }
    // A block known to hold exactly this statement, run without the loop: the statement
    // counted, and an error in it handled as `run` handles it (Flow::Next once noted under
    // On Error Resume Next). Kept apart from `run`, whose loop is compiled into every loop.
    Q_ALWAYS_INLINE static Flow runStatement(Frame& frame, Runtime& runtime,
                                             const Statement& statement) {
        try {
            runtime.tick();
            return statement.execute(frame);
        } catch (ScriptError& error) {
            noteError(frame, statement, error);
        }
        return Flow::Next;
    }
    // The block's only statement; null when it holds none or several.
    const Statement* onlyStatement() const {
        return statements.size() == 1 ? statements.front().get() : nullptr;
    }
    std::vector<StatementPtr> statements;

private:
    // Gives the error the statement's line; rethrows it unless On Error Resume Next is in
    // force, which notes it in Err instead. Called only inside the handler.
    static void noteError(Frame& frame, const Statement& statement, ScriptError& error);
};

// A compiled Sub or Function. Slot 0 holds a Function's result; the parameters and the
// local variables follow.
class Procedure {
public:
    struct Parameter {
        int slot = 0;
        int referenceIndex = -1; // -1 for ByVal
    };
    // Dim a(5) or Dim a() in the body: made afresh at each call.
    struct LocalArray {
        int slot = 0;
        std::vector<ScriptArray::Dimension> dimensions; // none for Dim a()
        bool fixed = false;
    };

    // A number no other procedure made while the program runs has, so that a call can tell
    // whether the name it calls still stands for the procedure it last prepared for.
    const quint64 serial = nextSerial();
    QString name;
    SourceLocation location;
    bool isFunction = false;
    int slotCount = 1;
    int referenceCount = 0;
    std::vector<Parameter> parameters;
    std::vector<LocalArray> localArrays;
    StatementBlock body;

private:
    static quint64 nextSerial();
};

// Calls a procedure with the caller's arguments; its result, or Empty for a Sub.
ScriptValue callProcedure(Frame& caller, const Procedure& procedure,
                          std::span<const Argument> arguments);
// Calls a procedure with values (the host's Run).
ScriptValue callProcedureWithValues(Runtime& runtime, const Procedure& procedure,
                                    std::span<const ScriptValue> arguments);

// Makes a fixed-size or dynamic array value from evaluated bounds (each the upper bound of
// a dimension from 0).
ScriptValue makeArray(Runtime& runtime, const std::vector<ScriptArray::Dimension>& dimensions);

} // namespace vb::script
