// The second layer's output: the syntax tree of a piece of script code, each node with the
// line and column where it begins. The compiler turns it into the tree the engine runs.
#pragma once

#include "script_value.h"

#include <QString>
#include <memory>
#include <vector>

namespace vb::script {

struct SourceLocation {
    int line = 0;
    int column = 0;
};

enum class Operator : quint8 {
    Add,
    Subtract,
    Multiply,
    Divide,
    IntegerDivide,
    Modulo,
    Power,
    Concatenate,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Is,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
    Negate, // unary
    Not,    // unary
};

enum class ExprKind : quint8 {
    Literal,   // value
    Name,      // name
    Call,      // left(arguments): a call, an array element or an element of a result
    Member,    // left.name
    Unary,     // op left
    Binary,    // left op right
    Chain,     // arguments[0] chainOperators[0] arguments[1] ..., applied left to right
    ErrObject, // Err, the error object
};

struct Expr {
    ExprKind kind = ExprKind::Literal;
    SourceLocation location;
    Operator op = Operator::Add;
    ScriptValue value;
    QString name;
    std::unique_ptr<Expr> left;
    std::unique_ptr<Expr> right;
    std::vector<std::unique_ptr<Expr>> arguments;
    // A long run of binary operators at one level of an expression (1 + 2 + ... + n) is kept
    // as one flat node, so that no later stage recurses once for every operator.
    std::vector<Operator> chainOperators;
    // Written inside parentheses: an argument so written is passed by value.
    bool parenthesized = false;
    // Levels of the tree below and including this node, bounded by the nesting limit.
    int depth = 1;
};
using ExprPtr = std::unique_ptr<Expr>;

struct Stmt;
using Block = std::vector<std::unique_ptr<Stmt>>;

enum class StmtKind : quint8 {
    Assign,  // target = value
    Set,     // Set target = value
    Call,    // value is the call (a Name, Member or Call expression)
    Dim,     // declarations (Dim, Public, Private)
    ReDim,   // declarations with bounds, preserve
    Const,   // declarations with values
    Erase,   // declarations (names only)
    If,      // clauses, elseBody
    For,     // name = from To to Step step, body
    ForEach, // name In value, body
    Do,      // loopTest, value (condition), body
    While,   // value (condition), body
    Select,  // value (test), clauses, elseBody
    Exit,    // exitKind
    OnError, // resumeNext
};

enum class LoopTest : quint8 { None, WhileBefore, UntilBefore, WhileAfter, UntilAfter };
enum class ExitKind : quint8 { For, Do, Sub, Function };

struct Declaration {
    QString name;
    SourceLocation location;
    bool isArray = false;        // declared with parentheses
    std::vector<ExprPtr> bounds; // Dim a(3, 4), ReDim a(n)
    ExprPtr value;               // Const c = value
};

enum class CaseItemKind : quint8 { Value, Range, Is };

struct CaseItem {
    CaseItemKind kind = CaseItemKind::Value;
    Operator op = Operator::Equal; // for Is
    ExprPtr first;
    ExprPtr last; // for Range
};

struct Clause {
    ExprPtr condition;           // If and ElseIf
    std::vector<CaseItem> items; // Case
    Block body;
};

struct Stmt {
    StmtKind kind = StmtKind::Call;
    SourceLocation location;
    ExprPtr target;
    ExprPtr value;
    ExprPtr from;
    ExprPtr to;
    ExprPtr step;
    QString name;
    SourceLocation nameLocation;
    std::vector<Declaration> declarations;
    bool preserve = false;
    std::vector<Clause> clauses;
    Block body;
    Block elseBody;
    bool hasElse = false;
    LoopTest loopTest = LoopTest::None;
    ExitKind exitKind = ExitKind::For;
    bool resumeNext = false;
};

struct Parameter {
    QString name;
    SourceLocation location;
    bool byValue = false;
};

struct ProcedureDecl {
    QString name;
    SourceLocation location;
    bool isFunction = false;
    std::vector<Parameter> parameters;
    Block body;
};

// One piece of code as added: its procedures and the statements outside them, in order.
struct Program {
    std::vector<ProcedureDecl> procedures;
    Block statements;
    bool optionExplicit = false;
};

} // namespace vb::script
