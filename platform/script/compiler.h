// The third layer of the script engine: the syntax tree to the tree the engine runs. It
// resolves every name once (local slot, by-reference parameter, global symbol, built-in),
// folds constant expressions, and checks what the grammar alone cannot: names declared
// twice (1041), constant bounds (1026), constant values (1045) and assignments to what
// cannot be assigned (501). A built-in called with the wrong number of arguments compiles
// to a call that raises 450 when it runs.
#pragma once

#include "builtins.h"
#include "evaluator.h"
#include "runtime.h"
#include "syntax_tree.h"

#include <memory>
#include <vector>

namespace vb::script {

// One piece of code, compiled and ready to be defined and run.
struct CompiledUnit {
    struct GlobalDeclaration {
        GlobalSymbol* symbol = nullptr;
        bool isConstant = false;
        ScriptValue constant;
        bool isArray = false;
        std::vector<ScriptArray::Dimension> dimensions; // none for Dim a()
    };
    std::vector<GlobalDeclaration> declarations;
    std::vector<std::pair<GlobalSymbol*, std::shared_ptr<Procedure>>> procedures;
    std::shared_ptr<Procedure> statements; // the code outside procedures
};

CompiledUnit compileProgram(Runtime& runtime, const BuiltinTable& builtins, const Program& program);

// An expression for Eval, in the global scope.
ExpressionPtr compileGlobalExpression(Runtime& runtime, const BuiltinTable& builtins,
                                      const Expr& expression);

} // namespace vb::script
