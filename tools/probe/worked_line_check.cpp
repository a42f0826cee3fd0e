// Working a printed line's steps again from its numbers, each with its own rounding.
#include "tools/probe/worked_line_check.h"

#include "tools/probe/binary_residue.h"
#include "tools/probe/printed_quantity.h"
#include "tools/probe/range_arithmetic.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace linecheck {

namespace {

// ---- tokens ----

enum class TokenKind {
    Number,
    Word,
    Operator,
    Open,
    Close,
    Function,
    Pi,
    Constant,
    Undefined,
    Bar
};

struct Token {
    TokenKind kind = TokenKind::Word;
    QString text;         // as printed: the number's text, the operator, the word
    PrintedNumber number; // a Number's value, figures and unit; a Constant's value in base units
    QChar op;             // an Operator: + - × / ^ :
    QString function;     // a Function: sin cos tan asin acos atan log ln sqrt
    bool money = false;   // a Number printed after a pound or dollar sign
};

// The constants a page writes by their symbols, at the values it states for them or else the
// values the program works with.
std::optional<double> constantNamed(const QString& word, const Constants& constants) {
    if (word == QStringLiteral("ε0"))
        return constants.permittivity;
    if (word == QStringLiteral("µ0") || word == QStringLiteral("μ0"))
        return constants.permeability;
    return std::nullopt;
}

bool isSuperscriptDigit(QChar c) {
    return QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹").contains(c);
}

int superscriptValue(QChar c) {
    return static_cast<int>(QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹").indexOf(c));
}

bool isWordChar(QChar c) {
    return c.isLetter() || c == u'_' || c == u'\'' || c == u'µ' || c == u'Ω' || c == u'ø' ||
           c == u'°';
}

// The inverse marks a function name may carry: "tan⁻¹", "tan^{-1}", "tan-1" as printed.
qsizetype inverseMarkLength(const QString& text, qsizetype at) {
    for (const QString& mark : {QStringLiteral("⁻¹"), QStringLiteral("^{-1}"),
                                QStringLiteral("^(-1)"), QStringLiteral("^-1")}) {
        if (text.mid(at, mark.size()) == mark)
            return mark.size();
    }
    // "tan -1 (...)": the index printed level with the name, after a blank.
    qsizetype i = at;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    if (text.mid(i, 2) == QStringLiteral("-1") &&
        (i + 2 >= text.size() || !text.at(i + 2).isDigit()) && i > at)
        return i + 2 - at;
    return 0;
}

std::optional<QString> functionNamed(const QString& word) {
    const QString name = word.toLower();
    // The bases written in the name: "Log10(10000)", "Loge (2.5)".
    if (name == QStringLiteral("log10"))
        return QStringLiteral("log");
    if (name == QStringLiteral("loge"))
        return QStringLiteral("ln");
    for (const QString& known : {QStringLiteral("sin"), QStringLiteral("cos"),
                                 QStringLiteral("tan"), QStringLiteral("log"), QStringLiteral("ln"),
                                 QStringLiteral("sqrt"), QStringLiteral("int")}) {
        if (name == known)
            return known;
    }
    return std::nullopt;
}

class Tokenizer {
public:
    explicit Tokenizer(const QString& text, const Constants& constants = {})
        : text_(text)
        , constants_(constants) {}

    std::vector<Token> tokens() {
        std::vector<Token> out;
        while (at_ < text_.size()) {
            const QChar c = text_.at(at_);
            if (c.isSpace()) {
                ++at_;
            } else if (c.isDigit() ||
                       (c == u'.' && at_ + 1 < text_.size() && text_.at(at_ + 1).isDigit())) {
                out.push_back(number());
                out.back().money = std::exchange(moneyNext_, false);
            } else if (isWordChar(c)) {
                readWord(out);
            } else if (isSuperscriptDigit(c) || c == u'⁻') {
                readSuperscript(out);
            } else {
                readSymbol(out);
            }
        }
        return out;
    }

private:
    Token number() {
        const qsizetype start = at_;
        while (at_ < text_.size() && (text_.at(at_).isDigit() || text_.at(at_) == u'.'))
            ++at_;
        // An exponent: E, a sign, digits.
        if (at_ + 1 < text_.size() && (text_.at(at_) == u'E' || text_.at(at_) == u'e')) {
            qsizetype e = at_ + 1;
            if (e < text_.size() && (text_.at(e) == u'+' || text_.at(e) == u'-'))
                ++e;
            if (e < text_.size() && text_.at(e).isDigit()) {
                while (e < text_.size() && text_.at(e).isDigit())
                    ++e;
                at_ = e;
            }
        }
        Token token;
        token.kind = TokenKind::Number;
        token.text = text_.mid(start, at_ - start);
        token.number = readPrintedNumber(token.text);
        // A unit written against the number: letters, µ, Ω, °, %, powers of a unit and a
        // slash between units ("mA", "cm²", "m/s", "°C/W").
        const qsizetype unitStart = at_;
        while (at_ < text_.size()) {
            const QChar u = text_.at(at_);
            const bool unitPower =
                (u == u'²' || u == u'³') && at_ > unitStart && text_.at(at_ - 1).isLetter();
            const bool slash = u == u'/' && at_ > unitStart && at_ + 1 < text_.size() &&
                               (isWordChar(text_.at(at_ + 1)));
            const bool dotted = u == u'.' && at_ > unitStart && at_ + 1 < text_.size() &&
                                text_.at(at_ + 1).isLetter();
            // "2π" is two times π, not 2 in a unit named π.
            if (u == u'π')
                break;
            if (isWordChar(u) || u == u'%' || unitPower || slash || dotted)
                ++at_;
            else
                break;
        }
        token.number.unit = text_.mid(unitStart, at_ - unitStart);
        if (token.number.unit.endsWith(u'.'))
            token.number.unit.chop(1);
        token.text += token.number.unit;
        return token;
    }

    void readWord(std::vector<Token>& out) {
        const qsizetype start = at_;
        // Letters and digits, and a point between letters: "m.p.h", "r.p.m".
        while (at_ < text_.size() &&
               (isWordChar(text_.at(at_)) || text_.at(at_).isDigit() ||
                (text_.at(at_) == u'.' && at_ + 1 < text_.size() && text_.at(at_ + 1).isLetter())))
            ++at_;
        QString word = text_.mid(start, at_ - start);
        // The point that ends an abbreviation ("m.p.h.") is its own, not the end of a sentence.
        if (word.contains(u'.') && at_ < text_.size() && text_.at(at_) == u'.')
            ++at_;
        // A unit's index written against it: "lines per cm²".
        if (at_ < text_.size() && (text_.at(at_) == u'²' || text_.at(at_) == u'³') &&
            knownUnit(word + text_.at(at_)))
            word += text_.at(at_++);
        Token token;
        token.text = word;
        // "undefinedcm²": a unit written against "undefined" changes nothing.
        if (word.startsWith(QStringLiteral("undefined"))) {
            while (at_ < text_.size() && (text_.at(at_) == u'²' || text_.at(at_) == u'³'))
                ++at_;
            token.kind = TokenKind::Undefined;
        } else if (word == QStringLiteral("pi") || word == QStringLiteral("π")) {
            token.kind = TokenKind::Pi;
        } else if (word == QStringLiteral("e") && at_ < text_.size() && text_.at(at_) == u'^') {
            // The base of natural logarithms, raised: "100 × e^{-0.5}".
            token.kind = TokenKind::Constant;
            token.number = exactNumber(std::exp(1.0));
        } else if (word == QStringLiteral("per") && !out.empty() &&
                   out.back().kind == TokenKind::Word) {
            // "lines per cm²" is lines/cm².
            token.kind = TokenKind::Operator;
            token.op = u'/';
        } else if (const auto constant = constantNamed(word, constants_)) {
            token.kind = TokenKind::Constant;
            token.number = exactNumber(*constant);
            token.number.unit =
                word.startsWith(u'ε') ? QStringLiteral("F/m") : QStringLiteral("H/m");
        } else if (const auto name = functionNamed(word)) {
            token.kind = TokenKind::Function;
            token.function = *name;
            if (*name == QStringLiteral("sin") || *name == QStringLiteral("cos") ||
                *name == QStringLiteral("tan")) {
                if (const qsizetype mark = inverseMarkLength(text_, at_); mark > 0) {
                    token.function = u'a' + *name;
                    at_ += mark;
                }
            }
        } else if (word == QStringLiteral("x") || word == QStringLiteral("X")) {
            // A multiplication sign where it stands between two operands; the parser decides.
            token.kind = TokenKind::Word;
        } else {
            token.kind = TokenKind::Word;
        }
        out.push_back(token);
    }

    void readSuperscript(std::vector<Token>& out) {
        bool negative = false;
        if (text_.at(at_) == u'⁻') {
            negative = true;
            ++at_;
        }
        int value = 0;
        QString printed;
        while (at_ < text_.size() && isSuperscriptDigit(text_.at(at_))) {
            value = value * 10 + superscriptValue(text_.at(at_));
            printed += QString::number(superscriptValue(text_.at(at_)));
            ++at_;
        }
        Token power;
        power.kind = TokenKind::Operator;
        power.op = u'^';
        power.text = QStringLiteral("^");
        out.push_back(power);
        Token index;
        index.kind = TokenKind::Number;
        index.text = (negative ? QStringLiteral("-") : QString()) + printed;
        index.number = exactNumber(negative ? -value : value);
        out.push_back(index);
    }

    void readSymbol(std::vector<Token>& out) {
        const QChar c = text_.at(at_);
        ++at_;
        Token token;
        token.text = c;
        switch (c.unicode()) {
        case u'+':
        case u'-':
        case u'−':
            token.kind = TokenKind::Operator;
            token.op = c == u'+' ? u'+' : u'-';
            break;
        case u'×':
        case u'*':
        case u'·':
            token.kind = TokenKind::Operator;
            token.op = u'×';
            break;
        case u'/':
        case u'÷':
            token.kind = TokenKind::Operator;
            token.op = u'/';
            break;
        case u'^':
            token.kind = TokenKind::Operator;
            token.op = u'^';
            break;
        case u':':
            token.kind = TokenKind::Operator;
            token.op = u':';
            break;
        case u'(':
        case u'[':
        case u'{':
            token.kind = TokenKind::Open;
            break;
        case u')':
        case u']':
        case u'}':
            token.kind = TokenKind::Close;
            break;
        case u'|':
            token.kind = TokenKind::Bar;
            break;
        case u'√':
            token.kind = TokenKind::Function;
            token.function = QStringLiteral("sqrt");
            break;
        case u'£':
        case u'$':
            // A money sign: the number alone, held to the penny.
            moneyNext_ = true;
            return;
        default:
            token.kind = TokenKind::Word; // a symbol this check does not work with
            break;
        }
        out.push_back(token);
    }

    const QString& text_;
    const Constants& constants_;
    qsizetype at_ = 0;
    bool moneyNext_ = false; // a money sign stands before the next number
};

// ---- the tree of a side ----

struct Node {
    enum class Kind { Number, Pi, Constant, Undefined, Negate, Binary, Function, Magnitude } kind;
    PrintedNumber number;
    QChar op;
    QString function;
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
};
using NodePtr = std::unique_ptr<Node>;

NodePtr makeNode(Node::Kind kind) {
    auto node = std::make_unique<Node>();
    node->kind = kind;
    return node;
}

NodePtr makeBinary(QChar op, NodePtr left, NodePtr right) {
    NodePtr node = makeNode(Node::Kind::Binary);
    node->op = op;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

// Parses one side. Fails (nullptr) on a word, an unknown unit inside an expression or a
// shape it cannot read: such a side is passed over, never guessed at.
class Parser {
public:
    explicit Parser(const std::vector<Token>& tokens)
        : tokens_(tokens) {}

    NodePtr side() {
        NodePtr node = sum();
        if (!node || at_ != tokens_.size())
            return nullptr;
        return node;
    }

private:
    const Token* peek(std::size_t ahead = 0) const {
        return at_ + ahead < tokens_.size() ? &tokens_[at_ + ahead] : nullptr;
    }
    bool peekOperator(QChar op) const {
        const Token* token = peek();
        return token != nullptr && token->kind == TokenKind::Operator && token->op == op;
    }
    // "x" standing between two operands multiplies.
    bool peekTimesLetter() const {
        const Token* token = peek();
        return token != nullptr && token->kind == TokenKind::Word &&
               (token->text == QStringLiteral("x") || token->text == QStringLiteral("X")) &&
               at_ > 0 && peek(1) != nullptr && startsOperand(*peek(1));
    }
    // A word that is a unit where it follows a number inside an expression: a unit the check
    // knows, but not a lone prefix ("k" for kilohms) or "x", which stand for other things there.
    static bool isUnitWordInExpression(const QString& word) {
        return knownUnit(word) && word.compare(QStringLiteral("x"), Qt::CaseInsensitive) != 0 &&
               !(word.size() == 1 && QStringLiteral("kMGT").contains(word.at(0)));
    }
    static bool startsOperand(const Token& token) {
        return token.kind == TokenKind::Number || token.kind == TokenKind::Open ||
               token.kind == TokenKind::Function || token.kind == TokenKind::Pi ||
               token.kind == TokenKind::Constant || token.kind == TokenKind::Undefined ||
               token.kind == TokenKind::Bar;
    }

    NodePtr sum() {
        NodePtr node = product();
        while (node && (peekOperator(u'+') || peekOperator(u'-'))) {
            const QChar op = peek()->op;
            ++at_;
            NodePtr right = product();
            if (!right)
                return nullptr;
            node = makeBinary(op, std::move(node), std::move(right));
        }
        return node;
    }

    NodePtr product() {
        NodePtr node = signedFactor();
        while (node) {
            QChar op;
            if (peekOperator(u'×') || peekOperator(u'/') || peekOperator(u':')) {
                op = peek()->op;
                ++at_;
            } else if (peekTimesLetter()) {
                op = u'×';
                ++at_;
            } else if (peek() != nullptr && implicitProduct(*peek())) {
                op = u'×';
            } else {
                break;
            }
            NodePtr right = signedFactor();
            if (!right)
                return nullptr;
            node = makeBinary(op, std::move(node), std::move(right));
        }
        return node;
    }

    // Written side by side, a number and a bracket, π, a root or a function multiply ("2π",
    // "2(3 + 4)"); a bar only where it opens a magnitude is never taken for one.
    static bool implicitProduct(const Token& next) {
        return next.kind == TokenKind::Open || next.kind == TokenKind::Pi ||
               next.kind == TokenKind::Function;
    }

    NodePtr signedFactor() {
        if (peekOperator(u'-') || peekOperator(u'+')) {
            const bool negative = peek()->op == u'-';
            ++at_;
            NodePtr operand = signedFactor();
            if (!operand || !negative)
                return operand;
            NodePtr node = makeNode(Node::Kind::Negate);
            node->left = std::move(operand);
            return node;
        }
        return power();
    }

    NodePtr power() {
        NodePtr base = primary();
        while (base && peekOperator(u'^')) {
            ++at_;
            NodePtr index = signedFactor();
            if (!index)
                return nullptr;
            base = makeBinary(u'^', std::move(base), std::move(index));
        }
        return base;
    }

    NodePtr primary() {
        const Token* token = peek();
        if (token == nullptr)
            return nullptr;
        switch (token->kind) {
        case TokenKind::Number: {
            ++at_;
            NodePtr node = makeNode(Node::Kind::Number);
            node->number = token->number;
            // A unit written after a blank: "{(38 miles)/(1 hours)}".
            if (node->number.unit.isEmpty() && peek() != nullptr &&
                peek()->kind == TokenKind::Word && isUnitWordInExpression(peek()->text)) {
                node->number.unit = peek()->text;
                ++at_;
            }
            // A unit inside an expression must be one this check knows, to be worked.
            if (!node->number.unit.isEmpty() && !knownUnit(node->number.unit))
                return nullptr;
            return node;
        }
        case TokenKind::Pi:
            ++at_;
            return makeNode(Node::Kind::Pi);
        case TokenKind::Constant: {
            ++at_;
            NodePtr node = makeNode(Node::Kind::Constant);
            node->number = token->number;
            return node;
        }
        case TokenKind::Undefined:
            ++at_;
            return makeNode(Node::Kind::Undefined);
        case TokenKind::Open: {
            ++at_;
            NodePtr inner = sum();
            if (!inner || peek() == nullptr || peek()->kind != TokenKind::Close)
                return nullptr;
            ++at_;
            return inner;
        }
        case TokenKind::Bar: {
            ++at_;
            NodePtr inner = sum();
            if (!inner || peek() == nullptr || peek()->kind != TokenKind::Bar)
                return nullptr;
            ++at_;
            NodePtr node = makeNode(Node::Kind::Magnitude);
            node->left = std::move(inner);
            return node;
        }
        case TokenKind::Function:
            return function();
        default:
            return nullptr;
        }
    }

    // A function's argument: the bracket that follows it, with a quotient written after the
    // bracket ("tan⁻¹ (30 - 10)/10"), or else the quotient that follows ("tan⁻¹ 10/5").
    NodePtr function() {
        const QString name = peek()->function;
        ++at_;
        // "Sin(60)²" is rare; an index straight after the name ("sin²") is not worked.
        NodePtr argument = power();
        while (argument && peekOperator(u'/')) {
            ++at_;
            NodePtr divisor = power();
            if (!divisor)
                return nullptr;
            argument = makeBinary(u'/', std::move(argument), std::move(divisor));
        }
        if (!argument)
            return nullptr;
        NodePtr node = makeNode(Node::Kind::Function);
        node->function = name;
        node->left = std::move(argument);
        return node;
    }

    const std::vector<Token>& tokens_;
    std::size_t at_ = 0;
};

// ---- working a side ----

struct Working {
    bool radians = false; // trigonometry in radians (else degrees)
    // How the side's numbers are read: exactly as typed where the side is worked from, each
    // with its own rounding where the side restates the step before it in rounded numbers
    // ("tan⁻¹ 0.085/0.30 = tan⁻¹(0.2833)": 0.2833 is the quotient rounded).
    Rounding rounding = Rounding::AsTyped;
    // How a number with a unit is read: in its base unit, or as printed where the expression
    // gives its result in the one unit its numbers carry ("Cos (60) × 1.50m" is 0.75, in m).
    UnitReading unitReading = UnitReading::Base;
};

Range evaluate(const Node& node, const Working& working);

Range evaluateFunction(const QString& name, const Range& argument, bool radians) {
    if (name == QStringLiteral("sqrt"))
        return squareRoot(argument);
    if (name == QStringLiteral("log"))
        return logarithm(argument, 10);
    if (name == QStringLiteral("ln"))
        return logarithm(argument, std::exp(1.0));
    if (name == QStringLiteral("int"))
        return wholePart(argument);
    if (name.startsWith(u'a'))
        return inverseTrigonometry(name.mid(1), argument, radians);
    return trigonometry(name, argument, radians);
}

Range evaluate(const Node& node, const Working& working) {
    switch (node.kind) {
    case Node::Kind::Number: {
        // A percentage is a share, worked as such in any reading: 5% of 200 is 10.
        const bool share = node.number.unit == QStringLiteral("%");
        return numberRange(node.number, working.rounding,
                           share ? UnitReading::Base : working.unitReading);
    }
    case Node::Kind::Pi:
        return Range::exact(M_PI);
    case Node::Kind::Constant:
        return Range::exact(node.number.value);
    case Node::Kind::Undefined:
        return Range::undefined();
    case Node::Kind::Negate:
        return negate(evaluate(*node.left, working));
    case Node::Kind::Magnitude:
        return magnitude(evaluate(*node.left, working));
    case Node::Kind::Function: {
        // An argument's units are its own ("sin(2π × 50Hz × 2ms)"): read in base units.
        Working argument = working;
        argument.unitReading = UnitReading::Base;
        return evaluateFunction(node.function, evaluate(*node.left, argument), working.radians);
    }
    case Node::Kind::Binary: {
        const Range left = evaluate(*node.left, working);
        const Range right = evaluate(*node.right, working);
        switch (node.op.unicode()) {
        case u'+':
            return add(left, right);
        case u'-':
            return subtract(left, right);
        case u'×':
            return multiply(left, right);
        case u'/':
        case u':': // a ratio
            return divide(left, right);
        default:
            return raise(left, right);
        }
    }
    }
    return Range::unknown();
}

bool usesTrigonometry(const Node& node) {
    static const QStringList notTrigonometry{QStringLiteral("sqrt"), QStringLiteral("log"),
                                             QStringLiteral("ln"), QStringLiteral("int")};
    if (node.kind == Node::Kind::Function && !notTrigonometry.contains(node.function))
        return true;
    return (node.left && usesTrigonometry(*node.left)) ||
           (node.right && usesTrigonometry(*node.right));
}

// Whether the expression works something out: an operation or a function, not a number
// restated with its sign or as a magnitude ("|-120000|"), which may change its unit as a
// restatement does.
bool operates(const Node& node) {
    if (node.kind == Node::Kind::Binary || node.kind == Node::Kind::Function)
        return true;
    return (node.left && operates(*node.left)) || (node.right && operates(*node.right));
}

// The unit an expression gives its result in, read from the units its numbers are printed
// with: none (its numbers carry none, or only a percentage), one unit (a product or quotient of
// one number with a unit and plain numbers: "Cos (60) × 1.50m" is in m, "264cm/2" in cm), or
// several (each operand carries its own: "2.5mA × 4.7k", "999mA + 212.55mA", a constant with its
// unit), which is compared in base units.
struct ResultUnit {
    enum class Kind { None, One, Several } kind = Kind::None;
    QString unit; // One's unit as printed
};

ResultUnit resultUnit(const Node& node) {
    using Kind = ResultUnit::Kind;
    switch (node.kind) {
    case Node::Kind::Number:
        if (node.number.unit.isEmpty() || node.number.unit == QStringLiteral("%"))
            return {};
        return {Kind::One, node.number.unit};
    case Node::Kind::Pi:
    case Node::Kind::Undefined:
        return {};
    case Node::Kind::Constant:
        // ε0 and µ0 carry their units; e is a plain number.
        return node.number.unit.isEmpty() ? ResultUnit{} : ResultUnit{Kind::Several, {}};
    case Node::Kind::Negate:
    case Node::Kind::Magnitude:
        return resultUnit(*node.left);
    case Node::Kind::Function: {
        // A trigonometric ratio or a logarithm is a plain number, a whole part is in its
        // argument's unit, a root of a unit another unit.
        if (node.function == QStringLiteral("int"))
            return resultUnit(*node.left);
        if (node.function != QStringLiteral("sqrt"))
            return {};
        const ResultUnit inner = resultUnit(*node.left);
        return inner.kind == Kind::None ? inner : ResultUnit{Kind::Several, {}};
    }
    case Node::Kind::Binary: {
        const ResultUnit left = resultUnit(*node.left);
        const ResultUnit right = resultUnit(*node.right);
        if (left.kind == Kind::Several || right.kind == Kind::Several)
            return {Kind::Several, {}};
        // Terms that each carry their unit may be summed in another unit of their kind
        // ("999mA + 212.55mA = 1.21A"); terms without units give a plain number.
        if (node.op == u'+' || node.op == u'-')
            return left.kind == Kind::None && right.kind == Kind::None
                       ? left
                       : ResultUnit{Kind::Several, {}};
        if (node.op == u'^')
            return left.kind == Kind::None ? left : ResultUnit{Kind::Several, {}};
        if (right.kind == Kind::None)
            return left;
        // "6/2s" is per second: no longer the unit printed.
        if (left.kind == Kind::None && node.op == u'×')
            return right;
        return {Kind::Several, {}};
    }
    }
    return {Kind::Several, {}};
}

// ---- a side of a step ----

// One side of a step as it can be worked: a lone printed number (with its unit), an
// expression, or neither (a symbol, a word, a shape not read).
struct Side {
    QString text;
    bool workable = false;
    bool saysUndefined = false; // the word "undefined" alone
    bool money = false;         // a number of it is printed as money
    std::optional<PrintedNumber> lone;
    NodePtr tree;
    // A whole quotient and its remainder: "2 remainder 11".
    std::optional<std::pair<double, double>> quotientAndRemainder;
};

// A lone number: one number, with a sign or brackets ("(-150)", "-(5)") and its unit, or
// with unit words after a blank ("200 turns", "14 mA/V").
std::optional<PrintedNumber> loneNumber(const std::vector<Token>& tokens) {
    std::size_t i = 0;
    bool negative = false;
    int opened = 0;
    while (i < tokens.size() && (tokens[i].kind == TokenKind::Open ||
                                 (tokens[i].kind == TokenKind::Operator &&
                                  (tokens[i].op == u'-' || tokens[i].op == u'+')))) {
        if (tokens[i].kind == TokenKind::Open)
            ++opened;
        else if (tokens[i].op == u'-')
            negative = !negative;
        ++i;
    }
    if (i >= tokens.size() || tokens[i].kind != TokenKind::Number)
        return std::nullopt;
    PrintedNumber number = tokens[i].number;
    ++i;
    int closed = 0;
    while (i < tokens.size() && tokens[i].kind == TokenKind::Close) {
        ++closed;
        ++i;
    }
    if (closed != opened)
        return std::nullopt;
    // A unit written against the number must be one the check knows: an unknown one may be
    // two texts run together ("2400kWV = ...").
    if (!number.unit.isEmpty() && !knownUnit(number.unit))
        return std::nullopt;
    // A unit word after a blank: a known unit, or one word in small letters ("200 turns",
    // "300 revs/sec", "14 mA/V"); a capital word starts a new label ("4 Polynomial = ...").
    QString words;
    for (; i < tokens.size(); ++i) {
        const bool word = tokens[i].kind == TokenKind::Word;
        const bool slash = tokens[i].kind == TokenKind::Operator && tokens[i].op == u'/' &&
                           !words.isEmpty() && i + 1 < tokens.size() &&
                           tokens[i + 1].kind == TokenKind::Word;
        if (!word && !slash)
            return std::nullopt;
        // Words side by side keep their blank: "N m" is a product of units.
        const bool besideAWord = word && i > 0 && tokens[i - 1].kind == TokenKind::Word;
        words += (besideAWord ? QStringLiteral(" ") : QString()) + tokens[i].text;
    }
    if (!words.isEmpty()) {
        // The rest of a unit written against the number: "18N m" is 18 newton metres.
        if (!number.unit.isEmpty()) {
            const QString whole = number.unit + u' ' + words;
            if (!knownUnit(whole))
                return std::nullopt;
            number.unit = whole;
            words.clear();
        }
    }
    if (!words.isEmpty()) {
        // A single small letter is a symbol ("a = 5 b = 7"), not a unit.
        const bool unitWord =
            knownUnit(words) || (words.size() > 1 && words.at(0).isLower() &&
                                 std::none_of(words.begin(), words.end(),
                                              [](QChar c) { return c.isDigit() || c == u'.'; }));
        if (!unitWord || words.count(u'/') > 1)
            return std::nullopt;
        number.unit = words;
    }
    if (negative)
        number.value = -number.value;
    return number;
}

// A whole number, a blank and a drawn proper fraction of whole numbers is a mixed number
// ("2 1/3" with a bar): it is read as their sum, not as a product.
QString withMixedNumbersAsSums(const QString& text) {
    static const QRegularExpression mixed(
        QStringLiteral(R"((?<![\d.,])(\d+) \{\((\d+)\)/\((\d+)\)\})"));
    QString read;
    qsizetype from = 0;
    QRegularExpressionMatchIterator matches = mixed.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        read += text.mid(from, match.capturedStart() - from);
        const bool proper = match.captured(2).toLongLong() < match.captured(3).toLongLong();
        read += proper ? QStringLiteral("(%1 + {(%2)/(%3)})")
                             .arg(match.captured(1), match.captured(2), match.captured(3))
                       : match.captured(0);
        from = match.capturedEnd();
    }
    return read + text.mid(from);
}

// Whether a word can name the unit of the number before it: a unit the check knows, or a
// count in the plural ("8 sides", "200 turns", "3 revs"). Any other word after a number is
// the label of the next statement, set beside this one ("height = 10.01m top = 13cm"), or a
// symbol ("t", "ø").
bool unitWordAfterNumber(const QString& word) {
    if (knownUnit(word))
        return true;
    return word.size() >= 3 && word.endsWith(u's') &&
           std::all_of(word.begin(), word.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLower(); });
}

// Letters run into a number on both sides ("1kR2"): the end of one text and the label of the
// next, drawn together. An exponent ("1E30", "2.5E-07") is a number's own.
bool labelRunIntoNumber(const QString& text) {
    static const QRegularExpression run(QStringLiteral("[0-9.]([A-Za-zµΩ]+)[0-9]"));
    for (QRegularExpressionMatchIterator it = run.globalMatch(text); it.hasNext();) {
        const QString letters = it.next().captured(1);
        if (letters != QStringLiteral("E") && letters != QStringLiteral("e"))
            return true;
    }
    return false;
}

// The most words a unit phrase takes after its number ("14 mA/V", "200 turns per volt").
constexpr std::size_t MostUnitWords = 3;

// The words that name what a number counts, after the last number of a side ("× 8 sides"):
// left off, the side is worked as its numbers.
void dropCountWords(std::vector<Token>& tokens) {
    std::size_t from = tokens.size();
    while (from > 0 && tokens[from - 1].kind == TokenKind::Word &&
           !knownUnit(tokens[from - 1].text) && unitWordAfterNumber(tokens[from - 1].text))
        --from;
    const bool afterANumber = from > 0 && from < tokens.size() &&
                              tokens[from - 1].kind == TokenKind::Number &&
                              tokens.size() - from <= MostUnitWords;
    if (afterANumber)
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(from), tokens.end());
}

// A side read as the value it stands for, in signs a calculator takes: the distance between two
// points on a scale, "(-3) to 5", is |5 - (-3)|.
QString asWorkedText(const QString& text) {
    static const QRegularExpression distance(
        QStringLiteral(R"(^(\(?-?\d+(?:\.\d+)?\)?) to (\(?-?\d+(?:\.\d+)?\)?)$)"));
    const QRegularExpressionMatch match = distance.match(text);
    if (match.hasMatch())
        return QStringLiteral("|%1 - %2|").arg(match.captured(2), match.captured(1));
    // Imaginary parts alone, each marked j ("-j2.5 - +j7.3", "+j.71"), are worked as numbers;
    // a real part beside them ("3 -j4") makes a complex number, which is not worked.
    static const QRegularExpression imaginary(QStringLiteral(R"((?<![A-Za-z])j(?=\.?\d))"));
    static const QRegularExpression anyNumber(QStringLiteral(R"((?<![A-Za-z\d.])\.?\d)"));
    if (text.contains(imaginary)) {
        QString real = text;
        real.remove(imaginary);
        const qsizetype numbers = real.count(anyNumber);
        if (numbers == text.count(imaginary))
            return withMixedNumbersAsSums(real);
    }
    return withMixedNumbersAsSums(text);
}

Side readSide(const QString& text, const Constants& constants = {}) {
    Side side;
    side.text = text.trimmed();
    static const QRegularExpression remainder(QStringLiteral(R"(^(\d+) remainder (\d+)$)"));
    if (const QRegularExpressionMatch match = remainder.match(side.text); match.hasMatch()) {
        side.quotientAndRemainder = {match.captured(1).toDouble(), match.captured(2).toDouble()};
        side.workable = true;
        return side;
    }
    std::vector<Token> tokens = Tokenizer(asWorkedText(side.text), constants).tokens();
    dropCountWords(tokens);
    if (tokens.size() == 1 && tokens[0].kind == TokenKind::Undefined) {
        side.saysUndefined = true;
        side.workable = true;
        return side;
    }
    if (tokens.empty())
        return side;
    side.money = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.money; });
    side.lone = loneNumber(tokens);
    if (side.lone) {
        side.workable = true;
        return side;
    }
    side.tree = Parser(tokens).side();
    side.workable = side.tree != nullptr;
    return side;
}

// What a side gives, in each reading that may be meant: trigonometry in degrees or radians;
// a lone number with a unit in its base unit, the program's base or as printed.
struct Reading {
    Range range;
    UnitReading unitReading = UnitReading::Base;
    bool inLabelUnit = false; // read in the unit the line's label names
};

QList<Reading> readingsOf(const Side& side, Rounding rounding, const QString& labelUnit) {
    QList<Reading> readings;
    if (side.saysUndefined) {
        readings.append({Range::undefined(), UnitReading::Base});
        return readings;
    }
    if (side.lone) {
        for (const UnitReading reading : unitReadings(*side.lone))
            readings.append({numberRange(*side.lone, rounding, reading), reading});
        if (const auto inLabelUnit = inUnitOf(*side.lone, labelUnit, rounding))
            readings.append({*inLabelUnit, UnitReading::AsPrinted, true});
        return readings;
    }
    // Worked in the one unit its numbers carry, the result is in that unit as printed.
    const UnitReading unitReading = resultUnit(*side.tree).kind == ResultUnit::Kind::One
                                        ? UnitReading::AsPrinted
                                        : UnitReading::Base;
    readings.append({evaluate(*side.tree, Working{false, rounding, unitReading}), unitReading});
    if (usesTrigonometry(*side.tree))
        readings.append({evaluate(*side.tree, Working{true, rounding, unitReading}), unitReading});
    return readings;
}

// Whether a lone number may be read so against a side that works its value out. A learner's
// calculator takes no units: an expression whose numbers carry none, or carry one unit and
// are otherwise only multiplied or divided, gives its result as printed in that unit, so the
// change to another unit is a step of its own ("264/2 = 132 = 1.32m", never "264/2 = 1.32m";
// "Cos (60) × 1.50m = 0.75m = 75cm", never "Cos (60) × 1.50m = 75cm").
bool readAsWorked(const Side& worked, const Side& lone, const Reading& reading) {
    if (!worked.tree || !operates(*worked.tree) || !lone.lone || lone.lone->unit.isEmpty())
        return true;
    if (resultUnit(*worked.tree).kind == ResultUnit::Kind::Several)
        return true;
    return reading.unitReading == UnitReading::AsPrinted && !reading.inLabelUnit;
}

// Whether two readings may be compared: a unit on each side is compared in the base unit
// only, and two units of different kinds not at all; a side worked out gives its result in
// its operands' unit.
bool comparable(const Side& a, const Reading& ra, const Side& b, const Reading& rb) {
    if (!readAsWorked(a, b, rb) || !readAsWorked(b, a, ra))
        return false;
    const bool aUnit = a.lone && !a.lone->unit.isEmpty();
    const bool bUnit = b.lone && !b.lone->unit.isEmpty();
    if (aUnit && bUnit) {
        if (!sameKindOfUnit(a.lone->unit, b.lone->unit))
            return false;
        return ra.unitReading == UnitReading::Base && rb.unitReading == UnitReading::Base;
    }
    return true;
}

bool unitsComparable(const Side& a, const Side& b) {
    if (!a.lone || !b.lone || a.lone->unit.isEmpty() || b.lone->unit.isEmpty())
        return true;
    return sameKindOfUnit(a.lone->unit, b.lone->unit);
}

// Whether a node states a value, rounded as a result is, rather than working one out: a number,
// or a ratio of two numbers ("0.20 : 1").
bool statesAValue(const Node& node) {
    if (node.kind == Node::Kind::Number)
        return true;
    return node.kind == Node::Kind::Binary && node.op == u':' &&
           node.left->kind == Node::Kind::Number && node.right->kind == Node::Kind::Number;
}

// Whether two nodes are written alike at their top: the same operation or function.
bool writtenAlike(const Node& a, const Node& b) {
    if (a.kind != b.kind)
        return false;
    if (a.kind == Node::Kind::Binary)
        return a.op == b.op;
    if (a.kind == Node::Kind::Function)
        return a.function == b.function;
    return a.kind == Node::Kind::Negate || a.kind == Node::Kind::Magnitude;
}

bool rangesMeet(const Range& a, const Range& b, bool money) {
    if (!a.isBounded() || !b.isBounded())
        return false;
    return money ? meetExactly(a, b) : meet(a, b);
}

// The most significant figures a number of the expression is printed with.
int mostFigures(const Node& node) {
    int figures = node.kind == Node::Kind::Number ? node.number.figures : 0;
    if (node.left)
        figures = std::max(figures, mostFigures(*node.left));
    if (node.right)
        figures = std::max(figures, mostFigures(*node.right));
    return figures;
}

// Whether two values worked from printed numbers are one value to the figures printed: within
// half a unit of the last of `figures` significant figures (7640 and 7639.17 differ in the
// fourth figure that 33.07 is printed to; 0.374532 and 0.375 agree to the three of 2.67).
bool sameToFigures(const Range& a, const Range& b, int figures, bool money) {
    if (!a.isBounded() || !b.isBounded())
        return false;
    const double magnitude = std::max(std::fabs(a.face), std::fabs(b.face));
    if (money || figures <= 0 || magnitude == 0)
        return rangesMeet(a, b, money);
    const double half = 0.5 * std::pow(10.0, std::floor(std::log10(magnitude)) + 1 - figures);
    return meet(Range{a.state, a.lo - half, a.hi + half, a.face}, b);
}

// Whether two expressions give one value as a learner works both from their numbers as
// printed: the same value to the figures printed, or, where they are written alike, each part of
// one restated in the other, a number standing for the part it rounds ("tan⁻¹ {(0.085)/(0.30)} =
// tan⁻¹(0.2833)",
// "(2 × 3.1416) × 50 = 6.28 × 50"). Where they are written otherwise and their values differ,
// the printed numbers disagree: "(40 × 191) = (40 × 33.07) + (33.07 × 191)" is 7640 against
// 7639.17.
bool workAlike(const Node& a, const Node& b, const Working& working, int figures, bool money) {
    const Range first = evaluate(a, working);
    const Range second = evaluate(b, working);
    if (sameToFigures(first, second, figures, money))
        return true;
    Working rounded = working;
    rounded.rounding = Rounding::OwnHalf;
    if (statesAValue(b))
        return rangesMeet(first, evaluate(b, rounded), money);
    if (statesAValue(a))
        return rangesMeet(evaluate(a, rounded), second, money);
    if (!writtenAlike(a, b) || !workAlike(*a.left, *b.left, working, figures, money))
        return false;
    return !a.right || workAlike(*a.right, *b.right, working, figures, money);
}

// A value worked out, with figures enough to show where it parts from a printed one.
QString printedValue(double value) {
    return QString::number(value, 'g', 10);
}

} // namespace

QString kindName(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::Precision:
        return QStringLiteral("precision");
    case ProblemKind::Sign:
        return QStringLiteral("sign");
    case ProblemKind::Undefined:
        return QStringLiteral("undefined");
    case ProblemKind::Residue:
        return QStringLiteral("residue");
    }
    return {};
}

namespace {

// The step "a = b" checked; nothing when it holds or cannot be worked.
struct StepOutcome {
    bool checked = false;
    std::optional<StepProblem> problem;
};

// The unit a label names for the line's numbers: "C(pF)" pF.
QString labelUnitOf(const QString& label) {
    static const QRegularExpression named(QStringLiteral("\\(([^()]+)\\)\\s*$"));
    const QRegularExpressionMatch match = named.match(label);
    return match.hasMatch() && knownUnit(match.captured(1)) ? match.captured(1) : QString();
}

// The unit a worked side gives its result in, to name with its value: "0.75m".
QString unitWorkedIn(const Side& side) {
    if (!side.tree)
        return {};
    const ResultUnit unit = resultUnit(*side.tree);
    return unit.kind == ResultUnit::Kind::One ? unit.unit : QString();
}

// The step "a = b" with an expression on both sides: both worked as printed.
StepOutcome checkWorkedSides(const Side& a, const Side& b, const QString& step) {
    const bool money = a.money || b.money;
    const bool trigonometry = usesTrigonometry(*a.tree) || usesTrigonometry(*b.tree);
    const int figures = std::max(mostFigures(*a.tree), mostFigures(*b.tree));
    for (const bool radians : {false, true}) {
        if (radians && !trigonometry)
            break;
        if (workAlike(*a.tree, *b.tree, Working{radians}, figures, money))
            return StepOutcome{true, std::nullopt};
    }
    const Range first = evaluate(*a.tree, Working{});
    const Range second = evaluate(*b.tree, Working{});
    if (!first.isBounded() || !second.isBounded())
        return {};
    const QString detail = QStringLiteral("works out to %1; the other side to %2")
                               .arg(printedValue(first.face), printedValue(second.face));
    const ProblemKind kind =
        oppositeSigns(first, second) ? ProblemKind::Sign : ProblemKind::Precision;
    return StepOutcome{true, StepProblem{kind, step, detail}};
}

// "45 ÷ 17 = 2 remainder 11": a division of whole numbers, its whole quotient and what is
// left over. Unchecked where the side before is no such division.
StepOutcome checkRemainder(const Side& a, const Side& b, const QString& step) {
    const Node* division = a.tree.get();
    const bool wholeNumbers =
        division != nullptr && division->kind == Node::Kind::Binary && division->op == u'/' &&
        division->left->kind == Node::Kind::Number && division->right->kind == Node::Kind::Number &&
        division->left->number.unit.isEmpty() && division->right->number.unit.isEmpty();
    if (!wholeNumbers)
        return {};
    const double dividend = division->left->number.value;
    const double divisor = division->right->number.value;
    if (dividend < 0 || divisor <= 0 || std::floor(dividend) != dividend ||
        std::floor(divisor) != divisor)
        return {};
    const auto [quotient, left] = *b.quotientAndRemainder;
    const double wholeQuotient = std::floor(dividend / divisor);
    if (quotient == wholeQuotient && left == dividend - wholeQuotient * divisor)
        return StepOutcome{true, std::nullopt};
    return StepOutcome{true, StepProblem{ProblemKind::Precision, step,
                                         QStringLiteral("works out to %1 remainder %2")
                                             .arg(wholeQuotient)
                                             .arg(dividend - wholeQuotient * divisor)}};
}

// The digits of a lone number's text, without its sign, brackets or unit: "(-12.5mA)" 12.5;
// empty for a number in exponent form.
QString resultDigits(const Side& result) {
    static const QRegularExpression plainNumber(
        QStringLiteral("^\\s*[(\\-]*(\\d+(?:\\.\\d+)?)(?![\\d.E])"));
    const QRegularExpressionMatch match = plainNumber.match(result.text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Whether a lone number shows more figures than a Single holds, other than as the binary
// digits of a rounder value: "700540400" for 700540380, "430366.70" for 430366.67.
bool showsFiguresASingleHasNot(const Side& side) {
    if (!side.lone || side.lone->figures <= SingleFigures)
        return false;
    const QString digits = resultDigits(side);
    return !digits.isEmpty() && !isBinaryResidue(digits);
}

StepOutcome checkStep(const Side& a, const Side& b, const QString& labelUnit) {
    StepOutcome outcome;
    if (!a.workable || !b.workable || !unitsComparable(a, b))
        return outcome;
    const QString step = a.text + QStringLiteral(" = ") + b.text;
    if (a.quotientAndRemainder)
        return outcome;
    if (b.quotientAndRemainder)
        return checkRemainder(a, b, step);
    // The side worked out is read as typed; the side that states its value may be rounded. A
    // lone number followed by an expression is the value that expression must give.
    const bool valueFirst = a.lone && b.tree;
    const QList<Reading> from =
        readingsOf(a, valueFirst ? Rounding::OwnHalf : Rounding::AsTyped, labelUnit);
    const QList<Reading> next =
        readingsOf(b, valueFirst ? Rounding::AsTyped : Rounding::OwnHalf, labelUnit);
    const bool aUndefined = from.first().range.isUndefined();
    const bool bUndefined = next.first().range.isUndefined();
    if (aUndefined || bUndefined) {
        outcome.checked = true;
        if (aUndefined && !bUndefined)
            outcome.problem = StepProblem{ProblemKind::Undefined, step,
                                          QStringLiteral("a number follows an undefined step")};
        else if (!aUndefined && from.first().range.isBounded())
            outcome.problem = StepProblem{ProblemKind::Undefined, step,
                                          QStringLiteral("works out to %1, shown undefined")
                                              .arg(printedValue(from.first().range.face))};
        return outcome;
    }
    if (a.tree && b.tree)
        return checkWorkedSides(a, b, step);
    // Money is held to the penny, and a value printed with more figures than a Single holds
    // shows each of them as a figure of the value: neither has the allowance for a Single's
    // rounding. (Figures that are a Single's binary error are found as residue.)
    const Side& stated = valueFirst ? a : b;
    const bool exactly = a.money || b.money || showsFiguresASingleHasNot(stated);
    bool anyBounded = false;
    bool signsAgree = false;
    for (const Reading& ra : from) {
        for (const Reading& rb : next) {
            if (!comparable(a, ra, b, rb) || !ra.range.isBounded() || !rb.range.isBounded())
                continue;
            anyBounded = true;
            const bool held = exactly ? meetExactly(ra.range, rb.range) : meet(ra.range, rb.range);
            if (held)
                return StepOutcome{true, std::nullopt};
            if (!oppositeSigns(ra.range, rb.range))
                signsAgree = true;
        }
    }
    if (!anyBounded)
        return outcome;
    outcome.checked = true;
    const Side& worked = valueFirst ? b : a;
    const Range& range = (valueFirst ? next : from).first().range;
    const QString detail =
        QStringLiteral("works out to %1%2").arg(printedValue(range.face), unitWorkedIn(worked));
    outcome.problem =
        StepProblem{signsAgree ? ProblemKind::Precision : ProblemKind::Sign, step, detail};
    return outcome;
}

// How deep inside brackets the character after `c` stands.
void followBrackets(QChar c, int& depth) {
    if (c == u'(' || c == u'{' || c == u'[')
        ++depth;
    else if (c == u')' || c == u'}' || c == u']')
        --depth;
}

// A colon between two statements, each with its "=" ("a = 15 : b = 17", "1 unit = 1 kWh     :
// 14.40kWh = 14.40 units"), parts them where it is set wide or a label follows it; a ratio's
// colon ("= 1 : 2", "= 0.375 : 1") stays.
QStringList partedAtColons(const QString& statement) {
    QStringList parts;
    qsizetype from = 0;
    int depth = 0;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        followBrackets(c, depth);
        if (c != u':' || depth != 0)
            continue;
        const QString before = statement.mid(from, i - from);
        const qsizetype nextColon = statement.indexOf(u':', i + 1);
        const QString after = statement.mid(i + 1, nextColon < 0 ? -1 : nextColon - i - 1);
        if (!before.contains(u'=') || !after.contains(u'='))
            continue;
        const bool wide =
            before.endsWith(QStringLiteral("  ")) || after.startsWith(QStringLiteral("  "));
        const bool labelAfter = !after.trimmed().isEmpty() && after.trimmed().at(0).isLetter();
        if (!wide && !labelAfter)
            continue;
        parts << before;
        from = i + 1;
    }
    parts << statement.mid(from);
    return parts;
}

// Where a line holds several statements, each is worked apart: "R1 = 5, R2 = 7".
QStringList statementsOf(const QString& line) {
    QStringList statements;
    QString current;
    int depth = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        followBrackets(c, depth);
        const bool separator = depth == 0 && (c == u';' || c == u',') &&
                               (i + 1 >= line.size() || line.at(i + 1) == u' ');
        if (separator) {
            statements << current;
            current.clear();
        } else {
            current += c;
        }
    }
    statements << current;
    QStringList parted;
    for (const QString& statement : statements)
        parted << partedAtColons(statement);
    return parted;
}

// The sides of a statement, split at each "=" outside brackets.
QStringList sidesOf(const QString& statement) {
    QStringList sides;
    QString current;
    int depth = 0;
    for (const QChar c : statement) {
        followBrackets(c, depth);
        if (c == u'=' && depth == 0) {
            sides << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sides << current;
    return sides;
}

// Whether the lone number `result` is what the expression `worked` gives from its numbers as
// printed, to the last digit `result` shows: "1000000 + 0.005 + 0.001 = 1000000.01" is the
// sum's own figures, where "120/0.001 = 119999.99" is not the quotient's.
bool workedExactly(const Side& worked, const Side& result) {
    if (!worked.workable || worked.lone || !worked.tree || !result.lone)
        return false;
    // Half a unit of the last digit as printed: the reading's own half allows a long number
    // only a Single's seven figures.
    const QString digits = resultDigits(result);
    if (digits.isEmpty())
        return false;
    const qsizetype point = digits.indexOf(u'.');
    const double half = 0.5 * std::pow(10.0, point < 0 ? 0 : -(digits.size() - point - 1));
    const Range range = evaluate(*worked.tree, Working{false});
    return range.isBounded() && std::fabs(range.face - result.lone->value) <= half;
}

// The step "worked = result" when its result prints a Single's value in full (333333344 for
// 1000000/0.003), figures that its printed numbers do not give.
std::optional<StepProblem> singleInFull(const Side& worked, const Side& result) {
    if (!worked.workable || worked.lone || !worked.tree || !result.lone)
        return std::nullopt;
    const QString digits = resultDigits(result);
    if (!showsASingleInFull(digits))
        return std::nullopt;
    const Range range = evaluate(*worked.tree, Working{false});
    if (!range.isBounded())
        return std::nullopt;
    return StepProblem{ProblemKind::Residue, worked.text + QStringLiteral(" = ") + result.text,
                       QStringLiteral("a Single's figures in full; works out to %1")
                           .arg(QString::number(range.face, 'f', 2))};
}

// Whether a side holds a number of its own: digits not inside a name ("V1", "R2").
bool holdsNumber(const std::vector<Token>& tokens) {
    return std::any_of(tokens.begin(), tokens.end(),
                       [](const Token& token) { return token.kind == TokenKind::Number; });
}

// Whether the word at `i` stands where a unit does: straight after a number, or after the unit
// words that follow one ("200 turns", "14 mA/V", "38 miles", "14000 lines per cm²"), no more
// than three of them.
bool inUnitPlace(const std::vector<Token>& tokens, std::size_t i) {
    std::size_t words = 0;
    for (std::size_t at = i; at > 0; --at) {
        const Token& before = tokens[at - 1];
        if (before.kind == TokenKind::Number)
            return words < MostUnitWords;
        const bool slash = before.kind == TokenKind::Operator && before.op == u'/' && at >= 2 &&
                           tokens[at - 2].kind == TokenKind::Word;
        if (before.kind != TokenKind::Word && !slash)
            return false;
        if (before.kind == TokenKind::Word)
            ++words;
    }
    return false;
}

// Why a side is no value a learner could work out from its numbers, or nothing when it is one
// (numbers, operators and the units or counts written after its numbers): its numbers run into
// the letters of another text ("1kR2", "2400kWV", "2000000kW V"), or it names a value in words
// or symbols ("V × Cos (53.13)", "16 × a + 4", "Side 1.", "Shop No. 3 sold 45").
std::optional<QString> whyNoValue(const QString& text) {
    const QString runTogether = QStringLiteral("texts run together");
    const QString inWords = QStringLiteral("a value named in words or symbols");
    if (labelRunIntoNumber(text))
        return runTogether;
    const std::vector<Token> tokens = Tokenizer(asWorkedText(text)).tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        // Letters against a number that are no unit: symbols multiplied ("2a", "13ca", "12c²"),
        // or two texts run together ("2400kWV").
        static const QRegularExpression symbols(QStringLiteral("^[a-z]{1,3}[²³]?$"));
        if (token.kind == TokenKind::Number && !token.number.unit.isEmpty() &&
            !knownUnit(token.number.unit))
            return symbols.match(token.number.unit).hasMatch() ? inWords : runTogether;
        if (token.kind != TokenKind::Word)
            continue;
        // "x" multiplies only between two operands ("5 x 4"); elsewhere it is the unknown.
        const bool times =
            (token.text == QStringLiteral("x") || token.text == QStringLiteral("X")) && i > 0 &&
            i + 1 < tokens.size() &&
            (tokens[i - 1].kind == TokenKind::Number || tokens[i - 1].kind == TokenKind::Close) &&
            (tokens[i + 1].kind == TokenKind::Number || tokens[i + 1].kind == TokenKind::Open);
        if (times)
            continue;
        if (!inUnitPlace(tokens, i) || !unitWordAfterNumber(token.text))
            return inWords;
        // A number printed with its unit and then another unit word: two texts side by side
        // ("2000000kW V").
        const Token& before = tokens[i - 1];
        if (before.kind == TokenKind::Number && !before.number.unit.isEmpty() &&
            !knownUnit(before.number.unit + u' ' + token.text))
            return runTogether;
    }
    return std::nullopt;
}

// A row of matrices written place by place with blanks between ("3 5 5 + 7 2 1 = 10 7 6", the
// middle row of two matrices added): each place's terms, joined by the operators between the
// matrices ("3 + 7", "5 + 2", "5 + 1"); nothing when the side is no such row. Every matrix of
// the row holds the same count of numbers, two or more; a number is plain or a bracketed
// negative ("(-4)").
std::optional<QStringList> placesOfMatrixRow(const QString& text) {
    const std::vector<Token> tokens = Tokenizer(text).tokens();
    QList<QStringList> matrices{QStringList{}};
    QStringList operators;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == TokenKind::Number && token.number.unit.isEmpty()) {
            matrices.last() << token.text;
        } else if (token.kind == TokenKind::Open && i + 3 < tokens.size() &&
                   tokens[i + 1].kind == TokenKind::Operator && tokens[i + 1].op == u'-' &&
                   tokens[i + 2].kind == TokenKind::Number && tokens[i + 2].number.unit.isEmpty() &&
                   tokens[i + 3].kind == TokenKind::Close) {
            matrices.last() << QStringLiteral("(-%1)").arg(tokens[i + 2].text);
            i += 3;
        } else if (token.kind == TokenKind::Operator && (token.op == u'+' || token.op == u'-') &&
                   !matrices.last().isEmpty()) {
            operators << QString(token.op);
            matrices.append(QStringList{});
        } else {
            return std::nullopt;
        }
    }
    const qsizetype count = matrices.first().size();
    if (count < 2)
        return std::nullopt;
    for (const QStringList& matrix : matrices) {
        if (matrix.size() != count)
            return std::nullopt;
    }
    QStringList places;
    for (qsizetype place = 0; place < count; ++place) {
        QString terms = matrices.first().at(place);
        for (qsizetype m = 1; m < matrices.size(); ++m)
            terms += u' ' + operators.at(m - 1) + u' ' + matrices.at(m).at(place);
        places << terms;
    }
    return places;
}

// ---- matrices written whole ----
//
// A matrix in brackets with its rows parted by ";" ("[0 2; 5 6; 1 3]"), as the layout reads a
// grid of numbers, and a side of such matrices joined by "×", "+" and "-": worked place by
// place, each place of a product the sum of its row-times-column products of the numbers as
// printed ("[1 2; 3 4] × [5; 6]": "1 × 5 + 2 × 6", "3 × 5 + 4 × 6").

struct MatrixPlaces {
    qsizetype rows = 0;
    qsizetype columns = 0;
    QStringList places; // row by row: a number as printed, or the expression that works it out
};

// A place as an operand of the next operation: a negative or an expression in brackets.
QString asOperand(const QString& place) {
    const bool signedOrWorked =
        place.contains(u' ') || place.startsWith(u'-') || place.startsWith(u'+');
    return signedOrWorked ? u'(' + place + u')' : place;
}

// The matrix written between the brackets ("0 2; 5 6; 1 3"): rows of as many numbers each.
std::optional<MatrixPlaces> matrixWritten(const QString& inner) {
    static const QRegularExpression number(
        QStringLiteral("^(?:[-+]?\\d+(?:\\.\\d+)?|\\(-\\d+(?:\\.\\d+)?\\))$"));
    MatrixPlaces matrix;
    for (const QString& row : inner.split(u';')) {
        const QStringList numbers = row.split(u' ', Qt::SkipEmptyParts);
        if (numbers.isEmpty() || (matrix.rows > 0 && numbers.size() != matrix.columns))
            return std::nullopt;
        for (const QString& text : numbers) {
            if (!number.match(text).hasMatch())
                return std::nullopt;
            matrix.places << text;
        }
        matrix.columns = numbers.size();
        ++matrix.rows;
    }
    return matrix;
}

// A × B: each place the sum over k of A(i, k) × B(k, j); nothing unless A has as many columns
// as B has rows.
std::optional<MatrixPlaces> matrixProduct(const MatrixPlaces& a, const MatrixPlaces& b) {
    if (a.columns != b.rows)
        return std::nullopt;
    MatrixPlaces product{a.rows, b.columns, {}};
    for (qsizetype i = 0; i < a.rows; ++i) {
        for (qsizetype j = 0; j < b.columns; ++j) {
            QStringList terms;
            for (qsizetype k = 0; k < a.columns; ++k)
                terms << asOperand(a.places.at(i * a.columns + k)) + QStringLiteral(" × ") +
                             asOperand(b.places.at(k * b.columns + j));
            product.places << terms.join(QStringLiteral(" + "));
        }
    }
    return product;
}

// A + B or A - B, place by place; nothing unless the two are of one size.
std::optional<MatrixPlaces> matrixSum(const MatrixPlaces& a, QChar op, const MatrixPlaces& b) {
    if (a.rows != b.rows || a.columns != b.columns)
        return std::nullopt;
    MatrixPlaces sum{a.rows, a.columns, {}};
    for (qsizetype place = 0; place < a.places.size(); ++place)
        sum.places << a.places.at(place) + u' ' + op + u' ' + asOperand(b.places.at(place));
    return sum;
}

// Whether a side starts with a matrix in brackets: numbers, blanks and ";" between "[" and "]"
// ("[R1 ¦ R2]", a page's own bracket round symbols, is none).
bool writtenAsMatrices(const QString& text) {
    static const QRegularExpression matrix(QStringLiteral("^\\s*\\[[-+()\\d. ;]+\\]"));
    return matrix.match(text).hasMatch();
}

// The places of a side of matrices in brackets joined by operators, products before sums;
// nothing when the side is no such side or its sizes do not fit.
std::optional<MatrixPlaces> matricesWorked(const QString& side) {
    const QString text = side.trimmed();
    std::optional<MatrixPlaces> total; // the terms before the one being read, summed
    std::optional<MatrixPlaces> term;  // the product being read
    QChar termSign = u'+';
    qsizetype at = 0;
    QChar op = u'+';
    while (true) {
        if (at >= text.size() || text.at(at) != u'[')
            return std::nullopt;
        const qsizetype close = text.indexOf(u']', at);
        if (close < 0)
            return std::nullopt;
        std::optional<MatrixPlaces> matrix = matrixWritten(text.mid(at + 1, close - at - 1));
        if (!matrix)
            return std::nullopt;
        if (op == u'×') {
            term = matrixProduct(*term, *matrix);
            if (!term)
                return std::nullopt;
        } else {
            if (term) {
                total = total ? matrixSum(*total, termSign, *term) : term;
                if (!total)
                    return std::nullopt;
            }
            term = matrix;
            termSign = op;
        }
        at = close + 1;
        while (at < text.size() && text.at(at) == u' ')
            ++at;
        if (at >= text.size())
            break;
        op = text.at(at) == u'−' ? u'-' : text.at(at);
        if (op != u'×' && op != u'+' && op != u'-')
            return std::nullopt;
        ++at;
        while (at < text.size() && text.at(at) == u' ')
            ++at;
    }
    if (!total)
        return term;
    return matrixSum(*total, termSign, *term);
}

// The places of both sides of a step between matrices, and how a place is named in a problem.
struct MatrixStepPlaces {
    QStringList from;
    QStringList next;
    qsizetype columns = 0; // 0: one row of places, named by their count
};

std::optional<MatrixStepPlaces> placesOfMatrixStep(const QString& a, const QString& b) {
    if (writtenAsMatrices(a) || writtenAsMatrices(b)) {
        const std::optional<MatrixPlaces> from = matricesWorked(a);
        const std::optional<MatrixPlaces> next = matricesWorked(b);
        if (!from || !next || from->rows != next->rows || from->columns != next->columns)
            return std::nullopt;
        return MatrixStepPlaces{from->places, next->places, from->columns};
    }
    const std::optional<QStringList> from = placesOfMatrixRow(a);
    const std::optional<QStringList> next = placesOfMatrixRow(b);
    if (!from || !next || from->size() != next->size())
        return std::nullopt;
    return MatrixStepPlaces{*from, *next, 0};
}

// The step "a = b" between matrices, worked place by place: one step, that holds when every
// place holds. False when it is no such step or a place cannot be worked.
bool checkMatrixStep(const QString& a, const QString& b, const QString& labelUnit,
                     LineCheck& check) {
    const std::optional<MatrixStepPlaces> places = placesOfMatrixStep(a, b);
    if (!places)
        return false;
    QList<StepProblem> problems;
    for (qsizetype place = 0; place < places->from.size(); ++place) {
        const StepOutcome outcome = checkStep(readSide(places->from.at(place)),
                                              readSide(places->next.at(place)), labelUnit);
        if (!outcome.checked)
            return false;
        if (outcome.problem) {
            const QString name = places->columns > 0 ? QStringLiteral("(%1, %2)")
                                                           .arg(place / places->columns + 1)
                                                           .arg(place % places->columns + 1)
                                                     : QString::number(place + 1);
            StepProblem problem = *outcome.problem;
            problem.detail =
                QStringLiteral("place %1 of %2 = %3: %4").arg(name, a, b, problem.detail);
            problems << problem;
        }
    }
    ++check.stepsChecked;
    check.problems << problems;
    return true;
}

// A step the check could not work as a step of numbers: a step of matrices, a step that is no
// calculation (with the reason), or, where both sides are numbers a learner could work, a step
// the check cannot read yet.
void sortStepNotWorked(const Side& a, const Side& b, const QString& labelUnit, LineCheck& check) {
    const std::vector<Token> first = Tokenizer(asWorkedText(a.text)).tokens();
    const std::vector<Token> second = Tokenizer(asWorkedText(b.text)).tokens();
    const bool matrices = writtenAsMatrices(a.text) || writtenAsMatrices(b.text);
    if (!matrices && (!holdsNumber(first) || !holdsNumber(second)))
        return;
    const QString step = a.text + QStringLiteral(" = ") + b.text;
    std::optional<QString> why = a.quotientAndRemainder ? std::nullopt : whyNoValue(a.text);
    if (!why && !b.quotientAndRemainder)
        why = whyNoValue(b.text);
    if (why && !matrices) {
        check.noCalculations << NoCalculation{step, *why};
        return;
    }
    if (!checkMatrixStep(a.text, b.text, labelUnit, check))
        check.stepsNotWorked << step;
}

// A side that holds two ways to one value, "2.92 or {(500)/(171.01)}", "0.076 + 0.012 or...
// 0.0856 + 0.0024": where it is, and the two ways.
struct TwoWays {
    qsizetype side = -1;
    QString first;
    QString second;
};

std::optional<TwoWays> twoWaysIn(const QStringList& sides) {
    static const QRegularExpression orWord(QStringLiteral(R"(\.*\s*\bor\b\s*\.*)"));
    for (qsizetype i = 0; i < sides.size(); ++i) {
        const QString& side = sides.at(i);
        for (QRegularExpressionMatchIterator it = orWord.globalMatch(side); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString before = side.left(match.capturedStart());
            const QString after = side.mid(match.capturedEnd()).trimmed();
            // Outside brackets, with a way on each side: "R = 10000 + 4700 or = ..." ends a
            // side with "or" and is read as a way to the value after the next side.
            if (before.count(u'(') + before.count(u'{') != before.count(u')') + before.count(u'}'))
                continue;
            if (before.trimmed().isEmpty() || after.isEmpty())
                continue;
            return TwoWays{i, before.trimmed(), after};
        }
    }
    return std::nullopt;
}

// The words before a worked expression that name what it works out, where they are no part of
// it: "Multiply 632 × 51723", "Check   1.221894 × 51.723".
std::optional<QString> workedAfterLabel(const QString& side) {
    static const QRegularExpression label(QStringLiteral(R"(^(?:[A-Za-z]{2,}\.?\s+)+(.*\d.*)$)"));
    const QRegularExpressionMatch match = label.match(side.trimmed());
    if (!match.hasMatch() || readSide(side).workable)
        return std::nullopt;
    const Side rest = readSide(match.captured(1));
    if (!rest.tree || !operates(*rest.tree))
        return std::nullopt;
    return match.captured(1);
}

// The last side of a statement without a note in words after its value: "(-10.13): below 0",
// "1.82mA (transistor saturated)", a sentence's full stop ("= 8mA.").
QString withoutNote(QString side) {
    static const QRegularExpression colonNote(QStringLiteral(R"(\s*:\s*[A-Za-z][^=]*$)"));
    static const QRegularExpression bracketNote(
        QStringLiteral(R"(\s*\((?=[^()]*[A-Za-z]{3,})[^()\d]*\)\s*$)"));
    static const QRegularExpression fullStop(QStringLiteral(R"((?<=[\dA-Za-z])\.\s*$)"));
    side.remove(colonNote);
    side.remove(bracketNote);
    side.remove(fullStop);
    return side;
}

// "25 > = (-30) is TRUE": a comparison and its truth, worked from the numbers as printed.
// Nothing when the statement is no such comparison.
std::optional<StepOutcome> checkComparison(const QString& statement) {
    static const QRegularExpression comparison(
        QStringLiteral(R"(^\s*(.+?)\s*([<>])\s*(=?)\s*(.+?)\s+is\s+(TRUE|FALSE)\s*$)"));
    const QRegularExpressionMatch match = comparison.match(statement);
    if (!match.hasMatch())
        return std::nullopt;
    const Side left = readSide(match.captured(1));
    const Side right = readSide(match.captured(4));
    const auto valueOf = [](const Side& side) -> std::optional<double> {
        if (side.lone)
            return side.lone->value;
        if (side.tree) {
            const Range range = evaluate(*side.tree, Working{});
            if (range.isBounded())
                return range.face;
        }
        return std::nullopt;
    };
    const std::optional<double> a = valueOf(left);
    const std::optional<double> b = valueOf(right);
    if (!a || !b)
        return std::nullopt;
    const bool orEqual = !match.captured(3).isEmpty();
    const bool holds = match.captured(2) == u'>' ? (*a > *b || (orEqual && *a == *b))
                                                 : (*a < *b || (orEqual && *a == *b));
    const bool saysTrue = match.captured(5) == QStringLiteral("TRUE");
    if (holds == saysTrue)
        return StepOutcome{true, std::nullopt};
    return StepOutcome{true,
                       StepProblem{ProblemKind::Precision, statement.trimmed(),
                                   holds ? QStringLiteral("is true") : QStringLiteral("is false")}};
}

void checkStatement(const QString& statement, const Constants& constants, LineCheck& check,
                    QList<double>& workedResults) {
    if (const std::optional<StepOutcome> compared = checkComparison(statement)) {
        ++check.stepsChecked;
        if (compared->problem)
            check.problems.append(*compared->problem);
        return;
    }
    QStringList texts = sidesOf(statement);
    if (texts.size() < 2)
        return;
    texts.last() = withoutNote(texts.last());
    // "= 2.92 or {(500)/(171.01)} = 2.92": two chains, one to each way.
    if (const std::optional<TwoWays> ways = twoWaysIn(texts)) {
        QStringList firstChain = texts.mid(0, ways->side);
        firstChain << ways->first << texts.mid(ways->side + 1);
        QStringList secondChain{ways->second};
        secondChain << texts.mid(ways->side + 1);
        checkStatement(firstChain.join(QStringLiteral(" = ")), constants, check, workedResults);
        checkStatement(secondChain.join(QStringLiteral(" = ")), constants, check, workedResults);
        return;
    }
    if (const std::optional<QString> worked = workedAfterLabel(texts.first()))
        texts.first() = *worked;
    // "R = 10000 + 4700 or = 30/0.0020408 = 14700": a side that ends in "or" is one of two
    // ways to the value after the next side, not equal to that next side.
    static const QRegularExpression orAtEnd(QStringLiteral("\\s+or\\s*$"));
    std::vector<bool> alternative(texts.size(), false);
    for (qsizetype i = 0; i + 2 < texts.size(); ++i) {
        if (orAtEnd.match(texts[i]).hasMatch()) {
            texts[i].remove(orAtEnd);
            alternative[i] = true;
        }
    }
    std::vector<Side> sides;
    for (const QString& text : texts)
        sides.push_back(readSide(text, constants));
    const QString labelUnit = labelUnitOf(texts.first());
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
        std::size_t next = alternative[i] ? i + 2 : i + 1;
        // "= 7 × 7 × 5 - 7 × 7 × 7 = 3ab - 7b² = 3 × 5 × 7 - 7 × 7 × 7": the numbers on either
        // side of the letters' form stand for the same value.
        if (sides[i].workable && next + 1 < sides.size() && !sides[next].workable &&
            isLettersForm(texts[static_cast<qsizetype>(next)]) && sides[next + 1].workable)
            ++next;
        if (workedExactly(sides[i], sides[next]))
            workedResults.append(sides[next].lone->value);
        else if (const auto inFull = singleInFull(sides[i], sides[next]))
            check.problems.append(*inFull);
        const StepOutcome outcome = checkStep(sides[i], sides[next], labelUnit);
        if (outcome.checked)
            ++check.stepsChecked;
        else
            sortStepNotWorked(sides[i], sides[next], labelUnit, check);
        if (outcome.problem)
            check.problems.append(*outcome.problem);
    }
    // A line that ends on a division by 0 must say that it has no value.
    const Side& last = sides.back();
    if (last.workable && !last.saysUndefined && !last.lone && last.tree &&
        evaluate(*last.tree, Working{}).isUndefined()) {
        ++check.stepsChecked;
        check.problems.append(StepProblem{ProblemKind::Undefined, last.text,
                                          QStringLiteral("ends undefined without saying so")});
    }
}

} // namespace

// A side written in small letters, numbers and operators, as algebra writes a value
// ("7ba - 7b² - 4ab + 4a²"): the same value as the numbers written on either side of it. A run
// of three or more letters is a word ("sin", "and"), a letter with a digit after it a symbol's
// name ("n1"), and a side without an operator a name, not a value worked in letters.
bool isLettersForm(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^[a-z0-9 ()+\\-×/²³.]*[a-z][a-z0-9 ()+\\-×/²³.]*$"));
    static const QRegularExpression notAForm(QStringLiteral("[a-z]{3,}|[a-z][0-9]"));
    static const QRegularExpression operation(QStringLiteral("[+×/]| - "));
    return form.match(text).hasMatch() && !notAForm.match(text).hasMatch() &&
           operation.match(text).hasMatch();
}

Constants statedConstants(const QStringList& lines) {
    Constants constants;
    for (const QString& line : lines) {
        for (const QString& statement : statementsOf(line)) {
            const QStringList sides = sidesOf(statement);
            if (sides.size() != 2)
                continue;
            const QString name = sides.first().trimmed();
            const Side value = readSide(sides.last());
            if (!constantNamed(name, constants) || !value.lone)
                continue;
            const QString unit =
                name.startsWith(u'ε') ? QStringLiteral("F/m") : QStringLiteral("H/m");
            if (!sameKindOfUnit(value.lone->unit, unit))
                continue;
            const double stated =
                numberRange(*value.lone, Rounding::AsTyped, UnitReading::Base).face;
            (name.startsWith(u'ε') ? constants.permittivity : constants.permeability) = stated;
        }
    }
    return constants;
}

LineCheck checkWorkedLine(const QString& line, const Constants& constants) {
    LineCheck check;
    // Results that their printed operands give as printed: their figures are the sum's or the
    // product's own, however long (a round entry beside a small term), not a Single's error.
    QList<double> workedResults;
    for (const QString& statement : statementsOf(line))
        checkStatement(statement, constants, check, workedResults);
    for (const QString& digits : binaryResiduesIn(line)) {
        if (workedResults.contains(readPrintedNumber(digits).value))
            continue;
        check.problems.append(StepProblem{ProblemKind::Residue, digits,
                                          QStringLiteral("binary digits of a rounder value")});
    }
    return check;
}

} // namespace linecheck
