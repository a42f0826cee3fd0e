// The second layer of the script engine: tokens to a syntax tree. Nesting of blocks and of
// expressions is bounded, so that no text, however malformed, can exhaust the stack.
#pragma once

#include "lexer.h"
#include "syntax_tree.h"

#include <vector>

namespace vb::script {

// A piece of code: procedures and statements. Raises the syntax errors (1002 to 1046, and
// 16 for nesting deeper than `maxNesting`) with the line and column where they are found.
Program parseProgram(const std::vector<Token>& tokens, int maxNesting);

// One expression and nothing else, in which "=" compares; null for an empty text.
ExprPtr parseExpression(const std::vector<Token>& tokens, int maxNesting);

} // namespace vb::script
