// Recursive-descent parser of the script language, with precedence climbing for expressions.
#include "parser.h"

#include "script_error.h"
#include "stack_guard.h"

#include <algorithm>

namespace vb::script {

namespace {

// Operator precedence, loosest first. Not and unary minus are prefixes at their own levels:
// "-3 * a ^ 2" is (-3) * (a ^ 2), and "Not a = b" is Not (a = b).
enum Precedence : int {
    // Only the order of these values counts. binary compares them with >= and asks for precedence
    // + 1 on the right of an operator, so a new level belongs at the place that matches how
    // tightly it binds.
    PrecedenceImp = 1,
    PrecedenceEqv,
    PrecedenceXor,
    PrecedenceOr,
    PrecedenceAnd,
    PrecedenceNot,
    PrecedenceCompare,
    PrecedenceConcatenate,
    PrecedenceAdd,
    PrecedenceModulo,
    PrecedenceIntegerDivide,
    PrecedenceMultiply,
    PrecedenceNegate,
    PrecedencePower,
};

// Keeps the C++ stack well clear of its end whatever the nesting bound is set to.
constexpr std::size_t kParserStackReserve = 256 * 1024;

// A run of binary operators up to this long becomes nested binary nodes, which the compiler
// knows how to make fast; a longer one stays a flat chain.
constexpr size_t kLongestNestedRun = 32;

// Where the statements being read stand: decides which Exit statements and declarations fit.
struct Context {
    bool inProcedure = false;
    bool inFunction = false;
    // How many For and Do loops enclose the current statement. Each loop raises the count in its
    // own copy of the context, so it drops back without any undo when the loop's body has been
    // read.
    int forDepth = 0;
    int doDepth = 0;
};

// Turns a token vector into a Program or a single expression tree in one pass. program loops over
// the top level, block and statement call each other for nested bodies, and expression starts the
// precedence climb that ends in primary. They share the cursor pos_, the two depth counters and
// singleLineIf_, so a method has to leave the cursor just behind what it has read. The first error
// is thrown as a ScriptError carrying a token's position, and nothing is read after it.
class Parser {
public:
    // The tokens are held by reference and must outlive the parser. The vector must not be empty
    // and has to end in an EndOfInput token, since that is what the loops stop at. A nesting bound
    // below one is raised to one.
    Parser(const std::vector<Token>& tokens, int maxNesting)
        : tokens_(tokens)
        , maxNesting_(std::max(1, maxNesting)) {}

    // Sorts the top level into procedures and statements. Procedures met inside blocks are
    // gathered in nestedProcedures_ and appended after the others, so the list does not always
    // follow the order of the source.
    Program program() {
        Program result;
        Context top;
        while (true) {
            skipSeparators();
            if (at(TokenKind::EndOfInput))
                break;
            if (startsProcedure()) {
                result.procedures.push_back(procedure());
                continue;
            }
            // Option is understood only here at the top level; inside a block it reaches statement
            // and is a SyntaxError.
            if (atKeyword(Keyword::Option)) {
                next();
                expectKeyword(Keyword::Explicit, ScriptErrorNumber::SyntaxError);
                result.optionExplicit = true;
                endStatement();
                continue;
            }
            if (atTerminator())
                fail(ScriptErrorNumber::ExpectedStatement);
            result.statements.push_back(statement(top, false));
            endStatement();
        }
        for (ProcedureDecl& nested : nestedProcedures_)
            result.procedures.push_back(std::move(nested));
        return result;
    }

    // Input holding nothing but newlines gives a null pointer, not an error, so the caller has to
    // test for it. Newlines may surround the expression, but a colon or a second expression behind
    // it is ExpectedEndOfStatement.
    ExprPtr standaloneExpression() {
        skipNewlines();
        if (at(TokenKind::EndOfInput))
            return nullptr;
        ExprPtr result = expression();
        skipNewlines();
        if (!at(TokenKind::EndOfInput))
            fail(ScriptErrorNumber::ExpectedEndOfStatement);
        return result;
    }

private:
    // --- Tokens -------------------------------------------------------------------------

    const Token& peek(size_t ahead = 0) const {
        // The index is clamped to the last token, so looking ahead near the end gives that token
        // again and never reads past the vector.
        return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)];
    }
    // Returns the token just passed as a reference into tokens_, which callers may keep while the
    // cursor moves on. At the last token the cursor stays where it is.
    const Token& next() {
        const Token& token = peek();
        if (pos_ < tokens_.size() - 1)
            ++pos_;
        return token;
    }
    bool at(TokenKind kind) const { return peek().kind == kind; }
    bool atKeyword(Keyword keyword) const {
        return peek().kind == TokenKind::Identifier && peek().keyword == keyword;
    }
    bool accept(TokenKind kind) {
        if (!at(kind))
            return false;
        next();
        return true;
    }
    bool acceptKeyword(Keyword keyword) {
        if (!atKeyword(keyword))
            return false;
        next();
        return true;
    }
    void expect(TokenKind kind, ScriptErrorNumber error) {
        if (!accept(kind))
            fail(error);
    }
    void expectKeyword(Keyword keyword, ScriptErrorNumber error) {
        if (!acceptKeyword(keyword))
            fail(error);
    }
    // Tells whether a statement may stop here, without consuming anything. Else and End If count
    // only while a one-line If is being read; in the block form they need a newline or colon
    // before them.
    bool atStatementEnd() const {
        return at(TokenKind::Newline) || at(TokenKind::Colon) || at(TokenKind::EndOfInput) ||
               (singleLineIf_ > 0 && (atKeyword(Keyword::Else) || atEndOf(Keyword::If))) ||
               atEndOf(Keyword::Sub) || atEndOf(Keyword::Function);
    }
    // "End Sub" and the like may follow the last statement on its line (x = 1 End Sub), and
    // a one-line If may end with "End If".
    bool atEndOf(Keyword block) const {
        return atKeyword(Keyword::End) && peek(1).kind == TokenKind::Identifier &&
               peek(1).keyword == block;
    }
    // Checks for the boundary but leaves it in place, because it may be an Else or End Sub that an
    // enclosing method still has to see. Newlines and colons are skipped by the loop that reads
    // the next statement.
    void endStatement() {
        if (!atStatementEnd())
            fail(ScriptErrorNumber::ExpectedEndOfStatement);
    }
    void skipSeparators() {
        while (at(TokenKind::Newline) || at(TokenKind::Colon))
            next();
    }
    void skipNewlines() {
        while (at(TokenKind::Newline))
            next();
    }

    [[noreturn]] void fail(ScriptErrorNumber number) const { failAt(number, peek()); }
    // Takes the token to blame, for errors noticed only after the cursor has moved past their
    // cause.
    [[noreturn]] static void failAt(ScriptErrorNumber number, const Token& token) {
        ScriptError error(number);
        error.setLocation(token.line, token.column);
        throw error;
    }
    static SourceLocation locationOf(const Token& token) { return {token.line, token.column}; }

    // Step, Error and Explicit have a meaning only where their statement expects them
    // (For ... Step, On Error, Option Explicit); elsewhere they are ordinary names.
    static bool isName(const Token& token) {
        if (token.kind != TokenKind::Identifier)
            return false;
        // The switches in statement and primary list the same four keywords. A word allowed as a
        // name here has to be added there too, or it could be declared but not used.
        switch (token.keyword) {
        case Keyword::None:
        case Keyword::Step:
        case Keyword::Error:
        case Keyword::Explicit:
            return true;
        default:
            return false;
        }
    }

    // A name that is not a reserved word.
    QString identifier() {
        if (!isName(peek()))
            fail(ScriptErrorNumber::ExpectedIdentifier);
        return next().text;
    }

    // --- Nesting bounds -----------------------------------------------------------------

    class Nesting {
    public:
        // Guards one level of recursion for as long as the object lives. Blocks and expressions
        // pass different counters, so an expression inside deeply nested loops still has its full
        // depth to spend. Running short of stack gives the same ExpressionTooComplex as passing
        // the bound.
        Nesting(Parser& parser, int& depth)
            : depth_(depth) {
            if (++depth_ > parser.maxNesting_ || stackRemaining() < kParserStackReserve)
                parser.fail(ScriptErrorNumber::ExpressionTooComplex);
        }
        ~Nesting() { --depth_; }
        // A copy would run the destructor a second time and lower the counter twice for one level.
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& depth_;
    };

    ExprPtr node(ExprKind kind, SourceLocation location) {
        auto expr = std::make_unique<Expr>();
        expr->kind = kind;
        expr->location = location;
        return expr;
    }

    // Sets a new node's depth from its children and checks it against the bound.
    ExprPtr measured(ExprPtr expr, const Token& at) {
        // postfix and chain add calls and members in a loop, not by recursion, so f(1)(2)(3) makes
        // the tree deeper without Nesting noticing. Taking the deepest child plus one catches that
        // growth, since each new node sits above the previous one in left.
        int depth = 0;
        if (expr->left)
            depth = std::max(depth, expr->left->depth);
        if (expr->right)
            depth = std::max(depth, expr->right->depth);
        for (const ExprPtr& argument : expr->arguments)
            depth = std::max(depth, argument->depth);
        expr->depth = depth + 1;
        if (expr->depth > maxNesting_)
            failAt(ScriptErrorNumber::ExpressionTooComplex, at);
        return expr;
    }

    // --- Procedures ---------------------------------------------------------------------

    bool startsProcedure() const {
        // One modifier may stand before Sub or Function, so the test then looks one token further.
        // Without that, Private Sub would go to statement and be taken for a variable declaration.
        size_t ahead = 0;
        if (atKeyword(Keyword::Public) || atKeyword(Keyword::Private))
            ahead = 1;
        const Token& token = peek(ahead);
        return token.kind == TokenKind::Identifier &&
               (token.keyword == Keyword::Sub || token.keyword == Keyword::Function);
    }

    // Relies on startsProcedure having been true: it passes over the modifier and then steps over
    // Sub or Function without a check. It also tests its own end of statement, so its callers go
    // straight on to the next item.
    ProcedureDecl procedure() {
        if (!acceptKeyword(Keyword::Public))
            acceptKeyword(Keyword::Private);
        ProcedureDecl decl;
        decl.location = locationOf(peek());
        decl.isFunction = atKeyword(Keyword::Function);
        next();
        decl.name = identifier();
        if (accept(TokenKind::LeftParen)) {
            if (!accept(TokenKind::RightParen)) {
                do {
                    decl.parameters.push_back(parameter());
                } while (accept(TokenKind::Comma));
                expect(TokenKind::RightParen, ScriptErrorNumber::ExpectedCloseParen);
            }
        }
        // The body may begin on the header's own line: Sub Hello() Show "hi" End Sub.

        Context context;
        // The body starts from a fresh context, not the caller's. A procedure written inside a
        // loop of the global code must not have Exit For accepted on account of that loop.
        context.inProcedure = true;
        context.inFunction = decl.isFunction;
        decl.body = block(context);
        const Token& end = peek();
        // block also stops at words such as Next or Loop, so what stands here may be a stray
        // terminator as well as the end of the input, and the two get different errors.
        if (!acceptKeyword(Keyword::End))
            failAt(at(TokenKind::EndOfInput) ? ScriptErrorNumber::ExpectedEnd
                                             : ScriptErrorNumber::ExpectedStatement,
                   end);
        expectKeyword(decl.isFunction ? Keyword::Function : Keyword::Sub,
                      decl.isFunction ? ScriptErrorNumber::ExpectedFunction
                                      : ScriptErrorNumber::ExpectedSub);
        endStatement();
        return decl;
    }

    // ByRef and no word at all give the same result, so only ByVal is recorded. Empty brackets
    // after the name, as in a(), are accepted and leave no mark.
    Parameter parameter() {
        Parameter result;
        if (acceptKeyword(Keyword::ByVal))
            result.byValue = true;
        else
            acceptKeyword(Keyword::ByRef);
        result.location = locationOf(peek());
        result.name = identifier();
        if (accept(TokenKind::LeftParen))
            expect(TokenKind::RightParen, ScriptErrorNumber::ExpectedCloseParen);
        return result;
    }

    // --- Blocks and statements ----------------------------------------------------------

    // Keywords that end a block; the statement that opened it checks which one it needs.
    bool atTerminator() const {
        if (peek().kind != TokenKind::Identifier)
            return false;
        switch (peek().keyword) {
        case Keyword::End:
        case Keyword::Next:
        case Keyword::Loop:
        case Keyword::Wend:
        case Keyword::Case:
        case Keyword::Else:
        case Keyword::ElseIf:
            return true;
        default:
            return false;
        }
    }

    // Reads statements up to a terminator and leaves that word unread, so the opener can tell
    // ElseIf, Else and End apart. The end of the input returns normally as well, and it is the
    // caller that reports the terminator it misses.
    Block block(const Context& context) {
        Nesting nesting(*this, blockDepth_);
        Block result;
        while (true) {
            skipSeparators();
            if (at(TokenKind::EndOfInput) || atTerminator())
                return result;
            // A Sub or Function written inside a block of the global code (an If, a loop) is
            // defined as if it stood outside it, before any code runs.
            if (!context.inProcedure && startsProcedure()) {
                nestedProcedures_.push_back(procedure());
                continue;
            }
            result.push_back(statement(context, false));
            endStatement();
        }
    }

    std::unique_ptr<Stmt> makeStatement(StmtKind kind, const Token& first) {
        auto stmt = std::make_unique<Stmt>();
        stmt->kind = kind;
        stmt->location = locationOf(first);
        return stmt;
    }

    // Dispatches on the first word, which has not been consumed yet. Most handlers step over it
    // themselves; declarations and constants do not, because Dim, Const, Public and Private lead
    // to them through differing numbers of words, which are consumed here. singleLine is true for
    // the statements of a one-line If.
    std::unique_ptr<Stmt> statement(const Context& context, bool singleLine) {
        const Token& first = peek();
        if (first.kind != TokenKind::Identifier)
            fail(ScriptErrorNumber::ExpectedStatement);
        // Asked before the dispatch because "class" is no keyword: Class Foo would otherwise be
        // read as a call of class with Foo as its argument.
        if (startsClass())
            fail(ScriptErrorNumber::ClassNotInLanguage);
        switch (first.keyword) {
        case Keyword::None:
        case Keyword::Step:
        case Keyword::Error:
        case Keyword::Explicit:
            return assignmentOrCall(first);
        case Keyword::Call:
            return callStatement(first);
        case Keyword::Set:
            return setStatement(first);
        case Keyword::Dim:
            next();
            return declarations(first);
        case Keyword::Public:
        case Keyword::Private:
            // Public and Private are refused within a procedure but allowed in blocks of the
            // global code, where the context still says inProcedure is false.
            if (context.inProcedure)
                fail(ScriptErrorNumber::SyntaxError);
            next();
            if (atKeyword(Keyword::Const)) {
                next();
                return constants(first);
            }
            return declarations(first);
        case Keyword::Const:
            next();
            return constants(first);
        case Keyword::ReDim:
            return redim(first);
        case Keyword::Erase:
            return erase(first);
        case Keyword::If:
            return ifStatement(first, context, singleLine);
        case Keyword::For:
            rejectBlockInSingleLine(singleLine);
            return forStatement(first, context);
        case Keyword::Do:
            rejectBlockInSingleLine(singleLine);
            return doStatement(first, context);
        case Keyword::While:
            rejectBlockInSingleLine(singleLine);
            return whileStatement(first, context);
        case Keyword::Select:
            rejectBlockInSingleLine(singleLine);
            return selectStatement(first, context);
        case Keyword::Exit:
            return exitStatement(first, context);
        case Keyword::On:
            return onError(first);
        // A bare Sub or Function gets this far only inside another procedure or in a one-line If,
        // since program and block pick it up first elsewhere.
        case Keyword::Sub:
        case Keyword::Function:
        case Keyword::Option:
            fail(ScriptErrorNumber::SyntaxError);
        default:
            fail(ScriptErrorNumber::ExpectedStatement);
        }
    }

    // "Class Name" (or "Private/Public Class Name") begins a class block, which this language
    // has not got: said plainly rather than as a statement it cannot read.
    bool startsClass() const {
        // The word after "class" has to be an identifier on the same line, so a variable or
        // procedure of that name still works: class = 1 and class(2) are not matched.
        size_t ahead = 0;
        if (peek().keyword == Keyword::Private || peek().keyword == Keyword::Public)
            ahead = 1;
        const Token& word = peek(ahead);
        return word.kind == TokenKind::Identifier && word.keyword == Keyword::None &&
               word.text.compare(QLatin1String("class"), Qt::CaseInsensitive) == 0 &&
               peek(ahead + 1).kind == TokenKind::Identifier && peek(ahead + 1).line == word.line;
    }

    // For, Do, While and Select read on to terminators of their own, while a one-line If is over
    // at the end of its line. Called before the keyword is consumed, so the error points at that
    // keyword.
    void rejectBlockInSingleLine(bool singleLine) const {
        if (singleLine)
            fail(ScriptErrorNumber::SyntaxError);
    }

    // The start of a statement that names something: a name followed by parenthesised
    // arguments and members, as far as they go.
    struct Chain {
        ExprPtr expr;
        size_t lastGroupStart = 0; // token index of a final "(...)" group, 0 if none
    };

    // Reads as postfix does but also remembers where the final bracket group began, so that
    // assignmentOrCall can take it back. A member after the group clears the index, as in
    // a.b(1).c. Zero can stand for none because a name comes before any group, which puts the
    // group at index 1 or later.
    Chain chain() {
        Chain result;
        const Token& first = peek();
        result.expr = nameExpression(first);
        next();
        while (true) {
            if (at(TokenKind::LeftParen)) {
                const size_t groupStart = pos_;
                const Token& paren = peek();
                ExprPtr call = node(ExprKind::Call, result.expr->location);
                call->left = std::move(result.expr);
                call->arguments = argumentList();
                result.expr = measured(std::move(call), paren);
                result.lastGroupStart = groupStart;
            } else if (at(TokenKind::Dot)) {
                const Token& dot = next();
                result.expr = member(std::move(result.expr), dot);
                result.lastGroupStart = 0;
            } else {
                return result;
            }
        }
    }

    ExprPtr nameExpression(const Token& token) {
        if (!isName(token))
            failAt(ScriptErrorNumber::ExpectedIdentifier, token);
        // Err, in any letter case, gets a node kind of its own instead of a Name. isAssignable
        // therefore refuses Err = 1, while Err.Number is a Member and can be assigned to.
        if (token.text.compare(QLatin1String("err"), Qt::CaseInsensitive) == 0)
            return node(ExprKind::ErrObject, locationOf(token));
        ExprPtr name = node(ExprKind::Name, locationOf(token));
        name->name = token.text;
        return name;
    }

    ExprPtr member(ExprPtr object, const Token& dot) {
        // Only the token's kind is tested, not isName, so reserved words are fine after a dot:
        // object.Next and object.End are read as members.
        if (!at(TokenKind::Identifier))
            fail(ScriptErrorNumber::ExpectedIdentifier);
        ExprPtr result = node(ExprKind::Member, object->location);
        result->name = next().text;
        result->left = std::move(object);
        return measured(std::move(result), dot);
    }

    // A target is a name or a member, with at most one bracket group behind it: a, b.c, a(1) or
    // b.c(1). a(1)(2) is refused, because the left side of its outer Call is a Call again.
    static bool isAssignable(const Expr& expr) {
        if (expr.kind == ExprKind::Name || expr.kind == ExprKind::Member)
            return true;
        return expr.kind == ExprKind::Call &&
               (expr.left->kind == ExprKind::Name || expr.left->kind == ExprKind::Member);
    }

    // The form of the statement shows only once its leading name has been read: an = makes it an
    // assignment, a statement end makes it a finished call, and anything else begins arguments
    // written without brackets.
    std::unique_ptr<Stmt> assignmentOrCall(const Token& first) {
        Chain target = chain();
        if (at(TokenKind::Equal)) {
            if (!isAssignable(*target.expr))
                fail(ScriptErrorNumber::SyntaxError);
            // Only this first = assigns. Later ones are read by expression as comparisons, so a =
            // b = c stores in a whether b equals c.
            next();
            auto stmt = makeStatement(StmtKind::Assign, first);
            stmt->target = std::move(target.expr);
            stmt->value = expression();
            return stmt;
        }
        auto stmt = makeStatement(StmtKind::Call, first);
        if (atStatementEnd()) {
            // Foo(x) passes x by value, as an expression in parentheses; Foo(x, y) is an error.
            if (target.lastGroupStart != 0) {
                auto& arguments = target.expr->arguments;
                if (arguments.size() > 1)
                    failAt(ScriptErrorNumber::CannotUseParentheses, tokens_[target.lastGroupStart]);
                if (arguments.size() == 1)
                    arguments.front()->parenthesized = true;
            }
            stmt->value = std::move(target.expr);
            return stmt;
        }
        // Arguments without parentheses follow. A final "(...)" group read with the name is
        // the start of the first argument instead: Foo (a) + 1, b.
        ExprPtr callee = std::move(target.expr);
        // The Call already built for the group is dropped and the cursor goes back to its bracket,
        // so the tokens of (a) are parsed a second time, now as an operand that + 1 can follow.
        if (target.lastGroupStart != 0) {
            pos_ = target.lastGroupStart;
            callee = std::move(callee->left);
        }
        // Taking one group off can leave another call, as in f(1)(2) x, and a call result cannot
        // take arguments without brackets.
        if (callee->kind != ExprKind::Name && callee->kind != ExprKind::Member)
            fail(ScriptErrorNumber::ExpectedEndOfStatement);
        const Token& argumentsStart = peek();
        ExprPtr call = node(ExprKind::Call, callee->location);
        call->left = std::move(callee);
        do {
            // chain stops at an operator, so a sign after the name starts an argument: Foo -1
            // calls Foo with -1 and is not a subtraction.
            call->arguments.push_back(expression());
        } while (accept(TokenKind::Comma));
        stmt->value = measured(std::move(call), argumentsStart);
        return stmt;
    }

    std::unique_ptr<Stmt> callStatement(const Token& first) {
        next();
        if (at(TokenKind::LeftParen)) {
            // Call (f)(x): the name in brackets, then its arguments.
            auto stmt = makeStatement(StmtKind::Call, first);
            // primary reads the bracketed callee and, through postfix, the argument group behind
            // it.
            stmt->value = primary();
            return stmt;
        }
        if (!at(TokenKind::Identifier))
            fail(ScriptErrorNumber::ExpectedIdentifier);
        // The argument is not marked as parenthesized here, so the by-value reading of a plain
        // Foo(x) does not apply to Call Foo(x), and several arguments are allowed within the
        // brackets.
        Chain target = chain();
        auto stmt = makeStatement(StmtKind::Call, first);
        stmt->value = std::move(target.expr);
        return stmt;
    }

    std::unique_ptr<Stmt> setStatement(const Token& first) {
        next();
        if (!at(TokenKind::Identifier))
            fail(ScriptErrorNumber::ExpectedIdentifier);
        Chain target = chain();
        // The target is checked before the = is looked for, so Set a(1)(2) = b is a SyntaxError
        // and Set a b is ExpectedEqual.
        if (!isAssignable(*target.expr))
            fail(ScriptErrorNumber::SyntaxError);
        expect(TokenKind::Equal, ScriptErrorNumber::ExpectedEqual);
        auto stmt = makeStatement(StmtKind::Set, first);
        stmt->target = std::move(target.expr);
        stmt->value = expression();
        return stmt;
    }

    // Dim a, b(3), c(): the names and their constant bounds.
    std::unique_ptr<Stmt> declarations(const Token& first) {
        auto stmt = makeStatement(StmtKind::Dim, first);
        do {
            Declaration declaration;
            declaration.location = locationOf(peek());
            declaration.name = identifier();
            if (accept(TokenKind::LeftParen)) {
                // Both c() and b(3) set isArray; only the empty bounds tell the array without a
                // size from the other. A bound is read as a full expression, and whether it is
                // constant is not tested at this point.
                declaration.isArray = true;
                if (!accept(TokenKind::RightParen)) {
                    do {
                        declaration.bounds.push_back(expression());
                    } while (accept(TokenKind::Comma));
                    expect(TokenKind::RightParen, ScriptErrorNumber::ExpectedCloseParen);
                }
            }
            stmt->declarations.push_back(std::move(declaration));
        } while (accept(TokenKind::Comma));
        return stmt;
    }

    std::unique_ptr<Stmt> constants(const Token& first) {
        auto stmt = makeStatement(StmtKind::Const, first);
        do {
            Declaration declaration;
            declaration.location = locationOf(peek());
            declaration.name = identifier();
            // Each constant needs its own = and value. A comma is no operator, so expression stops
            // at it and the loop takes the next name.
            expect(TokenKind::Equal, ScriptErrorNumber::ExpectedEqual);
            declaration.value = expression();
            stmt->declarations.push_back(std::move(declaration));
        } while (accept(TokenKind::Comma));
        return stmt;
    }

    std::unique_ptr<Stmt> redim(const Token& first) {
        next();
        auto stmt = makeStatement(StmtKind::ReDim, first);
        // Preserve is read once, before the list, and so holds for each array named in the
        // statement.
        stmt->preserve = acceptKeyword(Keyword::Preserve);
        do {
            Declaration declaration;
            declaration.location = locationOf(peek());
            declaration.name = identifier();
            declaration.isArray = true;
            expect(TokenKind::LeftParen, ScriptErrorNumber::ExpectedOpenParen);
            // At least one bound is required, unlike in Dim: for ReDim a() the closing bracket
            // meets expression and gives ExpectedExpression.
            do {
                declaration.bounds.push_back(expression());
            } while (accept(TokenKind::Comma));
            expect(TokenKind::RightParen, ScriptErrorNumber::ExpectedCloseParen);
            stmt->declarations.push_back(std::move(declaration));
        } while (accept(TokenKind::Comma));
        return stmt;
    }

    std::unique_ptr<Stmt> erase(const Token& first) {
        next();
        auto stmt = makeStatement(StmtKind::Erase, first);
        do {
            Declaration declaration;
            declaration.location = locationOf(peek());
            declaration.name = identifier();
            stmt->declarations.push_back(std::move(declaration));
        } while (accept(TokenKind::Comma));
        return stmt;
    }

    std::unique_ptr<Stmt> ifStatement(const Token& first, const Context& context, bool singleLine) {
        next();
        auto stmt = makeStatement(StmtKind::If, first);
        Clause clause;
        clause.condition = expression();
        expectKeyword(Keyword::Then, ScriptErrorNumber::ExpectedThen);
        // What follows Then decides the form: a newline or the end of the input means a block, and
        // anything else, even a colon, means a one-line If.
        if (!at(TokenKind::Newline) && !at(TokenKind::EndOfInput)) {
            clause.body = singleLineStatements(context);
            stmt->clauses.push_back(std::move(clause));
            // A nested one-line If takes the first Else it meets: in If a Then If b Then x Else y,
            // the Else belongs to b. A second Else on the line would go to a.
            if (acceptKeyword(Keyword::Else)) {
                stmt->hasElse = true;
                stmt->elseBody = singleLineStatements(context);
            }
            // End If is optional here, but when written, both words have to be consumed. A
            // left-over End would be taken by the surrounding block as its own terminator.
            if (atEndOf(Keyword::If)) {
                next();
                next();
            }
            return stmt;
        }
        // An If inside a one-line If has to fit on the line too, so a newline after its Then is
        // refused.
        if (singleLine)
            fail(ScriptErrorNumber::SyntaxError);

        clause.body = block(context);
        stmt->clauses.push_back(std::move(clause));
        while (atKeyword(Keyword::ElseIf)) {
            next();
            Clause elseIf;
            elseIf.condition = expression();
            expectKeyword(Keyword::Then, ScriptErrorNumber::ExpectedThen);
            elseIf.body = block(context);
            stmt->clauses.push_back(std::move(elseIf));
        }
        // After the else body only End If will do: a later ElseIf stops the block and gives
        // ExpectedEnd. Else If in two words starts a new If within the else body, which needs an
        // End If of its own when it is written as a block.
        if (acceptKeyword(Keyword::Else)) {
            stmt->hasElse = true;
            stmt->elseBody = block(context);
        }
        if (!acceptKeyword(Keyword::End))
            fail(ScriptErrorNumber::ExpectedEnd);
        expectKeyword(Keyword::If, ScriptErrorNumber::ExpectedIf);
        return stmt;
    }

    // The statements of a one-line If, separated by ":", up to its Else or the line's end.
    Block singleLineStatements(const Context& context) {
        Nesting nesting(*this, blockDepth_);
        // While this is above zero, atStatementEnd accepts Else and End If, so x = 1 Else needs no
        // colon. It is a count and not a flag because nested one-line Ifs each raise it, and the
        // inner one must not switch it off for the outer.
        ++singleLineIf_;
        Block result;
        while (true) {
            while (accept(TokenKind::Colon)) {
            }
            // The stopping word is left unread for ifStatement, which decides whether an Else or
            // an End If belongs to it.
            if (at(TokenKind::Newline) || at(TokenKind::EndOfInput) || atKeyword(Keyword::Else) ||
                atEndOf(Keyword::If))
                break;
            result.push_back(statement(context, true));
            endStatement();
        }
        --singleLineIf_;
        return result;
    }

    std::unique_ptr<Stmt> forStatement(const Token& first, const Context& context) {
        next();
        const bool each = acceptKeyword(Keyword::Each);
        auto stmt = makeStatement(each ? StmtKind::ForEach : StmtKind::For, first);
        stmt->nameLocation = locationOf(peek());
        stmt->name = identifier();
        // The loop variable has to be a plain name. An array element or a member is caught here to
        // get its own error, where the check below would only report a missing = or In.
        if (at(TokenKind::LeftParen) || at(TokenKind::Dot))
            fail(ScriptErrorNumber::InvalidForControl);
        if (each) {
            expectKeyword(Keyword::In, ScriptErrorNumber::ExpectedIn);
            stmt->value = expression();
        } else {
            expect(TokenKind::Equal, ScriptErrorNumber::ExpectedEqual);
            stmt->from = expression();
            expectKeyword(Keyword::To, ScriptErrorNumber::ExpectedTo);
            stmt->to = expression();
            if (acceptKeyword(Keyword::Step))
                stmt->step = expression();
        }
        // The header has to end before the body starts, since block would accept a statement
        // directly behind the last bound.
        endStatement();
        Context inner = context;
        ++inner.forDepth;
        stmt->body = block(inner);
        expectKeyword(Keyword::Next, ScriptErrorNumber::ExpectedNext);
        if (isName(peek()))
            next();
        return stmt;
    }

    // Reads only the word While or Until; when the result is not None, the caller still has to
    // read the condition. The flag before is true at Do and false at Loop.
    LoopTest loopTest(bool before) {
        if (acceptKeyword(Keyword::While))
            return before ? LoopTest::WhileBefore : LoopTest::WhileAfter;
        if (acceptKeyword(Keyword::Until))
            return before ? LoopTest::UntilBefore : LoopTest::UntilAfter;
        return LoopTest::None;
    }

    std::unique_ptr<Stmt> doStatement(const Token& first, const Context& context) {
        next();
        auto stmt = makeStatement(StmtKind::Do, first);
        stmt->loopTest = loopTest(true);
        // A Do without a test has to end right there. Do x = 1 is refused as a missing While or
        // Until and not read as the start of the body.
        if (stmt->loopTest != LoopTest::None)
            stmt->value = expression();
        else if (!atStatementEnd())
            fail(ScriptErrorNumber::ExpectedWhileOrUntil);
        endStatement();
        Context inner = context;
        ++inner.doDepth;
        stmt->body = block(inner);
        expectKeyword(Keyword::Loop, ScriptErrorNumber::ExpectedLoop);
        // The test may stand at one end only. When Do had none, Loop may bring one or leave the
        // loop without a test; when Do had one, a second at Loop is refused.
        if (stmt->loopTest == LoopTest::None) {
            stmt->loopTest = loopTest(false);
            if (stmt->loopTest != LoopTest::None)
                stmt->value = expression();
        } else if (atKeyword(Keyword::While) || atKeyword(Keyword::Until)) {
            fail(ScriptErrorNumber::ExpectedEndOfStatement);
        }
        return stmt;
    }

    std::unique_ptr<Stmt> whileStatement(const Token& first, const Context& context) {
        next();
        auto stmt = makeStatement(StmtKind::While, first);
        stmt->value = expression();
        endStatement();
        // The body gets the context unchanged, because exitStatement has no form for While. An
        // Exit For or Exit Do in it is judged by the loops outside.
        stmt->body = block(context);
        expectKeyword(Keyword::Wend, ScriptErrorNumber::ExpectedWend);
        return stmt;
    }

    std::unique_ptr<Stmt> selectStatement(const Token& first, const Context& context) {
        next();
        expectKeyword(Keyword::Case, ScriptErrorNumber::ExpectedCase);
        auto stmt = makeStatement(StmtKind::Select, first);
        stmt->value = expression();
        endStatement();
        skipSeparators();
        // Each turn reads one Case with its body, and block stops at the next Case because that
        // word is a terminator. Case Else leaves the loop, so a further Case behind it ends as
        // ExpectedEnd.
        while (atKeyword(Keyword::Case)) {
            next();
            if (acceptKeyword(Keyword::Else)) {
                stmt->hasElse = true;
                stmt->elseBody = block(context);
                break;
            }
            Clause clause;
            do {
                clause.items.push_back(caseItem());
            } while (accept(TokenKind::Comma));
            clause.body = block(context);
            stmt->clauses.push_back(std::move(clause));
        }
        // If nothing has been read by now, the first Case is what is missing; otherwise it is the
        // End. Select Case x followed directly by End Select is accepted.
        if (!acceptKeyword(Keyword::End))
            fail(stmt->clauses.empty() && !stmt->hasElse ? ScriptErrorNumber::ExpectedCase
                                                         : ScriptErrorNumber::ExpectedEnd);
        expectKeyword(Keyword::Select, ScriptErrorNumber::ExpectedSelect);
        return stmt;
    }

    CaseItem caseItem() {
        CaseItem item;
        // Is has to be caught before expression is called, which knows it only as an operator
        // between two operands and would fail on it as the first token.
        if (acceptKeyword(Keyword::Is)) {
            item.kind = CaseItemKind::Is;
            switch (peek().kind) {
            case TokenKind::Equal:
                item.op = Operator::Equal;
                break;
            case TokenKind::NotEqual:
                item.op = Operator::NotEqual;
                break;
            case TokenKind::Less:
                item.op = Operator::Less;
                break;
            case TokenKind::Greater:
                item.op = Operator::Greater;
                break;
            case TokenKind::LessEqual:
                item.op = Operator::LessEqual;
                break;
            case TokenKind::GreaterEqual:
                item.op = Operator::GreaterEqual;
                break;
            default:
                fail(ScriptErrorNumber::SyntaxError);
            }
            next();
            item.first = expression();
            return item;
        }
        item.first = expression();
        // expression stops at To, as it is not an operator, so 1 To 5 gives first 1 and last 5.
        // Without To the item keeps the kind it was created with.
        if (acceptKeyword(Keyword::To)) {
            item.kind = CaseItemKind::Range;
            item.last = expression();
        }
        return item;
    }

    std::unique_ptr<Stmt> exitStatement(const Token& first, const Context& context) {
        next();
        auto stmt = makeStatement(StmtKind::Exit, first);
        const Token& what = peek();
        // The word is judged against the context. Exit Do inside a For is valid as long as some Do
        // encloses both, and Exit Sub is refused in a Function. A word that matches no branch
        // leaves this false and gives the same InvalidExit.
        bool valid = false;
        if (acceptKeyword(Keyword::For)) {
            stmt->exitKind = ExitKind::For;
            valid = context.forDepth > 0;
        } else if (acceptKeyword(Keyword::Do)) {
            stmt->exitKind = ExitKind::Do;
            valid = context.doDepth > 0;
        } else if (acceptKeyword(Keyword::Sub)) {
            stmt->exitKind = ExitKind::Sub;
            valid = context.inProcedure && !context.inFunction;
        } else if (acceptKeyword(Keyword::Function)) {
            stmt->exitKind = ExitKind::Function;
            valid = context.inFunction;
        }
        if (!valid)
            failAt(ScriptErrorNumber::InvalidExit, what);
        return stmt;
    }

    std::unique_ptr<Stmt> onError(const Token& first) {
        next();
        expectKeyword(Keyword::Error, ScriptErrorNumber::SyntaxError);
        auto stmt = makeStatement(StmtKind::OnError, first);
        if (acceptKeyword(Keyword::Resume)) {
            expectKeyword(Keyword::Next, ScriptErrorNumber::SyntaxError);
            stmt->resumeNext = true;
        } else {
            expectKeyword(Keyword::GoTo, ScriptErrorNumber::SyntaxError);
            // After GoTo only a number equal to 0 is accepted, and resumeNext then keeps its
            // initial value. The check on the kind comes first, so that literalNumber is asked
            // only about number tokens.
            if (!at(TokenKind::Number) || literalNumber(peek().value) != 0)
                fail(ScriptErrorNumber::SyntaxError);
            next();
        }
        return stmt;
    }

    // Reads the value by the type it is stored as, since a number token may hold an Integer or a
    // Long as well as a Double. It is meant for number tokens only, because the default case reads
    // a Double.
    static double literalNumber(const ScriptValue& value) {
        switch (value.type()) {
        case ScriptType::Integer:
            return value.integerValue();
        case ScriptType::Long:
            return value.longValue();
        default:
            return value.doubleValue();
        }
    }

    // --- Expressions --------------------------------------------------------------------

    ExprPtr expression() { return binary(PrecedenceImp); }

    // The binary operator at the current token and its precedence; false when there is none.
    bool binaryOperator(Operator& op, int& precedence) const {
        const Token& token = peek();
        switch (token.kind) {
        case TokenKind::Caret:
            op = Operator::Power;
            precedence = PrecedencePower;
            return true;
        case TokenKind::Star:
            op = Operator::Multiply;
            precedence = PrecedenceMultiply;
            return true;
        case TokenKind::Slash:
            op = Operator::Divide;
            precedence = PrecedenceMultiply;
            return true;
        case TokenKind::Backslash:
            op = Operator::IntegerDivide;
            precedence = PrecedenceIntegerDivide;
            return true;
        case TokenKind::Plus:
            op = Operator::Add;
            precedence = PrecedenceAdd;
            return true;
        case TokenKind::Minus:
            op = Operator::Subtract;
            precedence = PrecedenceAdd;
            return true;
        case TokenKind::Ampersand:
            op = Operator::Concatenate;
            precedence = PrecedenceConcatenate;
            return true;
        case TokenKind::Equal:
            op = Operator::Equal;
            precedence = PrecedenceCompare;
            return true;
        case TokenKind::NotEqual:
            op = Operator::NotEqual;
            precedence = PrecedenceCompare;
            return true;
        case TokenKind::Less:
            op = Operator::Less;
            precedence = PrecedenceCompare;
            return true;
        case TokenKind::Greater:
            op = Operator::Greater;
            precedence = PrecedenceCompare;
            return true;
        case TokenKind::LessEqual:
            op = Operator::LessEqual;
            precedence = PrecedenceCompare;
            return true;
        case TokenKind::GreaterEqual:
            op = Operator::GreaterEqual;
            precedence = PrecedenceCompare;
            return true;
        case TokenKind::Identifier:
            break;
        default:
            return false;
        }
        switch (token.keyword) {
        case Keyword::Mod:
            op = Operator::Modulo;
            precedence = PrecedenceModulo;
            return true;
        case Keyword::Is:
            op = Operator::Is;
            precedence = PrecedenceCompare;
            return true;
        case Keyword::And:
            op = Operator::And;
            precedence = PrecedenceAnd;
            return true;
        case Keyword::Or:
            op = Operator::Or;
            precedence = PrecedenceOr;
            return true;
        case Keyword::Xor:
            op = Operator::Xor;
            precedence = PrecedenceXor;
            return true;
        case Keyword::Eqv:
            op = Operator::Eqv;
            precedence = PrecedenceEqv;
            return true;
        case Keyword::Imp:
            op = Operator::Imp;
            precedence = PrecedenceImp;
            return true;
        default:
            return false;
        }
    }

    // The operators of one level are applied left to right, each to the result so far and
    // the operand after it, so "a - b + c" is (a - b) + c. The run counts as one level of
    // nesting however long it is: only what is written inside it (brackets, calls, operators
    // that bind tighter) nests deeper.
    ExprPtr binary(int minimum) {
        // minimum is the loosest level this call may take. In a + b * c the operand after + is
        // read with a minimum one above that of +, so the inner call takes b * c whole and stops
        // before a further + or -.
        Nesting nesting(*this, expressionDepth_);
        std::vector<ExprPtr> operands;
        std::vector<Operator> operators;
        operands.push_back(prefixed());
        const Token* firstOperator = nullptr;
        Operator op{};
        int precedence = 0;
        // A run can hold several levels, but from one operator to the next they only stay equal or
        // get looser, since each operand has already taken the tighter ones. For a * b + c * d it
        // holds * and + over a, b and (c * d), so joining from the left gives (a * b) + (c * d).
        while (binaryOperator(op, precedence) && precedence >= minimum) {
            const Token& opToken = next();
            if (!firstOperator)
                firstOperator = &opToken;
            operators.push_back(op);
            // Asking for one level more keeps an equal operator out of the operand and leaves it
            // to this loop. That goes for ^ as well: 2 ^ 3 ^ 2 is 8 ^ 2, or 64.
            operands.push_back(binary(precedence + 1));
        }
        // A lone operand is passed on as it is, with no node and no depth added.
        if (operators.empty())
            return std::move(operands.front());

        int depth = 0;
        for (const ExprPtr& operand : operands)
            depth = std::max(depth, operand->depth);
        if (depth + 1 > maxNesting_)
            failAt(ScriptErrorNumber::ExpressionTooComplex, *firstOperator);
        // 32 operators still become nested nodes and 33 are the first to make a chain. In the
        // chain, chainOperators[i] stands between arguments i and i + 1.
        if (operators.size() > kLongestNestedRun) {
            ExprPtr chain = node(ExprKind::Chain, operands.front()->location);
            chain->arguments = std::move(operands);
            chain->chainOperators = std::move(operators);
            chain->depth = depth + 1;
            return chain;
        }
        ExprPtr left = std::move(operands.front());
        for (size_t i = 0; i < operators.size(); ++i) {
            ExprPtr combined = node(ExprKind::Binary, left->location);
            combined->op = operators[i];
            combined->left = std::move(left);
            combined->right = std::move(operands[i + 1]);
            // Every node of the run gets the same depth. measured would add one for each operator,
            // and a sum of many terms would then break the nesting bound.
            combined->depth = depth + 1;
            left = std::move(combined);
        }
        return left;
    }

    // Not takes the comparison after it; unary minus takes only what ^ binds (so -3 ^ 2 is -9).
    // The language this follows negates first and gives 9; the editors' help promises "normal
    // mathematical rules of precedence", so the mathematical reading stands.
    ExprPtr prefixed() {
        if (atKeyword(Keyword::Not))
            return unary(Operator::Not, PrecedenceCompare);
        if (at(TokenKind::Minus))
            return unary(Operator::Negate, PrecedencePower);
        // A plus sign leaves no node behind: the operand is read at the same level as after a
        // minus and returned unchanged.
        if (accept(TokenKind::Plus))
            return binary(PrecedencePower);
        return primary();
    }

    // Expects the cursor on the prefix itself. The operand is read through binary, which begins
    // with prefixed again, so prefixes can be stacked, as in Not Not a, and each one counts toward
    // the nesting bound.
    ExprPtr unary(Operator op, int operandPrecedence) {
        const Token& opToken = next();
        ExprPtr result = node(ExprKind::Unary, locationOf(opToken));
        result->op = op;
        result->left = binary(operandPrecedence);
        return measured(std::move(result), opToken);
    }

    ExprPtr primary() {
        const Token& token = peek();
        switch (token.kind) {
        // Literals are returned without going through postfix, so a bracket or a dot behind a
        // number or a text is not read as a call or a member of it.
        case TokenKind::Number: {
            ExprPtr literal = node(ExprKind::Literal, locationOf(token));
            literal->value = token.value;
            next();
            return literal;
        }
        case TokenKind::String: {
            ExprPtr literal = node(ExprKind::Literal, locationOf(token));
            literal->value = ScriptValue::text(token.text);
            next();
            return literal;
        }
        case TokenKind::LeftParen: {
            next();
            ExprPtr inner = expression();
            expect(TokenKind::RightParen, ScriptErrorNumber::ExpectedCloseParen);
            // Brackets get no node of their own, only this mark on the expression inside. It sets
            // Foo (x) apart from Foo x, which is otherwise the same tree.
            inner->parenthesized = true;
            return postfix(std::move(inner));
        }
        case TokenKind::Identifier:
            break;
        default:
            fail(ScriptErrorNumber::ExpectedExpression);
        }
        switch (token.keyword) {
        case Keyword::None:
        case Keyword::Step:
        case Keyword::Error:
        case Keyword::Explicit: {
            ExprPtr name = nameExpression(token);
            next();
            return postfix(std::move(name));
        }
        case Keyword::True:
        case Keyword::False: {
            ExprPtr literal = node(ExprKind::Literal, locationOf(token));
            literal->value = ScriptValue::boolean(token.keyword == Keyword::True);
            next();
            return literal;
        }
        case Keyword::Empty:
        case Keyword::Null:
        case Keyword::Nothing: {
            ExprPtr literal = node(ExprKind::Literal, locationOf(token));
            // For Empty nothing is set, and the literal keeps the value a new node starts with.
            if (token.keyword == Keyword::Null)
                literal->value = ScriptValue::null();
            else if (token.keyword == Keyword::Nothing)
                literal->value = ScriptValue::object(nullptr);
            next();
            return literal;
        }
        default:
            fail(ScriptErrorNumber::ExpectedExpression);
        }
    }

    // Arguments and members after a name or a parenthesised expression: f(1)(2).Name(3).
    ExprPtr postfix(ExprPtr expr) {
        // Each turn makes what has been read so far the left child of a new node, so f(1).Name is
        // a Member over a Call over f.
        while (true) {
            if (at(TokenKind::LeftParen)) {
                const Token& paren = peek();
                // The location is copied before expr is moved into the call. The whole chain thus
                // keeps the position of its first token, while the opening bracket is kept for a
                // depth error.
                ExprPtr call = node(ExprKind::Call, expr->location);
                call->left = std::move(expr);
                call->arguments = argumentList();
                expr = measured(std::move(call), paren);
            } else if (at(TokenKind::Dot)) {
                const Token& dot = next();
                expr = member(std::move(expr), dot);
            } else {
                return expr;
            }
        }
    }

    std::vector<ExprPtr> argumentList() {
        // Counted separately from the expressions inside, so each bracketed list costs a level of
        // its own on top of what its arguments use.
        Nesting nesting(*this, expressionDepth_);
        expect(TokenKind::LeftParen, ScriptErrorNumber::ExpectedOpenParen);
        std::vector<ExprPtr> arguments;
        // The closing bracket is tested only before the first argument. f() therefore has no
        // arguments, while f(,) has two omitted ones.
        if (accept(TokenKind::RightParen))
            return arguments;
        do {
            arguments.push_back(argumentOrOmitted());
        } while (accept(TokenKind::Comma));
        expect(TokenKind::RightParen, ScriptErrorNumber::ExpectedCloseParen);
        return arguments;
    }

    // An argument left out between commas (FormatNumber(x, , -1)) passes Empty, which the
    // built-ins take as "the default".
    ExprPtr argumentOrOmitted() {
        // The comma or bracket is left for argumentList to consume. The literal is given no value,
        // just as primary does for the word Empty.
        if (at(TokenKind::Comma) || at(TokenKind::RightParen))
            return node(ExprKind::Literal, locationOf(peek()));
        return expression();
    }

    const std::vector<Token>& tokens_;
    size_t pos_ = 0;
    int maxNesting_;
    // This counter and the next change only through Nesting objects, which pair each increase with
    // a decrease when their scope ends.
    int blockDepth_ = 0;
    int expressionDepth_ = 0;
    int singleLineIf_ = 0;
    std::vector<ProcedureDecl> nestedProcedures_;
};

} // namespace

// Each call builds a new Parser, because the cursor is not set back after a parse. Errors pass
// through to the caller as ScriptError.
Program parseProgram(const std::vector<Token>& tokens, int maxNesting) {
    return Parser(tokens, maxNesting).program();
}

// The result may be null, when the tokens hold no expression at all.
ExprPtr parseExpression(const std::vector<Token>& tokens, int maxNesting) {
    return Parser(tokens, maxNesting).standaloneExpression();
}

} // namespace vb::script
