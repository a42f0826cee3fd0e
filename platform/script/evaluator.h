// The tree the engine runs: compiled once from the syntax tree, with every name resolved to
// a local slot, a by-reference parameter, a global symbol or a built-in, and constants
// folded. Expressions evaluate to values; statements run and say how control goes on.
#pragma once

#include "arithmetic_formula.h"
#include "builtin_function.h"
#include "expression.h"
#include "expression_nodes.h"
#include "frame.h"
#include "statement.h"
#include "statement_nodes.h"
