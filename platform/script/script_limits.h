// The bounds a script engine keeps to, so that no program text can crash or freeze the
// program. Each bound, when passed, ends the operation with its own error.
#pragma once

#include <QtGlobal>
#include <cstddef>

namespace vb {

struct ScriptLimits {
    // Characters of one text given to AddCode, ExecuteStatement or Eval (1101).
    int maxSourceLength = 200000;
    // Blocks inside blocks, and levels of one expression (16 Expression too complex).
    int maxNestingDepth = 128;
    // Procedure calls active at once (28 Out of stack space).
    int maxCallDepth = 1000;
    // C++ stack one operation may use; deep recursion ends with 28 before it runs out.
    std::size_t maxStackBytes = 4 * 1024 * 1024;
    // Statements one operation may run, 0 for no bound (1102). Building large texts and
    // arrays counts too, one statement for every 1024 characters or elements.
    qint64 statementBudget = 0;
    // Elements of all the arrays the engine holds at once (7 Out of memory).
    qint64 maxArrayElements = 8 * 1000 * 1000;
    // Characters of one text (7 Out of memory).
    int maxStringLength = 16 * 1024 * 1024;
    // How often a running script lets its host keep the window responsive.
    int progressIntervalMs = 50;
    // Running time after which the host is asked whether to stop the script (18), and again
    // after each further such interval while the user lets it go on.
    int askToStopAfterMs = 5000;
};

} // namespace vb
