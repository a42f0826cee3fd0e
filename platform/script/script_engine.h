// A script engine for the language the editors and the programming workbench evaluate: each
// window owns one, and engines share nothing. Code and variables last as long as the engine.
//
//   vb::ScriptEngine engine(&host);                 // host answers InputBox and MsgBox
//   engine.AddObject("Output", output, true);       // Output.Show x, or just Show x
//   engine.AddCode(program);                        // defines its Subs, runs its other lines
//   engine.Run("Main");
//   engine.ExecuteStatement("a = (-2.5)");
//   vb::ScriptValue result = engine.Eval("a * 2 = -5");   // "=" compares here
//
// Every operation throws vb::ScriptError when the code fails; Error() then holds the
// number, description, line and column.
#pragma once

#include "script_error.h"
#include "script_host.h"
#include "script_limits.h"
#include "script_object.h"
#include "script_value.h"

#include <QString>
#include <memory>
#include <span>

namespace vb {

namespace script {
class Engine;
}

class ScriptEngine {
public:
    // The host answers input and message boxes and is asked about long runs; it must
    // outlive the engine. Null: boxes answer "" and OK, and long runs stop at once.
    explicit ScriptEngine(ScriptHost* host = nullptr);
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // Makes `object` known to scripts as `name`; with `membersGlobal` its methods can also
    // be called without the name (Show x as well as Output.Show x).
    void AddObject(const QString& name, std::shared_ptr<ScriptObject> object,
                   bool membersGlobal = false);

    // Defines the code's Subs and Functions (a later definition of a name replaces the
    // earlier one) and runs the statements outside them, in the global scope.
    void AddCode(const QString& code);

    // Runs one or more statements in the global scope; declarations and assignments hold
    // for later calls.
    void ExecuteStatement(const QString& statement);

    // The value of an expression from the current variables; "=" compares. An empty or
    // blank text gives Empty.
    ScriptValue Eval(const QString& expression);

    // Calls a Sub or Function by name (Main) and returns when it ends; a Function's result.
    ScriptValue Run(const QString& procedureName, std::span<const ScriptValue> arguments = {});

    // What the last failed operation raised; Number is 0 after a successful one.
    const ScriptErrorInfo& Error() const { return error_; }

    ScriptHost* host() const { return host_; }
    void setHost(ScriptHost* host);
    const ScriptLimits& limits() const;
    void setLimits(const ScriptLimits& limits);
    // Seeds Rnd, so that a run can be repeated.
    void setRandomSeed(quint32 seed);

    // True while an operation runs (also while it waits in an input box).
    bool isRunning() const;
    // Ends the running operation at its next statement with error 18; safe to call from the
    // host's callbacks, for instance when the window closes during a run.
    void requestStop();

private:
    template <typename Operation>
    auto perform(Operation&& operation);

    std::unique_ptr<script::Engine> engine_;
    ScriptHost* host_ = nullptr;
    ScriptErrorInfo error_;
};

} // namespace vb
